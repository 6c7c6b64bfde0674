/*
 * Measures positions along spline paths in world units and moves a follower along one. Square
 * supplies a closed path below a shifted and scaled parent, so the parent's transform has to be
 * part of each result.
 */
#include "engine/animation/spline_path.h"

#include "support/support.h"

namespace dawdle::test {
namespace {

// A square of side 2 whose object stands at (10, 0, 0) at half size: 4 units round in the world.
Ref<Object> Square() {
    return Spawn(R"(
position: [10, 0, 0]
scale: 0.5
children:
  - name: path
    SplinePath: {points: [[0, 0, 0], [2, 0, 0], [2, 0, 2], [0, 0, 2]]}
  - name: follower
    SplineFollower: {path: "@path", followSpeed: 2}
)");
}

TEST(SplinePath, FractionsAreEvenSharesOfTheWorldLength) {
    const auto path = Square()->Find("path")->Get<SplinePath>();
    // Sides of 2 at half size are 1 each. The fraction 0.875 is therefore 3.5 units, half way down
    // the last side, and fractions outside 0 to 1 are clamped to the ends.
    EXPECT_FLOAT_EQ(path->Length(), 4);
    const struct {
        double fraction;
        Vec3 at;
    } cases[] = {{0, {10, 0, 0}}, {0.125, {10.5, 0, 0}}, {0.5, {11, 0, 1}}, {0.875, {10, 0, 0.5}},
                 {1, {10, 0, 0}}, {-1, {10, 0, 0}},      {2, {10, 0, 0}}};
    for (const auto& [fraction, at] : cases) EXPECT_LT(Distance(path->PositionAt(fraction), at), 1e-5f) << fraction;

    // The children stand in for points, and an open path does not come back.
    const auto open = Spawn("SplinePath: {closed: false}\nchildren: [{position: [0, 0, 0]}, {position: [0, 3, 0]}]")
                          ->Get<SplinePath>();
    EXPECT_FLOAT_EQ(open->Length(), 3);
    EXPECT_LT(Distance(open->PositionAt(1), {0, 3, 0}), 1e-5f);
}

TEST(SplinePath, TheFollowerMovesOnlyWhileItFollowsAndStopsAtTheEnd) {
    const auto square = Square();
    const auto follower = square->Find("follower")->Get<SplineFollower>();
    StepSeconds(0.5f);
    EXPECT_EQ(follower->Percent(), 0);

    follower->follow = true;
    // At speed 2 one second covers 2 of the 4 units.
    StepSeconds(1);
    EXPECT_NEAR(follower->Percent(), 0.5, 0.01);
    EXPECT_LT(Distance(follower->object->Position(), {11, 0, 1}), 0.05f);
    follower->follow = false;
    StepSeconds(1);
    EXPECT_NEAR(follower->Percent(), 0.5, 0.01);

    follower->follow = true;
    // Three seconds would cover 6 units with only 2 left. Even on a closed path the follower stops
    // at 1, until Rebuild sets it back to 0.
    StepSeconds(3);
    EXPECT_EQ(follower->Percent(), 1);
    follower->Rebuild();
    EXPECT_EQ(follower->Percent(), 0);
}

} // namespace
} // namespace dawdle::test
