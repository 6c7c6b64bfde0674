#pragma once

#include "bubble/play/puzzle_ctrl.h"

namespace dawdle::puzzle {

/// All that follows at once when a shot has parked: its resolution, what comes loose, the changes of the changing
/// kinds, and the next shooter.
class MatchRules {
public:
    explicit MatchRules(PuzzleCtrl& pc) : pc(pc) {}

    void Match();
    /// Takes away the covers and creators whose bubble has gone from under them.
    void RemoveOrphans();

private:
    void MatchLanded(Ref<BubbleHandler> shot);
    void SetUnlinkBubbles();
    Routine CoAnimateRemainCount(int changeCount);
    Routine CoShowChallenge();
    void ChangeMorphBubble();
    void ChangePlusMinusBubble();

    PuzzleCtrl& pc;
};

} // namespace dawdle::puzzle
