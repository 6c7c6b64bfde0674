/*
 * Checks the arithmetic of the push game by tables: GetTruePos turns a pointer into an aim,
 * GetTrueVal turns an aim into a strength, and DropSeconds turns a ball's speed into a duration.
 */
#include "minigames/tuiQiu/push_ball.h"

#include "engine/content/resources.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

TEST(PushBallAim, RunsAcrossTheWidthAndUpTheLowerHalf) {
    // The pointer as shares of the screen's width and height, and the aim it gives.
    const std::pair<Vec2, Vec2> cases[] = {
        {{0.5f, 0.3f}, {0, 0}},   {{0, 0.3f}, {-1, 0}},   {{1, 0.3f}, {1, 0}},    {{0.5f, 0.1f}, {0, -1}},
        {{0.5f, 0.02f}, {0, -1}}, {{0.5f, 0.5f}, {0, 1}}, {{0.5f, 0.9f}, {0, 1}}, {{0.75f, 0.2f}, {0.5f, -0.5f}},
    };
    // Height 0.3 is the neutral point and 0.2 either way is full aim, clamped beyond: 0.2 gives
    // (0.2 - 0.3) / 0.2 = -0.5.
    for (const auto& [pointer, aim] : cases) {
        const Vec2 got = tuiQiu_IPointButton::GetTruePos(pointer);
        EXPECT_NEAR(got.x, aim.x, 1e-5f) << pointer.x << ", " << pointer.y;
        EXPECT_NEAR(got.y, aim.y, 1e-5f) << pointer.x << ", " << pointer.y;
    }
}

TEST(PushBallAim, StrengthGrowsWithTheAimUntilItsFull) {
    // Strength is 0.71 times the aim's length, capped at 1: (1, 0.5) has length 1.118 and gives
    // 0.794.
    const std::pair<Vec2, float> cases[] = {
        {{0, 0}, 0}, {{0, -1}, 0.71f}, {{1, 0.5f}, 0.7937f}, {{1, 1}, 1}, {{1, -1}, 1}};
    for (const auto& [aim, strength] : cases) EXPECT_NEAR(tuiQiu_IPointButton::GetTrueVal(aim), strength, 1e-3f);
}

TEST(PushBall, ADropTakesATenthForAFastBallAndNeverMoreThanTwoSeconds) {
    const Ref<tuiQiu_qiu> ball =
        Instantiate(Resources::Template("Games/ab3_enterGame_tuiQiu"))->GetInChildren<tuiQiu_qiu>();
    ASSERT_TRUE(ball);
    // The time is 1 / speed held between 0.1 and 2 seconds, so a ball at rest gets 2.
    const std::pair<float, float> cases[] = {{0, 2}, {0.001f, 2}, {0.5f, 2}, {1, 1}, {2, 0.5f}, {10, 0.1f}, {80, 0.1f}};
    for (const auto& [speed, seconds] : cases) EXPECT_NEAR(ball->DropSeconds(speed), seconds, 1e-5f) << speed;
}

} // namespace
} // namespace dawdle::test
