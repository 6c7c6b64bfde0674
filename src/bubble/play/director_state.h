#pragma once

#include <functional>

namespace dawdle {

/// The game-wide state that a running level shares with the screens. The director derives from it.
struct DirectorState {
    // The level, counted from 1, from which each item is offered.
    static inline int unlockBombItem = 7;
    static inline int unlockRocketItem = 11;
    static inline int unlockRainbowItem = 14;
    static inline int unlockLightningItem = 19;

    static inline int challengeCount = 0;      ///< daily-challenge points not yet shown
    static inline int totalChallengeCount = 0; ///< those shown in this run
    /// Whether today's challenge is on and its reward not yet taken. While this is unset it is not.
    static inline std::function<bool()> isChallengeOpen;

    /// The local day of the week; Sunday is 0.
    static int Weekday();
    /// Whether today's challenge is to pop bubbles of a colour.
    static bool IsBubbleMission();
};

} // namespace dawdle
