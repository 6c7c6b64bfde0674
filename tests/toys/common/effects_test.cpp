/*
 * Checks effects that run by themselves once spawned: a push that swings up and down, a glow
 * shared through a material, a spin, and the two ways of removing particles. Each test steps the
 * clock and compares what it sees with times and bounds worked out from the speeds in the
 * description.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "support/support.h"
#include "toys/common/effects.h"

namespace dawdle::test {
namespace {

TEST(LavaLampEffect, PushSwingsBetweenItsBoundsFromWhereItStarts) {
    const auto lamp = Spawn(R"(
        BoxCollider2D: {size: 4, isTrigger: true}
        AreaEffector2D: {forceMagnitude: 0}
        LavaLamp: {areaEffector: "@.", forzaMassima: 10, velocita: 5})")
                          ->Get<LavaLamp>();
    const auto force = [&] { return lamp->areaEffector->forceMagnitude; };
    float highest = 0, lowest = 0;
    // The comma operator notes the force before testing for the turn, so the peak frame is
    // included. From 0 to 10 at 5 a second takes 2 seconds; from 10 down to -10 takes 4 more,
    // hence 6 below. The push turns after passing its bound, which allows a small overshoot.
    StepUntil([&] { return (highest = std::max(highest, force())), lamp->modSu < 0; }, 3);
    EXPECT_NEAR(Time::Now(), 2, 0.05f);
    EXPECT_GT(highest, 10);
    EXPECT_LT(highest, 10.1f);
    StepUntil([&] { return (lowest = std::min(lowest, force())), lamp->modSu > 0; }, 5);
    EXPECT_NEAR(Time::Now(), 6, 0.1f);
    EXPECT_LT(lowest, -10);
    EXPECT_GT(lowest, -10.1f);
}

TEST(GlowEffect, SpheresOfOneMaterialPulseInStepWithinTheirRange) {
    const auto root = Spawn(R"(
        children:
          - {name: a, MeshRenderer: {mesh: quad, material: unlit}, SpereGlowCtrl: {}}
          - {name: b, MeshRenderer: {mesh: quad, material: unlit}, SpereGlowCtrl: {speed: 15}})");
    const auto a = root->Find("a")->Get<SpereGlowCtrl>(), b = root->Find("b")->Get<SpereGlowCtrl>();
    // Both spheres resolve to one material, so b must keep a's value despite its own speed.
    ASSERT_EQ(a->mat.get(), b->mat.get());
    float highest = 0, lowest = 5;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        EXPECT_EQ(a->value, b->value);
        EXPECT_EQ(a->mat->Number("_Strength"), a->value);
        highest = std::max(highest, a->value);
        lowest = std::min(lowest, a->value);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 5);
    EXPECT_GT(highest - lowest, 4); // it went all the way up and back down
}

TEST(SpinEffect, TurnsAboutItsOwnAxes) {
    const auto spin = Spawn("{rotation: [0, 0, 90], ShineRotate: {xSpeed: 30}}");
    // Thirty degrees about its own x axis tilts its up direction by sin 30 = 0.5 along z and
    // leaves its right direction where it was.
    StepSeconds(1);
    // Its own x axis lies along the world's y after the quarter turn about z.
    EXPECT_NEAR(std::abs(Dot(spin->Up(), Vec3(0, 0, 1))), 0.5f, 0.02f);
    EXPECT_NEAR(std::abs(Dot(spin->Right(), Vec3(0, 1, 0))), 1, 0.001f);
}

TEST(ParticleEffects, ALoopGoesAfterOneRunOnlyUnderTheTimedRemover) {
    const auto timed = Spawn("{Particles: {loop: true, duration: 1.5, rate: 10}, DestroyParticles: {}}");
    const auto spent = Spawn("{Particles: {loop: true, duration: 1.5, rate: 10}, ParticleAutoDestroy: {}}");
    const auto once = Spawn("{Particles: {duration: 0.5, bursts: {count: 3}, life: 1}, ParticleAutoDestroy: {}}");
    StepSeconds(1.2f);
    // A Ref tests false once its object is destroyed.
    EXPECT_TRUE(timed && spent);
    EXPECT_FALSE(once); // its last particles died after a second
    StepSeconds(0.5f);
    EXPECT_FALSE(timed);
    StepSeconds(5);
    EXPECT_TRUE(spent);
    // A running loop never runs out of particles; after Stop the last ones die and the object goes
    // with them.
    spent->Get<Particles>()->Stop();
    StepSeconds(1.2f);
    EXPECT_FALSE(spent);
}

} // namespace
} // namespace dawdle::test
