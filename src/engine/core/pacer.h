#pragma once

#include <chrono>
#include <functional>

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

    /// Waits until `until` or something that comes sooner; says whether something came.
    using Waiter = std::function<bool(Clock::time_point until)>;

    explicit Pacer(Clock::time_point start = Clock::now()) : next(start) {}

    /// Sleeps until there is at least one.
    int AwaitSteps();
    /// Waits with `wait` until `batch` steps are due, and returns at least that many; when `wait` is cut short, it
    /// sleeps only until the next step, as `AwaitSteps()` does.
    int AwaitSteps(int batch, const Waiter& wait);
    /// How many are due at `now`, which has been waited for; at least one, or at least `batch` when the wait was for
    /// that many. A batch may run late by as many steps as a single one may.
    int StepsDue(Clock::time_point now, int batch = 1);

private:
    Clock::time_point next;
};

/// Says how many steps a window's loop is to run between two looks, each of which paints the frame and compares it
/// with the one shown. Once the frames have been the same for a second, it is four, run together after one wait, until
/// one differs or something comes from the window: finding a frame the same as the last, and waking for each step, is
/// most of what a still screen costs, and a touch wakes the loop and is drawn in the frame after it.
class StillScreen {
public:
    static constexpr int kStillFrames = 60, kLookEvery = 4;

    int StepsPerLook() const { return same < kStillFrames ? 1 : kLookEvery; }
    /// After a look: whether the frame differed from the one shown.
    void Saw(bool changed) { same = changed ? 0 : same + 1; }
    /// An event came from the window.
    void Heard() { same = 0; }

private:
    int same = 0;
};

} // namespace dawdle
