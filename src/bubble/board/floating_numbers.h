#pragma once

#include <string>
#include <string_view>

#include "bubble/board/effects.h"
#include "bubble/data/bubble_kinds.h"
#include "engine/render/text.h"

// Each of these pops up when it gets its data, rises, fades and is gone 0.6 s later.
namespace dawdle {

/// The points of one bubble.
class BubbleScoreHandler : public PassingRecycler {
public:
    Ref<Text> text;

    /// Shows `points` over the running level's board.
    static void Show(int points, Vec3 position);
    void SetData(std::string message);
    /// A slower show that stays in place. `format` has a "{0}" for the points.
    void ShowQuestPoint(int point, std::string_view format, Color color);
};

/// A combo's bonus with a word of praise.
class BubbleComboScoreHandler : public QZRecycler {
public:
    Ref<Text> text;

    void SetData(std::string message);
};

/// The picture of the moves that a popped plus or minus bubble gives or takes.
class PlusMinusHandler : public PassingRecycler {
public:
    Ref<Sprite> sprite;

    void SetData(BubbleType type);
};

/// A change of the moves left, over the shooter.
class RemainPlusMinusHandler : public PassingRecycler {
public:
    Ref<Text> text;

    void SetData(int count);
};

} // namespace dawdle
