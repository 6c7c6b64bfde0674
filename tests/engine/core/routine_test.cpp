/*
 * Starts coroutines on throwaway components and steps frames by hand to see when they go on and
 * when they end. CountAfter is the shared probe: it waits once and then raises a counter, so the
 * counter tells whether the wait was passed. The later tests end routines from outside, from
 * within and by an exception.
 */
#include "support/support.h"

namespace dawdle {
namespace {

using namespace test;

Ref<Component> Owner() {
    return Object::Create("owner")->Add<Component>();
}

Routine CountAfter(Wait wait, int* count) {
    co_await wait;
    ++*count;
}

TEST(Routines, EachWaitTakesItsNumberOfFrames) {
    const std::pair<Wait, int> cases[] = {
        {NextFrame(), 1},    {Seconds(0), 1},        {EndOfFrame(), 1},
        {Seconds(0.1f), 12}, {RealSeconds(0.1f), 6}, {WaitUntil([] { return true; }), 0},
    };
    // At half speed 0.1 game seconds last 0.2 real ones, which is 12 frames, against 6 for
    // RealSeconds, which ignores the scale.
    Time::SetScale(0.5f);
    for (const auto& [wait, frames] : cases) {
        int count = 0;
        const int start = Time::FrameCount();
        Owner()->StartRoutine(CountAfter(wait, &count));
        StepUntil([&] { return count == 1; });
        EXPECT_EQ(Time::FrameCount() - start, frames);
    }
}

TEST(Routines, TheyEndWithTheirOwnerAndTakeWhatTheyAwaitAlong) {
    const std::function<void(Component&)> endings[] = {
        [](Component& owner) { owner.object->SetActive(false); },
        [](Component& owner) { DestroyNow(owner.object); },
        [](Component& owner) { DestroyNow(Ref(&owner)); },
        [](Component& owner) { owner.StopRoutine("named"); },
    };
    for (const auto& end : endings) {
        const auto owner = Owner();
        const auto count = std::make_shared<int>(0);
        const auto handle =
            owner->StartRoutine([count]() -> Routine { co_await CountAfter(Seconds(1), count.get()); }, "named");
        end(*owner);
        StepSeconds(2);
        EXPECT_FALSE(handle.Running());
        EXPECT_EQ(*count, 0);
        // The routine's lambda holds a copy of count, so a use count of 1 proves that its captures
        // were freed with it.
        EXPECT_EQ(count.use_count(), 1);
    }
}

TEST(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
    const auto owner = Owner();
    int reached = 0;
    owner->StartRoutine([&]() -> Routine {
        co_await NextFrame();
        DestroyNow(owner->object);
        // Destroying the owner from inside does not cut the running code short; the routine is
        // dropped at its next co_await, so reached stays 1.
        reached = 1;
        co_await NextFrame();
        reached = 2;
    });
    Step(5);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(RunningRoutineCount(), 0);
}

TEST(Routines, AnExceptionEndsTheRoutineAndReleasesWhoWaitsForIt) {
    const auto failing = Owner()->StartRoutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken toy");
    });
    bool released = false;
    Owner()->StartRoutine([&]() -> Routine {
        co_await failing;
        released = true;
    });
    ExpectError("broken toy (in owner)");
    Step(2);
    EXPECT_TRUE(released);
}

} // namespace
} // namespace dawdle
