/*
 * Checks that the drawn line is refreshed from the world positions of both its ends at each step.
 * The ball is the hook's child at (1, -2), so moving just the hook to (2, 2) takes the ball to (3,
 * 0).
 */
#include "engine/sprites/ribbon.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

TEST(BallOnAString, TheStringRunsFromItsHookToTheBallWhereverTheyGo) {
    const auto root = Spawn(R"(
        PufferBall: {startPoint: "@hook", endPoint: "@hook/ball", linea: "@."}
        Line: {width: 0.02}
        children: [{name: hook, position: [0, 3], children: [{name: ball, position: [1, -2]}]}])");
    Step();
    const auto line = root->Get<Line>();
    ASSERT_EQ(line->points.size(), 2u);
    EXPECT_EQ(line->points[0], Vec3(0, 3, 0));
    EXPECT_EQ(line->points[1], Vec3(1, 1, 0));
    FindObject("hook")->SetPosition({2, 2, 0});
    Step();
    EXPECT_EQ(line->points[0], Vec3(2, 2, 0));
    EXPECT_EQ(line->points[1], Vec3(3, 0, 0));
}

} // namespace
} // namespace dawdle::test
