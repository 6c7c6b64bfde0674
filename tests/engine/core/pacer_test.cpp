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

TEST(StillScreen, AScreenThatStaysTheSameIsLookedAtLessOftenUntilItChangesOrIsTouched) {
    StillScreen still;
    const auto looks = [&](int steps, bool changes) {
        int count = 0;
        for (int step = 0; step < steps; ++step) {
            if (!still.Looks()) continue;
            ++count;
            still.Saw(changes);
        }
        return count;
    };
    EXPECT_EQ(looks(300, true), 300);
    EXPECT_EQ(looks(StillScreen::kStillFrames, false), StillScreen::kStillFrames);
    EXPECT_EQ(looks(400, false), 100);
    // A touch is looked at in the next step, and so is every step after it for a second.
    still.Heard();
    EXPECT_EQ(looks(StillScreen::kStillFrames, false), StillScreen::kStillFrames);
    EXPECT_EQ(looks(40, false), 10);
    // A frame that changes on its own is followed by a second of every step.
    int step = 0;
    while (!still.Looks()) ++step;
    EXPECT_LT(step, StillScreen::kLookEvery);
    still.Saw(true);
    EXPECT_EQ(looks(StillScreen::kStillFrames, false), StillScreen::kStillFrames);
}

} // namespace
} // namespace dawdle::test
