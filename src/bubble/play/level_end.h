#pragma once

#include "bubble/play/puzzle_ctrl.h"
#include "bubble/play/running_animations.h"

namespace dawdle::puzzle {

/// The end of a level: the bonus time of a won one, in which the board falls and every move left over is sent off
/// for points, or the failure of a lost one.
class LevelEnd {
public:
    explicit LevelEnd(PuzzleCtrl& pc) : pc(pc) {}

    int ClearRemainCount() const { return clearRemainCount; }

    void Reset() { ended = false; }
    void ExecuteBonusTime();
    void Skip();
    void ExecuteFail();

private:
    Routine CoClearAnimation();
    void SendOffMove();
    Routine CoFail();
    void EndGame();

    PuzzleCtrl& pc;
    RunningAnimations clearCoroutines;
    int clearRemainCount = 0;
    bool ended = false; ///< the win has been reported
};

} // namespace dawdle::puzzle
