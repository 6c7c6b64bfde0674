/*
 * Drives the golf toy with made-up touches in the order a finger would give: OnPress starts the
 * aim, OnKeep updates power and arrow, and Lancia shoots or gives up. While aiming, the touch area
 * is doubled and the path is shown, and both must be put back however the aim ends. The last test
 * calls TriggerBuca directly to check scoring, the next hole position and the ball's return.
 */
#include <gtest/gtest.h>

#include "engine/physics3d/body3d.h"
#include "support/support.h"
#include "toys/minigolf.h"

namespace dawdle::test {
namespace {

// Gravity is off for the ball, so its speed comes from the shot alone.
constexpr const char* kGreen = R"(
    children:
      - {name: tee, position: [0, 0.5, 0]}
      - {name: ball, position: [0, 0.5, 0], Body3D: {gravityScale: 0}, SphereCollider3D: {radius: 0.35}}
      - {name: arrow}
      - {name: path, active: false}
      - {name: area, scale: 40}
      - {name: hole}
      - {name: h0, position: [1, 0, 9]}
      - {name: h1, position: [-3, 0, 5]}
      - {name: h2, position: [3, 0, 2]}
      - name: golf
        Minigolf: {pallina: "@/ball", spawer: "@/tee", freccia: "@/arrow", traiettoria: "@/path", trigger: "@/area", buca: "@/hole", posizioniBuche: ["@/h0", "@/h1", "@/h2"]})";

Tocco At(Vec3 world, bool onArea = true) {
    return {.isOnSceneObject = onArea, .posizioneWorld = world};
}

TEST(Minigolf, ThePullSetsThePowerAndTheShotIsCappedAtSeventy) {
    const auto root = Spawn(kGreen);
    const auto golf = root->Find("golf")->Get<Minigolf>();
    const auto ball = root->Find("ball")->Get<Body3D>();
    struct Case {
        float pull, power, arrow, speed; ///< the speed once a physics step has capped it
    };
    // Power is 5 + 0.6 × pull, held at 8, and the arrow is 1 + 2 × (power - 5). A pull of 2 gives
    // 6.2 and 3.4. Speed is pull × power: 2 × 6.2 = 12.4, 5 × 8 = 40, and 10 × 8 = 80 is cut to
    // 70. The rows share one ball, so a shot must not add to the speed left by the one before.
    for (const auto [pull, power, arrow, speed] :
         {Case{0, 5, 1, 0}, Case{2, 6.2f, 3.4f, 12.4f}, Case{5, 8, 7, 40}, Case{10, 8, 7, 70}}) {
        golf->OnPress(At({0, 0.5f, 0}));
        EXPECT_EQ(root->Find("area")->LocalScale(), Vec3(80));
        golf->OnKeep(At({0, 0.5f, -pull}));
        EXPECT_NEAR(golf->potenza, power, 1e-4f) << pull;
        EXPECT_NEAR(root->Find("arrow")->LocalScale().z, arrow, 1e-4f) << pull;
        EXPECT_TRUE(root->Find("path")->ActiveSelf());
        golf->Lancia(At({0, 0.5f, -pull}));
        EXPECT_EQ(root->Find("area")->LocalScale(), Vec3(40));
        EXPECT_FALSE(root->Find("path")->ActiveSelf());
        StepSeconds(0.03f);
        EXPECT_NEAR(Length(ball->velocity), speed, 0.05f) << pull;
        if (pull > 0) EXPECT_GT(ball->velocity.z, 0) << "away from the pull";
    }
}

TEST(Minigolf, OnlyAPressOnTheBallAimsAndOnlyAReleaseOnItShoots) {
    const auto root = Spawn(kGreen);
    const auto golf = root->Find("golf")->Get<Minigolf>();
    const auto ball = root->Find("ball")->Get<Body3D>();
    golf->OnPress(At({3, 0.5f, 3}, false));
    EXPECT_FALSE(golf->isOnSceneObject);
    // These two touches are on the area and would make a good shot, but without an accepted press
    // they must have no effect.
    golf->OnKeep(At({0, 0.5f, -4}));
    golf->Lancia(At({0, 0.5f, -4}));
    EXPECT_EQ(ball->velocity, Vec3(0));

    golf->OnPress(At({0, 0.5f, 0}));
    golf->OnKeep(At({0, 0.5f, -4}));
    golf->Lancia(At({0, 0.5f, -4}, false)); // lifted off the area
    EXPECT_EQ(ball->velocity, Vec3(0));
    EXPECT_FALSE(golf->isOnSceneObject) << "the aim is given up";
    EXPECT_EQ(root->Find("area")->LocalScale(), Vec3(40));
    EXPECT_FALSE(root->Find("path")->ActiveSelf());
}

TEST(Minigolf, TheHoleTakesItsPlacesInOrderAndTheBallGoesBackToTheTee) {
    const auto root = Spawn(kGreen);
    const auto golf = root->Find("golf")->Get<Minigolf>();
    const auto ball = root->Find("ball");
    // The hole starts at index 0 and the index moves on before the hole is placed, so the first
    // score leads to h1 and the third wraps round to h0.
    for (const int place : {1, 2, 0, 1}) {
        // Moves the ball off the tee and sets it rolling, so that both the return and the stop can
        // be seen. No step follows TriggerBuca, so it has to do its work at once.
        ball->SetPosition({2, 0.5f, 6});
        ball->Get<Body3D>()->velocity = {0, 0, 9};
        golf->TriggerBuca("Player");
        EXPECT_EQ(golf->indiceBuca, place);
        EXPECT_EQ(root->Find("hole")->Position(), root->Find(fmt::format("h{}", place))->Position());
        EXPECT_EQ(ball->Position(), Vec3(0, 0.5f, 0));
        EXPECT_EQ(ball->Get<Body3D>()->velocity, Vec3(0));
    }
    EXPECT_EQ(golf->punti, 4);
}

} // namespace
} // namespace dawdle::test
