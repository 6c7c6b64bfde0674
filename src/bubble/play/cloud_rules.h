#pragma once

#include "bubble/play/puzzle_ctrl.h"

namespace dawdle::puzzle {

/// What the board does by itself after the drop: clouds and ropes that hold nothing burst, and bees and ladybirds
/// spread their covers.
class CloudRules {
public:
    explicit CloudRules(PuzzleCtrl& pc) : pc(pc) {}

    /// Marks the clouds and ropes that no resting bubble touches.
    void SetRemainCloudState();
    /// Marks the clouds beside the last shot.
    void SetCloudState();
    /// Bursts those that are marked, a rope together with its bubble. Gives the seconds that takes.
    float CloudBubble();
    /// Each creator of `fromType` in view leaves a cover of `toType` and moves on. Gives the seconds that takes.
    float CreateBubble(BubbleType fromType, BubbleType toType);

private:
    Ref<BubbleHandler> ChooseNextSeat(Point cell) const;
    void MoveCreator(Ref<BubbleHandler> creator, Point to);

    PuzzleCtrl& pc;
};

} // namespace dawdle::puzzle
