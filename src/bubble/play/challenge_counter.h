#pragma once

#include "bubble/data/common.h"
#include "bubble/play/puzzle_ctrl.h"

namespace dawdle::puzzle {

/// Counts what a level that was never cleared adds to the daily challenge, and shows each gain on a sliding badge.
class ChallengeCounter {
public:
    explicit ChallengeCounter(PuzzleCtrl& pc) : pc(pc) {}

    /// Counts the bubble if it has today's colour.
    static void CountBubbleChallenge(const BubbleHandler& popBubbles);

    void Reset();
    /// Shows the bubbles counted since the last time.
    void ShowDailyChallengeBubble();
    void ShowDailyChallengeMove(int count);
    void ShowFirstAttempt();

private:
    bool Counts() const;
    bool CountsFor(Common::CHALLENGE_NAME challenge) const;
    void ShowThreeStar();
    void ShowGain(bool slides = true);
    void ShowCount() const;
    void PutBadgeBack();

    PuzzleCtrl& pc;
    Tween slide;
};

} // namespace dawdle::puzzle
