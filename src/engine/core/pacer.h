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

/// Says whether a window's loop is to paint the frame and compare it with the one shown. Once the frames have been the
/// same for a second, it is every fourth step, until one differs or something comes from the window: finding a frame
/// the same as the last is most of what a still screen costs, and a touch is drawn in the frame after it.
class StillScreen {
public:
    static constexpr int kStillFrames = 60, kLookEvery = 4;

    bool Looks() {
        if (same < kStillFrames) return true;
        if (++unlooked < kLookEvery) return false;
        unlooked = 0;
        return true;
    }
    /// After a look: whether the frame differed from the one shown.
    void Saw(bool changed) { same = changed ? 0 : same + 1; }
    /// An event came from the window.
    void Heard() { same = unlooked = 0; }

private:
    int same = 0, unlooked = 0;
};

} // namespace dawdle
