/*
 * Checks the timers by moving simulated time forward and counting callbacks. Timers are set first,
 * then steps make them due.
 */
#include "publisher/timer.h"

#include "engine/core/loop.h"
#include "support/support.h"

namespace dawdle {
using namespace test;

TEST(NqTimer, FiresAsOftenAsAskedAndRestsInTheBackground) {
    int once = 0, thrice = 0, endless = 0;
    EXPECT_EQ(NqTimer::SetTimeout(2, [&] { ++once; }), 1001);
    NqTimer::SetInterval(1, [&] { ++thrice; }, 3);
    const int tag = NqTimer::SetInterval(1, [&] { ++endless; });
    SetAppPaused(true);
    // These three seconds pass in the background and count for nothing. The 5.1 after them give
    // one timeout, three capped calls and five endless ones.
    StepSeconds(3);
    SetAppPaused(false);
    StepSeconds(5.1f);
    EXPECT_EQ(std::tie(once, thrice, endless), std::tuple(1, 3, 5));
    EXPECT_FALSE(NqTimer::GetTimer(1001));
    NqTimer::ClearTimer(tag);
    StepSeconds(2);
    EXPECT_EQ(endless, 5);
}

TEST(NqTimer, ACallbackThatClearsOrThrowsHoldsNoOtherUp) {
    ExpectError("broken");
    const int first = NqTimer::SetTimeout(9, [] {});
    // This clears an older timer while due ones are being run, and the next one throws. The last
    // must still get its turn.
    NqTimer::SetTimeout(0, [&] { NqTimer::ClearTimer(first); });
    NqTimer::SetTimeout(0, [] { throw std::runtime_error("broken"); });
    bool reached = false;
    NqTimer::SetTimeout(0, [&] { reached = true; });
    Step();
    EXPECT_TRUE(reached);
}

TEST(NqTimer, ALateCallWaitsOnceAndCanBeMadeAgainAfterClearing) {
    int calls = 0;
    const auto callback = std::make_shared<const NqTimer::Callback>([&] { ++calls; });
    NqTimer::CallerLate(1, callback);
    NqTimer::ClearTimers();
    for (const int expected : {1, 2}) {
        NqTimer::CallerLate(1, callback);
        // The same callback is already waiting, so this adds no call: each round raises the count
        // by one.
        NqTimer::CallerLate(1, callback);
        StepSeconds(1.1f);
        EXPECT_EQ(calls, expected);
    }
}

} // namespace dawdle
