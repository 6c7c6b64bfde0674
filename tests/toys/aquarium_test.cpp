#include <gtest/gtest.h>

#include "engine/device/device_calls.h"
#include "engine/input/inject.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "support/support.h"
#include "toys/aquarium.h"

namespace dawdle::test {
namespace {

// Fish a crossing of one second; the glass takes the lower half of the view, the food box sits above it under a
// parent set off in depth.
constexpr const char* kTank = R"(
    children:
      - {use: camera2d}
      - {name: right, position: [2, 0]}
      - {name: left, position: [-2, 0]}
      - {name: glass, layer: 8, position: [0, -2, 0], BoxCollider3D: {size: [6, 6, 0.2]}}
      - name: feeder
        position: [1, 3, 2]
        Particles: {autoPlay: false, loop: true, rate: 10}
        children:
          - {name: tub, layer: 9, position: [0, 0.87, -2.5], BoxCollider3D: {size: [1, 1, 1]}}
      - name: fish
        children:
          - {name: a, position: [-1, -1, 0], MeshRenderer: {mesh: sphere}}
          - {name: b, position: [1.5, -2, 0.5], MeshRenderer: {mesh: sphere}}
          - {name: c, position: [-1.8, -4.5, 0], MeshRenderer: {mesh: sphere}}
      - name: tank
        Acquario: {ciboTrans: "@/feeder", ciboScatola: "@/feeder/tub", pesci: "@/fish/*", pesciSkin: "@/fish/*",
                   velocitaPesci: [1, 1, 1], limiteDx: "@/right", limiteSx: "@/left", layerMaskVetro: [8],
                   layerMaskCibo: [9]})";

Vec2 OnScreen(Vec3 world) {
    return Vec2(Camera::Main()->WorldToScreen(world));
}

TEST(Aquarium, ATapOnTheGlassSendsTheNearFishAwayFromItAndNoOthers) {
    const auto root = Spawn(kTank);
    const auto tank = root->Find("tank")->Get<Acquario>();
    Step();
    for (const Ref<Object>& fish : tank->pesci) Tween::KillOf(fish);
    const Vec3 tap{-0.5f, -1.5f, 0};
    Inject::TouchDown(0, OnScreen(tap));
    Step();
    Inject::TouchUp(0);
    Step();
    EXPECT_EQ(DeviceCalls::Count("vibration"), 1);
    EXPECT_TRUE(tank->isFleeing[0]) << "left of the tap";
    EXPECT_TRUE(tank->isFleeing[1]) << "right of the tap";
    EXPECT_FALSE(tank->isFleeing[2]) << "three units away";
    EXPECT_GT(tank->pesci[0]->LocalScale().x, 0) << "faces left";
    EXPECT_LT(tank->pesci[1]->LocalScale().x, 0) << "faces right";

    // A second tap finds the two fleeing already and starts nothing new.
    Inject::TouchDown(0, OnScreen(tap));
    Step();
    Inject::TouchUp(0);
    StepSeconds(0.3f);
    EXPECT_LT(tank->pesci[0]->Position().x, -1.2f);
    EXPECT_GT(tank->pesci[1]->Position().x, 1.6f);
    // The flight lasts 3 / d seconds, d to the right limit, and a fish at that limit takes three, not for ever.
    EXPECT_FLOAT_EQ(tank->FleeSeconds(2), 3);
    EXPECT_FLOAT_EQ(tank->FleeSeconds(-2), 0.75f);
    StepSeconds(0.8f);
    EXPECT_NEAR(tank->pesci[0]->Position().x, -2, 1e-3f);
    EXPECT_FALSE(tank->isFleeing[0]) << "a flight of one second, from three units off the right limit";
    EXPECT_TRUE(tank->isFleeing[1]) << "a flight of three seconds, from half a unit off it";
    StepSeconds(2.2f);
    EXPECT_NEAR(tank->pesci[1]->Position().x, 2, 1e-3f);
    EXPECT_FALSE(tank->isFleeing[1]);
}

TEST(Aquarium, ASecondFingerNeitherKnocksAgainNorMovesOrStopsTheFood) {
    const auto root = Spawn(kTank);
    const auto tank = root->Find("tank")->Get<Acquario>();
    const auto tub = root->Find("feeder/tub");
    Step();
    // A finger lands on the glass and another beside it in the next frame: one knock, however long both stay.
    Inject::TouchDown(0, OnScreen({0, -3, 0}));
    Step();
    Inject::TouchDown(1, OnScreen({2, -3, 0}));
    StepSeconds(0.5f);
    EXPECT_EQ(DeviceCalls::Count("vibration"), 1);
    EXPECT_FALSE(tank->inputGiu || tank->inputOn);
    Inject::TouchUp(0);
    Inject::TouchUp(1);
    Step(2);

    // The box shakes at its own depth under its parent, and the food follows the finger.
    Inject::TouchDown(0, OnScreen(tub->Position()));
    Step();
    EXPECT_TRUE(tank->isFeeding);
    Inject::TouchMove(0, OnScreen({-1, 3.5f, 0}));
    Step(20);
    EXPECT_FLOAT_EQ(tub->LocalPosition().z, -2.5f);
    EXPECT_NEAR(tub->LocalPosition().y, 0.87f, 0.5f + 1e-4f);
    EXPECT_NEAR(root->Find("feeder")->Position().x, -1, 0.01f);

    Inject::TouchDown(1, OnScreen({1, -3, 0}));
    Step();
    Inject::TouchUp(1);
    Step();
    EXPECT_TRUE(tank->isFeeding) << "a second finger lifting stops nothing";
    EXPECT_EQ(DeviceCalls::Count("vibration"), 1);
    Inject::TouchUp(0);
    Step();
    EXPECT_FALSE(tank->isFeeding);
}

TEST(Aquarium, AFishAtTheFoodWaitsOutItsCrossingAndLeavesNoPausedTweens) {
    const auto root = Spawn(kTank);
    const auto tank = root->Find("tank")->Get<Acquario>();
    Step();
    const auto fish = tank->pesci[0];
    const int before = Tween::LiveCount();
    tank->Mangia(0, fish->Position().x + 1);
    EXPECT_LT(fish->LocalScale().x, 0) << "faces the food on its right";
    const float stopped = fish->Position().x;
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(fish->Position().x, stopped);
    for (int crossing = 0; crossing < 4; ++crossing) {
        StepSeconds(1);
        tank->Mangia(0, fish->Position().x - 1);
    }
    EXPECT_LE(Tween::LiveCount(), before);
}

} // namespace
} // namespace dawdle::test
