#pragma once

#include "engine/ui/ui_rect.h"

namespace dawdle {

/// Lines its active children up from left to right, centred in height. A Text with no width takes its words' width.
class HorizontalLayout : public Component {
public:
    float spacing = 0;
    float padding = 0;     ///< at both ends
    float align = 0.5f;    ///< where the row lies: 0 left, 1 right
    bool fitWidth = false; ///< resizes the object's rectangle to the row

    /// Happens late in every frame anyway.
    void Arrange();
    void OnCreate() override;
    void OnLateFrame() override { Arrange(); }
};

} // namespace dawdle
