#pragma once

#include "bubble/play/puzzle_ctrl.h"

namespace dawdle::puzzle {

/// Works off the bubbles that one shot reaches, earliest first. Each is decided and taken off the board at once;
/// only its animation waits for its `effectTime`.
class MatchResolution {
public:
    explicit MatchResolution(PuzzleCtrl& pc) : pc(pc), grid(*pc.grid), score(*pc.scoreKeeper) {}

    /// Finds all that a shot sets off, by its colour, by its touch and in chains, and resolves it.
    /// Gives the number of bubbles that popped or took a hit.
    int Resolve(Ref<BubbleHandler> shot);

private:
    void Touch(Ref<BubbleHandler> shot, bool madeMatch);
    void BurstShot(Ref<BubbleHandler> shot);
    void Handle(Ref<BubbleHandler> bubble);
    /// Whether the bubble itself is reached.
    bool MatchCover(Ref<BubbleHandler> bubble);
    void MatchCreator(const BubbleHandler& bubble);
    void StripLeaves(Point cell, float delay);
    void SetOff(Ref<BubbleHandler> special);
    void Hit(Ref<BubbleHandler> bubble);
    void HitSturdy(Ref<BubbleHandler> bubble);
    void HitCopy(Ref<BubbleHandler> copy);
    void LoseOneColor(Ref<BubbleHandler> bubble);
    void Repaint(const BubbleHandler& paint);
    void Soak(const BubbleHandler& balloon);
    void Pop(Ref<BubbleHandler> bubble);
    void Remove(const BubbleHandler& bubble, Routine animation);

    PuzzleCtrl& pc;
    BubbleGrid& grid;
    ScoreKeeper& score;
    BubbleList nextMatchBubbles; ///< the queue
    BubbleList matchBubbles;     ///< those that have been handled, and are not handled again
};

} // namespace dawdle::puzzle
