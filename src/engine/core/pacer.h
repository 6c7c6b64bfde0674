#pragma once

#include <chrono>

#include "engine/core/time.h"

namespace dawdle {

/// Says how many steps of 1/60 s a window's loop is to run before it draws, whatever the display's rate. The game
/// never runs ahead of the wall clock: after a long frame (a first draw that compiles its shaders, a stall of the
/// machine) it runs a few steps and goes on from where it was, so that what the player sees is never skipped over in a
/// burst, and a timer in game time counts only what could be shown.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
    /// The most steps after one frame, however long it took.
    static constexpr int kMostSteps = 4;

    explicit Pacer(Clock::time_point start = Clock::now()) : next(start) {}

    /// Sleeps until there is at least one.
    int AwaitSteps();
    /// How many are due at `now`, which has been waited for; at least one.
    int StepsDue(Clock::time_point now);

private:
    Clock::time_point next;
};

} // namespace dawdle
