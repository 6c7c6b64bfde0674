/*
 * Builds a small table with three coins and checks how CameraMonete frames them, draws the line
 * between the two goal posts and picks the posts. The coins in moneteGoal are the posts: the first
 * entry can change when a coin crosses, the second stays. The camera and line tests place the
 * coins by hand, while the crossing test shoots one for real and then calls TagliaTraguardo
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/body2d.h"
#include "support/support.h"
#include "toys/coin_football.h"

namespace dawdle::test {
namespace {

constexpr const char* kTable = R"(
    children:
      - {name: cam, position: [0, 0, -10], Camera: {}}
      - {name: goal, tag: ColliderMonete, position: [0, 30], BoxCollider2D: {size: [4, 1], isTrigger: true}}
      - name: game
        CameraMonete: {monete: ["@/c0", "@/c1", "@/c2"], cam: "@/cam", myCam: "@/cam", linea: "@/line", trigger: "@/span"}
      - {name: line, Line: {}}
      - {name: span}
      - {name: c0, position: [0, 0, 2], Body2D: {gravityScale: 0}, CircleCollider2D: {radius: 0.5}, TriggerMonete: {indice: 0, scriptMonete: "@/game"}}
      - {name: c1, position: [-3, 2], Body2D: {gravityScale: 0}, CircleCollider2D: {radius: 0.5}, TriggerMonete: {indice: 1, scriptMonete: "@/game"}}
      - {name: c2, position: [3, 2], Body2D: {gravityScale: 0}, CircleCollider2D: {radius: 0.5}, TriggerMonete: {indice: 2, scriptMonete: "@/game"}})";

TEST(CoinFootball, TheCameraKeepsTheCoinsInViewAndTheLineSpansThePosts) {
    const auto root = Spawn(kTable);
    const auto game = root->Find("game")->Get<CameraMonete>();
    const auto camera = root->Find("cam");
    struct Case {
        Vec3 c0, c1, c2;
        float size;
        Vec3 middle;
    };
    // The size follows the widest spread of the coins within limits: 6 across gives 6, 2 across is
    // raised to 5, and 22 from top to bottom is held at 15. The middle is that of their bounds, as
    // in (-20 + 2) / 2 = -9.
    for (const auto& [c0, c1, c2, size, middle] : {Case{{0, 0, 2}, {-3, 2, 0}, {3, 2, 0}, 6, {0, 1, -10}},
                                                   Case{{0, 0, 0}, {1, 1, 0}, {-1, 1, 0}, 5, {0, 0.5f, -10}},
                                                   Case{{0, -20, 0}, {-3, 2, 0}, {3, 2, 0}, 15, {0, -9, -10}}}) {
        root->Find("c0")->SetPosition(c0);
        root->Find("c1")->SetPosition(c1);
        root->Find("c2")->SetPosition(c2);
        Step();
        EXPECT_NEAR(camera->Get<Camera>()->orthographicSize, size, 1e-4f);
        EXPECT_NEAR(Length(camera->Position() - middle), 0, 1e-4f);
    }
    // The span starts at the first post, points at the second and is stretched along z by their
    // distance, 3 - (-3) = 6.
    const auto span = root->Find("span");
    EXPECT_NEAR(Length(span->Position() - Vec3(-3, 2, 1)), 0, 1e-4f);
    EXPECT_NEAR(span->LocalScale().z, 6, 1e-4f);
    EXPECT_NEAR(Length(span->Forward() - Vec3(1, 0, 0)), 0, 1e-4f);
    EXPECT_EQ(root->Find("line")->Get<Line>()->points, (std::vector<Vec3>{{-3, 2, 1}, {3, 2, 1}}));
    EXPECT_EQ(game->moneteGoal[0], root->Find("c1"));
}

TEST(CoinFootball, TheCoinThatCrossesBecomesTheNearPostButTheFarOneNeverMoves) {
    const auto root = Spawn(kTable);
    const auto game = root->Find("game")->Get<CameraMonete>();
    const auto coin = [&](int i) { return root->Find(fmt::format("c{}", i)); };
    Step();
    const auto shoot = root->Find("c0")->Get<Body2D>();
    // The goal trigger is 30 above the coin, so at 20 a second it is reached in about half the
    // time allowed.
    shoot->velocity = {0, 20};
    EXPECT_TRUE(StepUntil([&] { return game->moneteGoal[0] == coin(0); }, 3)) << "a real crossing";
    struct Case {
        int crossing, nearPost;
    };
    // Coin 2 is the far post, so its crossing changes nothing; a coin that is already the near
    // post stays so when it crosses again.
    for (const auto [crossing, nearPost] : {Case{0, 0}, Case{2, 0}, Case{1, 1}, Case{1, 1}, Case{0, 0}}) {
        game->TagliaTraguardo(crossing);
        EXPECT_EQ(game->moneteGoal[0], coin(nearPost)) << crossing;
        EXPECT_EQ(game->moneteGoal[1], coin(2));
    }
}

} // namespace
} // namespace dawdle::test
