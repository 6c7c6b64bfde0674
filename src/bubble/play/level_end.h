#pragma once

#include "bubble/board/board_host.h"
#include "bubble/play/puzzle_state.h"
#include "bubble/play/running_animations.h"

namespace dawdle::puzzle {

class ChallengeCounter;
class DropRules;
class Guide;
class ItemShooter;
class ScoreKeeper;
class ShooterQueue;

/// The end of a level: the bonus time of a won one, in which the board falls and every move left over is sent off
/// for points, or the failure of a lost one.
class LevelEnd {
public:
    LevelEnd(BoardHost& host, const Stage& stage, const Reports& reports, LevelState& level, const ScoreState& tally,
             Guide& guide, ShooterQueue& queue, ItemShooter& items, DropRules& dropRules, ScoreKeeper& scoreKeeper,
             ChallengeCounter& challenge)
        : host(host),
          stage(stage),
          reports(reports),
          level(level),
          tally(tally),
          guide(guide),
          queue(queue),
          items(items),
          dropRules(dropRules),
          scoreKeeper(scoreKeeper),
          challenge(challenge) {}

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

    BoardHost& host;
    const Stage& stage;
    const Reports& reports;
    LevelState& level;
    const ScoreState& tally;
    Guide& guide;
    ShooterQueue& queue;
    ItemShooter& items;
    DropRules& dropRules;
    ScoreKeeper& scoreKeeper;
    ChallengeCounter& challenge;
    RunningAnimations clearCoroutines;
    int clearRemainCount = 0;
    bool ended = false; ///< the win has been reported
};

} // namespace dawdle::puzzle
