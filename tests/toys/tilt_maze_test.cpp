/*
 * Builds a small maze world from one YAML tree and checks that a rebuild draws its pieces at
 * random and that reaching the goal rebuilds it and resets the ball. A last case feeds a device
 * tilt in and reads the 2D gravity that follows.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/input/inject.h"
#include "engine/physics2d/body2d.h"
#include "support/support.h"
#include "toys/input/tilt.h"
#include "toys/tilt_maze.h"

namespace dawdle::test {
namespace {

// Without gravity the ball moves just by the velocity a case gives it. Two upper and three lower
// pieces allow 2 * 3 = 6 pairs.
constexpr const char* kMaze = R"(
    PhysicsSettings2D: {gravity: [0, 0]}
    children:
      - {name: u1}
      - {name: u2}
      - {name: d1}
      - {name: d2}
      - {name: d3}
      - {name: start, position: [-2, -3]}
      - {name: ball, position: [0, 0], Body2D: {gravityScale: 0}, CircleCollider2D: {radius: 0.2}}
      - name: maze
        Labirinto: {pezziSopra: ["@/u1", "@/u2"], pezziSotto: ["@/d1", "@/d2", "@/d3"], pallina: "@/ball", partenzaPallina: "@/start"}
      - {name: goal, position: [3, 3], CircleCollider2D: {radius: 0.2, isTrigger: true}, LabirintoCollider: {labirinto: "@/maze"}})";

TEST(TiltMaze, EachBuildShowsOneVariantOfEachHalfDrawnAfresh) {
    const auto root = Spawn(kMaze);
    Step();
    const auto maze = root->Find("maze")->Get<Labirinto>();
    std::set<std::pair<std::string, std::string>> seen;
    // With six equally likely pairs, a given one stays away for sixty builds with a chance of
    // (5/6)^60, about 0.00002.
    for (int build = 0; build < 60; ++build) {
        maze->GeneraPuzzle();
        std::vector<std::string> upper, lower;
        for (const auto& piece : maze->pezziSopra)
            if (piece->ActiveSelf()) upper.push_back(piece->name);
        for (const auto& piece : maze->pezziSotto)
            if (piece->ActiveSelf()) lower.push_back(piece->name);
        ASSERT_EQ(upper.size(), 1u);
        ASSERT_EQ(lower.size(), 1u);
        seen.insert({upper[0], lower[0]});
    }
    EXPECT_EQ(seen.size(), 6u) << "every pair comes, the halves drawn independently";
    maze->TogliPezzi();
    for (const auto& piece : maze->pezziSopra) EXPECT_FALSE(piece->ActiveSelf());
    for (const auto& piece : maze->pezziSotto) EXPECT_FALSE(piece->ActiveSelf());
}

TEST(TiltMaze, TheGoalRebuildsTheMazeWithTheBallAtRestAtTheStart) {
    const auto root = Spawn(kMaze);
    Step();
    const auto ball = root->Find("ball");
    // The ball starts one unit below the goal. With two radii of 0.2 they touch after 0.6 units,
    // about 0.12 seconds at speed 5.
    ball->SetPosition({3, 2, 0});
    ball->Get<Body2D>()->velocity = {0, 5};
    ASSERT_TRUE(StepUntil([&] { return Distance(ball->Position(), Vec3(-2, -3, 0)) < 0.01f; }, 1));
    EXPECT_EQ(ball->Get<Body2D>()->velocity, Vec2(0));
}

TEST(TiltMaze, TheFlatWorldsGravityFollowsTheTilt) {
    Spawn("AccelerometroGravita2D: {modificatoreGravita: 9}");
    // Each axis is multiplied by modificatoreGravita: 0.5 * 9 = 4.5 and -0.25 * 9 = -2.25.
    Inject::Tilt(Vec3{0.5f, -0.25f, -0.8f});
    Step(2);
    EXPECT_NEAR(Physics2D::Gravity().x, 4.5f, 1e-4f);
    EXPECT_NEAR(Physics2D::Gravity().y, -2.25f, 1e-4f);
}

} // namespace
} // namespace dawdle::test
