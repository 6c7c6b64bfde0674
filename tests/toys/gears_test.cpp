/*
 * Turns a crank by placing its handle on a circle round the pivot, then checks the angle read from
 * the handle, the rotation of three gears and the clicks, which are counted as vibration calls.
 * Travel adds up from frame to frame, so the expected counts depend on the order of the turns.
 */
#include <gtest/gtest.h>

#include "engine/device/device_calls.h"
#include "support/support.h"
#include "toys/gears.h"

namespace dawdle::test {
namespace {

struct Crank {
    Ref<Object> root, handle;
    Ref<GestoreIngranaggi> gears;

    Crank() {
        root = Spawn(R"(
            GestoreIngranaggi: {manovella: "@handle", pernoManovella: "@pivot", ingranaggi: ["@still", "@same", "@back"],
                                damping: [0, 1, -2], sogliaSuono: 30, suono: common/boing}
            children:
              - {name: pivot, position: [1, 1]}
              - {name: handle, position: [1, 3]}
              - {name: still}
              - {name: same}
              - {name: back})");
        handle = root->Find("handle");
        gears = root->Get<GestoreIngranaggi>();
    }
    /// Puts the handle at that many degrees clockwise from twelve o'clock and lets a frame pass.
    void TurnTo(float degrees) {
        // Sine on x and cosine on y make the angle grow clockwise from the top: 90 degrees puts
        // the handle at (3, 1), two units right of the pivot at (1, 1).
        const float radians = glm::radians(degrees);
        handle->SetPosition({1 + 2 * std::sin(radians), 1 + 2 * std::cos(radians), 0});
        Step();
    }
    int Clicks() const { return DeviceCalls::Count("vibration"); }
};

TEST(Gears, TheCrankTurnsEachGearByItsRatioAndClicksPerStretchOfTravel) {
    Crank crank;
    crank.TurnTo(90);
    crank.TurnTo(170);
    EXPECT_EQ(crank.Clicks(), 0) << "quiet while the toy settles";
    StepSeconds(0.1f);

    crank.TurnTo(100);
    EXPECT_NEAR(crank.gears->angolo, 100, 1e-3f);
    EXPECT_NEAR(crank.gears->angoloFake, 100, 1e-3f);
    EXPECT_EQ(crank.Clicks(), 1) << "70 degrees of travel back";
    const auto z = [&](std::string_view gear) { return crank.root->Find(gear)->Euler().z; };
    // Each gear turns to minus the angle times its damping, read back within 0 to 360: 100 * 1
    // gives -100, so 260, and 100 * -2 gives 200.
    EXPECT_NEAR(z("still"), 0, 1e-3f);
    EXPECT_NEAR(z("same"), 260, 1e-3f);
    EXPECT_NEAR(z("back"), 200, 1e-3f);

    // Back and forth counts as much as one way.
    for (int swing = 0; swing < 4; ++swing) crank.TurnTo(swing % 2 ? 100 : 110);
    EXPECT_EQ(crank.Clicks(), 2) << "40 degrees of travel";

    crank.TurnTo(350);
    crank.TurnTo(340);
    const int before = crank.Clicks();
    // From 340 to 10 the handle moves only 30 degrees, but the plain difference of the two angles
    // is 330.
    crank.TurnTo(10);
    EXPECT_EQ(crank.Clicks(), before + 1) << "twelve o'clock is a jump of nearly a turn";
    EXPECT_NEAR(crank.gears->angolo, 10, 1e-3f);
    crank.TurnTo(270);
    EXPECT_NEAR(crank.gears->angolo, 270, 1e-3f);
    // angoloFake is the shorter way round from the top, 360 - 270 = 90, which is why it equalled
    // angolo at 100 but not here.
    EXPECT_NEAR(crank.gears->angoloFake, 90, 1e-3f);
}

} // namespace
} // namespace dawdle::test
