#pragma once

#include "bubble/board/board_host.h"
#include "bubble/data/common.h"
#include "bubble/play/puzzle_state.h"

namespace dawdle::puzzle {

/// Counts what a level that was never cleared adds to the daily challenge, and shows each gain on a sliding badge.
class ChallengeCounter {
public:
    ChallengeCounter(BoardHost& host, const Hud& hud) : host(host), hud(hud) {}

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

    BoardHost& host;
    const Hud& hud;
    Tween slide;
};

} // namespace dawdle::puzzle
