/*
 * Checks CommonZR's random draws, which take their seed from the calendar's ticks, and its phone
 * shake, which goes out as recorded device calls. A calendar set to a fixed time makes draws
 * repeatable, while each read of it still moves the ticks on.
 */
#include "squid/common/common_zr.h"

#include <set>

#include "engine/core/ticks.h"
#include "engine/device/device.h"
#include "engine/device/device_calls.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

using namespace std::chrono;

constexpr auto kMorning = sys_days(2025y / June / 15) + 9h;

// Sets the calendar back to the same morning before drawing, so two calls with equal arguments
// start from the same tick.
std::vector<int> Draws(int count, int seed) {
    Calendar::Set(kMorning);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(CommonZR::onGetRandomNumber(0, 1'000'000, seed));
    return draws;
}

TEST(CommonZR, DrawsReachBothEndsAndNothingPast) {
    Calendar::Set(kMorning);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(CommonZR::onGetRandomNumber(1, 5));
    EXPECT_EQ(seen, (std::set{1, 2, 3, 4, 5}));
    EXPECT_EQ(CommonZR::onGetRandomNumber(3, 3), 3);
}

TEST(CommonZR, ASetCalendarRepeatsItsDrawsAndCallsWithinAFrameDiffer) {
    const auto first = Draws(20, -1);
    EXPECT_EQ(Draws(20, -1), first);
    // Twenty draws from a million numbers hardly ever collide; reads that shared a tick would give
    // the same number over and over.
    EXPECT_GT(std::set(first.begin(), first.end()).size(), 15u) << "reads within one frame share a tick";
    // The seed is added to the ticks; -1 leaves them alone, as 0 does.
    EXPECT_EQ(Draws(20, 0), first);
    EXPECT_NE(Draws(20, 7), first);
}

TEST(CommonZR, TheClockAdvancesBetweenReadsAlsoOnTheMachinesClock) {
    // A calendar that was never set in this process reads the machine's clock.
    const auto before = Calendar::LocalTicks();
    // Strictly greater, even for two reads in direct succession.
    EXPECT_GT(Calendar::LocalTicks(), before);
}

TEST(CommonZR, ThePhoneShakesThroughTheHostsToolsOnAndroidOnly) {
    Device::Info().platform = DevicePlatform::Web;
    CommonZR::onPlayIphoneShake();
    EXPECT_EQ(DeviceCalls::Count("cc.brandovel.lframework.Tools"), 0);

    Device::Info().platform = DevicePlatform::Android;
    CommonZR::onPlayIphoneShake_Jyds();
    CommonZR::onPlayIphoneShake();
    // Two shakes, one initialisation: the second call reuses what the first has set up.
    EXPECT_EQ(DeviceCalls::Count("cc.brandovel.lframework.Tools", "OnInit"), 1);
    const auto shakes = DeviceCalls::Of("cc.brandovel.lframework.Tools", "Shake");
    ASSERT_EQ(shakes.size(), 2u);
    EXPECT_EQ(shakes[0].arguments, std::vector<std::string>{"200"});
    EXPECT_EQ(DeviceCalls::Count("vibration", "vibrate"), 2);
}

} // namespace
} // namespace dawdle::test
