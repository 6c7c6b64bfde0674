/*
 * Loads the darts game from its template and checks the two calculations behind a throw: where a
 * flick lands on the board and how long the dart flies. The expected landing points are built from
 * the template's four edge markers.
 */
#include "toys/darts.h"

#include "engine/content/resources.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

TEST(Darts, AFlickChoosesTheLandingPointWithinTheBoardsRange) {
    const Ref<Freccette> darts = Instantiate(Resources::Template("Games/enterGame_feiBiao"))->Get<Freccette>();
    ASSERT_TRUE(darts);
    const float left = darts->sinistra->Position().x, right = darts->destra->Position().x;
    const float low = darts->sotto->Position().y, high = darts->sopra->Position().y;
    // The flick's slant and length, and where along the range it lands: the share of the way up.
    const std::tuple<Vec2, float, float> cases[] = {
        {{0, 0.5f}, 0, 0},     {{0, 1}, 0, 0},        {{0, 3.5f}, 0, 0.5f},
        {{0, 6}, 0, 1},        {{0, 20}, 0, 1},       {{3, 2}, right, 0.2f},
        {{7, 2}, right, 0.2f}, {{-7, 2}, left, 0.2f}, {{1.5f, 2}, right / 2, 0.2f},
    };
    // A flick's y runs from 1 to 6 over the board's height and is clamped outside that: 3.5 gives
    // (3.5 - 1) / 5 = 0.5. Its x reaches the edge at 3, so 1.5 lands halfway to right.
    for (const auto& [flick, x, up] : cases) {
        const Vec3 at = darts->LandingPoint(flick);
        EXPECT_NEAR(at.x, x, 1e-4f) << flick.x << ", " << flick.y;
        EXPECT_NEAR(at.y, low + (high - low) * up, 1e-4f) << flick.x << ", " << flick.y;
    }
}

TEST(Darts, HigherLandingPointsTakeLongerUpToTwiceTheFlightTime) {
    const Ref<Freccette> darts = Instantiate(Resources::Template("Games/enterGame_feiBiao"))->Get<Freccette>();
    ASSERT_TRUE(darts);
    const float base = darts->velocita;
    // The expected factor is 1 / (1 - share), where the share is (height - 2.17) / 3.41: 3.875
    // gives a share of 0.5 and so twice the base. Height 0 lies below that stretch and still takes
    // the base time.
    const std::pair<float, float> cases[] = {{0, 1}, {2.17f, 1}, {3.875f, 1 / 0.5f}, {2.17f + 3.41f / 4, 1 / 0.75f}};
    for (const auto& [height, times] : cases) EXPECT_NEAR(darts->FlightSeconds(height), base * times, 1e-4f) << height;
}

} // namespace
} // namespace dawdle::test
