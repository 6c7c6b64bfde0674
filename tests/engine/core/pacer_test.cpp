#include "engine/core/pacer.h"

#include "support/support.h"

namespace dawdle::test {
namespace {

using namespace std::chrono_literals;
using Clock = Pacer::Clock;

TEST(Pacer, FramesOnTimeTakeOneStepEachAndSlowFramesNeverRunTheGameAheadOfTheClock) {
    for (const Clock::duration frame : std::initializer_list<Clock::duration>{Pacer::kStep, 20ms, 70ms, 250ms}) {
        const Clock::time_point start{};
        Pacer pacer(start);
        Clock::time_point now = start;
        int steps = 0;
        for (int drawn = 0; drawn < 100; ++drawn, now += frame) {
            const int due = pacer.StepsDue(now);
            if (frame == Pacer::kStep) EXPECT_EQ(due, 1);
            steps += due;
        }
        EXPECT_LE(steps * Pacer::kStep, now - start) << frame / 1ms << " ms a frame";
        EXPECT_GE(steps, 100);
    }
}

// A game's first frame may take seconds (shaders, pictures, sounds); what it started then, such as the seconds for
// which cards are shown to be memorised, must not be spent in a burst of steps that the player never sees.
TEST(Pacer, ALongFrameCostsAtMostAFewStepsAndIsNotMadeUpAfterwards) {
    for (const Clock::duration stall : std::initializer_list<Clock::duration>{100ms, 1s, 3s}) {
        const Clock::time_point start{};
        Pacer pacer(start);
        Clock::time_point now = start;
        int steps = pacer.StepsDue(now);
        now += stall;
        const int afterStall = pacer.StepsDue(now);
        EXPECT_LE(afterStall, Pacer::kMostSteps);
        steps += afterStall;
        for (int frame = 0; frame < 60; ++frame) {
            now += Pacer::kStep;
            EXPECT_EQ(pacer.StepsDue(now), 1) << "frame " << frame << " after a stall of " << stall / 1ms << " ms";
            ++steps;
        }
        EXPECT_LE(steps * Pacer::kStep, now - start + Pacer::kStep);
    }
}

// A still screen is woken, stepped and looked at once for every four steps; a batch is as long as four steps, and a
// wait cut short by a touch sleeps only to the next step.
TEST(Pacer, ABatchOfStepsWaitsForItsLastAndATouchCutsItShort) {
    const Clock::time_point start{};
    Pacer pacer(start);
    EXPECT_EQ(pacer.StepsDue(start), 1);
    Clock::time_point now = start + Pacer::kStep;
    int steps = 0;
    for (int batch = 0; batch < 10; ++batch) {
        now += 4 * Pacer::kStep - Pacer::kStep / 4;
        steps += pacer.StepsDue(now, 4);
        now += Pacer::kStep / 4;
    }
    EXPECT_EQ(steps, 40);
    // Woken late, a batch takes the steps it missed, as a frame does; far too late, it does not make them up.
    EXPECT_EQ(pacer.StepsDue(now + 5 * Pacer::kStep, 4), 6);
    EXPECT_EQ(pacer.StepsDue(now + 60 * Pacer::kStep, 4), 4 + Pacer::kMostSteps - 1);

    Clock::time_point waitedUntil{};
    const auto touched = [&](Clock::time_point until) {
        waitedUntil = until;
        return true;
    };
    Pacer waiting;
    const auto before = Clock::now();
    EXPECT_EQ(waiting.AwaitSteps(4, touched), 1);
    EXPECT_GT(waitedUntil, before + 2 * Pacer::kStep);
    EXPECT_LT(Clock::now(), before + 2 * Pacer::kStep);
}

TEST(StillScreen, AScreenThatStaysTheSameIsLookedAtLessOftenUntilItChangesOrIsTouched) {
    StillScreen still;
    // Steps between looks, for looks that find the frame changed or not.
    const auto batches = [&](int looks, bool changes) {
        std::vector<int> seen;
        for (int look = 0; look < looks; ++look) {
            seen.push_back(still.StepsPerLook());
            still.Saw(changes);
        }
        return seen;
    };
    EXPECT_EQ(batches(300, true), std::vector(300, 1));
    EXPECT_EQ(batches(StillScreen::kStillFrames, false), std::vector(StillScreen::kStillFrames, 1));
    EXPECT_EQ(batches(100, false), std::vector(100, StillScreen::kLookEvery));
    // A touch is looked at in the next step, and so is every step after it for a second.
    still.Heard();
    EXPECT_EQ(batches(StillScreen::kStillFrames, false), std::vector(StillScreen::kStillFrames, 1));
    EXPECT_EQ(still.StepsPerLook(), StillScreen::kLookEvery);
    // A frame that changes on its own is followed by a second of every step.
    still.Saw(true);
    EXPECT_EQ(batches(StillScreen::kStillFrames, false), std::vector(StillScreen::kStillFrames, 1));
}

} // namespace
} // namespace dawdle::test
