#pragma once

#include "engine/core/routine.h"
#include "engine/render/text.h"

namespace dawdle {

/// Counts the number in a label up or down to a goal.
class TextMeshEx : public Component {
public:
    static inline Ref<TextMeshEx> instance;

    /// The count goes on when the label's popup closes.
    void IncreaseNumberWithAnimation(Ref<Text> tm, int goal, float duration);
    /// The label's digits as a number; 0, after an error line, when they make none.
    static int TrimToNumber(const Text& tm);

    void OnCreate() override { instance = this; }
};

} // namespace dawdle
