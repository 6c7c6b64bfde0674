/*
 * Covers a swinging pendulum and two kinds of sprite shadow. The pendulum is stepped frame by
 * frame while its arm angle and the count of played ticks are watched, first at its own pace and
 * then after taps that speed it up. The shadows are checked by moving, hiding or destroying the
 * object they follow and stepping once or twice so that they can react.
 */
#include <gtest/gtest.h>

#include "engine/audio/sound_output.h"
#include "engine/device/device_calls.h"
#include "engine/physics3d/collider3d.h"
#include "support/support.h"
#include "toys/pendulum.h"

namespace dawdle::test {
namespace {

int Ticks() {
    // A sound that has not been played has no entry, and `at` needs one, so its absence is turned
    // into 0.
    return SoundOutput::Played().contains("boing") ? SoundOutput::Played().at("boing") : 0;
}

TEST(Pendulum, TicksOncePerSwingAndTapsSpeedItUpToAFifthThatWearsOff) {
    const auto toy = Spawn(R"(
        PendoloController: {tip: "@tip", pen: "@arm", time: 1, shengZiClip: common/boing}
        children: [{name: tip}, {name: arm}])");
    const auto pendulum = toy->Get<PendoloController>();
    const auto arm = toy->Find("arm");
    // Clears the tally before the first step, because the pendulum ticks in that very step.
    SoundOutput::ForgetPlayed();
    Step();
    EXPECT_EQ(Ticks(), 1) << "at the left end, as it sets off";
    float lowest = 360, highest = -360;
    const auto track = [&] {
        float z = arm->LocalEuler().z;
        // Euler angles are read from 0 to 360, so a swing to the left at -30 shows up as 330.
        // Folding it back lets the two extremes be compared.
        if (z > 180) z -= 360;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    };
    for (int frame = 0; frame < 85; ++frame) Step(), track();
    EXPECT_EQ(Ticks(), 1) << "none more on the way right";
    // The comma records the angle on each frame before the tick count is tested, so the right-hand
    // peak cannot be missed.
    StepUntil([&] { return track(), Ticks() == 2; }, 1);
    EXPECT_NEAR(arm->LocalEuler().z, 15, 1.5f) << "coming down through +15";
    // The 1.6 s taken off allows for the time already run, so the ticks come to the first one plus
    // one for each of four swings.
    StepSeconds(PendoloController::kSwingSeconds * 4 - 1.6f);
    EXPECT_EQ(Ticks(), 5);
    EXPECT_GE(lowest, -30.01f);
    EXPECT_LE(highest, 30.01f);
    EXPECT_GT(highest, 29);

    // Ten taps raise the speed from 1 to 3, or 0.2 a tap. Twenty more would reach 7 but are held
    // at 5.
    for (int tap = 0; tap < 10; ++tap) pendulum->AumentaVelocita();
    EXPECT_FLOAT_EQ(pendulum->time, 3);
    EXPECT_FALSE(toy->Find("tip")->ActiveSelf());
    EXPECT_EQ(DeviceCalls::Count("vibration"), 10);
    for (int tap = 0; tap < 20; ++tap) pendulum->AumentaVelocita();
    EXPECT_FLOAT_EQ(pendulum->time, 5);
    // Faster, it turns back at either end three times in 1.2 s, where at its own pace it would take 4.5 s.
    const auto angle = [&] {
        const float z = arm->LocalEuler().z;
        return z > 180 ? z - 360 : z;
    };
    int turns = 0;
    float last = angle(), direction = 0;
    for (int frame = 0; frame < 72; ++frame) {
        Step();
        const float now = angle(), moved = now - last;
        // A product below zero means the arm changed direction. `direction` is kept through frames
        // without movement, so a pause at the end of a swing does not hide the turn.
        if (moved * direction < 0) ++turns;
        if (moved != 0) direction = moved;
        last = now;
    }
    EXPECT_GE(turns, 3);
    // From 5 back to 1 is 4 / 0.01 = 400 physics steps, which fit in 10 s. The speed must then
    // stay at 1 and not sink further.
    StepSeconds(10);
    EXPECT_FLOAT_EQ(pendulum->time, 1) << "worn off by 0.01 a physics step";
}

TEST(CradleShadow, FadesAsItsBallRises) {
    const auto cradle = Spawn(R"(
        children:
          - {name: ball, position: [2, 1, 0]}
          - {name: shadow, position: [0, 0, 3], Sprite: {size: 1}, OmbraCradle: {quota: -0.5, parent: "@ball", yParentMassima: 3}})");
    const auto ball = cradle->Find("ball"), shadow = cradle->Find("shadow");
    const auto sprite = shadow->Get<Sprite>();
    struct Case {
        float height, alpha;
    };
    // Between heights 1 and 3 the alpha is 0.6 × (3 - height) / 2, so height 2 gives 0.3. Outside
    // that range it is clamped: 4 stays at 0, and 0 stays at 0.6 where the formula would give 0.9.
    for (const auto [height, alpha] : {Case{1, 0.6f}, Case{2, 0.3f}, Case{3, 0}, Case{4, 0}, Case{0, 0.6f}}) {
        ball->SetPosition({2, height, 0});
        Step();
        EXPECT_NEAR(sprite->color.a, alpha, 1e-5f) << height;
        // The shadow takes its x from the ball and its y from `quota`, and keeps its own z of 3.
        EXPECT_EQ(shadow->Position(), Vec3(2, -0.5f, 3));
    }
}

TEST(DropShadow, LiesOnTheGroundBelowItsParentAndGoesWithIt) {
    for (const auto behaviour : {Ombra::ComportamentoMorte::Disattiva, Ombra::ComportamentoMorte::Destroy}) {
        const auto scene =
            Spawn(fmt::format(R"(
            children:
              - {{name: ground, position: [0, -1, 0], rotation: [10, 0, 0], BoxCollider3D: {{size: [20, 0.2, 20]}}}}
              - {{name: ball, position: [0, 3, 0]}}
              - {{name: shadow, Sprite: {{size: 1}}, Ombra: {{parent: "@ball", rotazione: true, comportamentoSenzaParent: {}}}}})",
                              behaviour == Ombra::ComportamentoMorte::Destroy ? "Destroy" : "Disattiva"));
        const auto ball = scene->Find("ball"), shadow = scene->Find("shadow");
        const auto sprite = shadow->Get<Sprite>();
        Step(2);
        EXPECT_TRUE(sprite->Enabled());
        // The ground's centre is at -1 and half its thickness is 0.1. The 10 degree tilt lifts the
        // surface there to 0.1 / cos 10° = 0.1015, which the tolerance covers.
        EXPECT_NEAR(shadow->Position().y, -1 + 0.1f + 0.01f, 0.02f) << "on the tilted ground, a little above it";
        EXPECT_NEAR(Dot(shadow->Up(), scene->Find("ground")->Up()), 1, 1e-4f);

        ball->SetPosition({0, 3, 30}); // over nothing
        Step();
        EXPECT_FALSE(sprite->Enabled());
        // Back over the ground before it is switched off, so the shadow can be hidden only because
        // its parent is inactive.
        ball->SetPosition({0, 3, 0});
        ball->SetActive(false);
        Step();
        EXPECT_FALSE(sprite->Enabled());

        DestroyNow(ball);
        Step(2);
        // With Destroy the reference itself tests as false once the object is gone. With Disattiva
        // the object lives on, inactive.
        if (behaviour == Ombra::ComportamentoMorte::Destroy)
            EXPECT_FALSE(shadow);
        else
            EXPECT_FALSE(shadow->ActiveSelf());
        // Clears the ground away before the second round builds another in the same place.
        DestroyNow(scene);
    }
}

} // namespace
} // namespace dawdle::test
