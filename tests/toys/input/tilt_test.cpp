/*
 * Feeds injected tilt readings to three controllers and watches the bodies and the gravity of both
 * physics worlds. The snowball is pushed directly, the sticky ball is moved through the 3D gravity
 * and the bamboo sets the 2D gravity, while a sudden change of the reading throws the balls and
 * buzzes. The reading is set and stepped before the toys are spawned, so that the change to it
 * does not reach them as a jolt.
 */
#include "toys/input/tilt.h"

#include <cmath>
#include <functional>
#include <optional>

#include "engine/device/device_calls.h"
#include "engine/input/inject.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

/// A snowball, a sticky ball and the bamboo's world, each with its controller; no body falls of its own accord.
Ref<Object> TiltToys() {
    return Spawn(R"(
        children:
          - {name: snow, Body2D: {useGravity: false}, CircleCollider2D: {radius: 0.5}}
          - {name: sticky, position: [0, 0, 10], Body3D: {useGravity: false}, SphereCollider3D: {radius: 0.5}}
          - {name: snowController, ControllerPalleNeve: {palleRigid: ["@snow"], potenzaInclinazione: 10}}
          - name: stickyController
            ControllerStickyBall: {palleRigid: ["@sticky"], potenzaInclinazione: 2, modificatoreGravita: 5, potenzaShake: 4}
          - {name: bamboo, GestoreBamboo: {}})");
}

TEST(ToyTiltControllers, EachTurnsTheLeanIntoItsPushOrGravityOutsideItsDeadZone) {
    struct Case {
        const char* name;
        Vec3 reading;
        std::optional<Vec2> bambooGravity; ///< none: left as it was
        bool leans;                        ///< outside the balls' dead zone
    };
    // The bamboo's gravity is the reading times 9.81 with 1.5 taken off y: (0.15, 0.1) gives
    // 1.4715 and 0.981 - 1.5 = -0.519. A lean of 0.1 on both axes still changes nothing there,
    // while the balls' zone ends somewhere between 0.15 and 0.21.
    const Case cases[] = {
        {"flat: the sticky ball's gravity stays the start's", {0, 0, -1}, std::nullopt, false},
        {"flat within the balls' zone but past the bamboo's", {0.15f, 0.1f, -1}, Vec2(1.4715f, -0.519f), false},
        {"at the bamboo's corner", {0.1f, 0.1f, -1}, std::nullopt, false},
        {"just past the balls' zone", {0.21f, 0, -0.98f}, Vec2(2.0601f, -1.5f), true},
        {"upright", {0, -1, 0}, Vec2(0, -11.31f), true},
        {"on its right edge", {1, 0, 0}, Vec2(9.81f, -1.5f), true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // None of the cases leads to this gravity, so finding it afterwards shows that the bamboo
        // left it alone.
        Physics2D::SetGravity({0, -7});
        Inject::Tilt(each.reading);
        Step();
        const auto toys = TiltToys();
        const auto snow = toys->Find("snow")->Get<Body2D>();
        const auto sticky = toys->Find("sticky")->Get<Body3D>();
        Step();
        // Both bodies are put to sleep so that a body still asleep at the end shows it was not
        // pushed; a lean has to wake them.
        snow->Sleep();
        sticky->Sleep();
        StepSeconds(0.5f);

        const Vec3 tilt{each.reading.x, each.reading.y, 0};
        if (each.leans) {
            EXPECT_FALSE(snow->IsSleeping());
            EXPECT_FALSE(sticky->IsSleeping());
            EXPECT_NEAR(Dot(Normalized(snow->velocity), Normalized(Vec2(tilt))), 1, 1e-3f);
            // This is half a second of a push of 10 per unit of lean: the upright reading gives 1
            // * 10 * 0.5 = 5.
            EXPECT_NEAR(Length(snow->velocity), Length(tilt) * 10 * 0.5f, 0.3f);
            // The factor 10 is the sticky ball's potenzaInclinazione times its
            // modificatoreGravita, 2 * 5.
            EXPECT_NEAR(Distance(Physics3D::Gravity(), tilt * 10.f), 0, 1e-4f);
        } else {
            EXPECT_TRUE(snow->IsSleeping());
            EXPECT_EQ(snow->velocity, Vec2(0));
            EXPECT_EQ(Physics3D::Gravity(), ControllerStickyBall::kStartGravity);
        }
        const Vec2 bamboo = each.bambooGravity.value_or(Vec2(0, -7));
        EXPECT_NEAR(Distance(Physics2D::Gravity(), bamboo), 0, 1e-3f);
        EXPECT_EQ(DeviceCalls::Count("vibration"), 0);
        DestroyNow(toys);
    }
}

TEST(ToyTiltControllers, AJoltOfTwoGThrowsEveryBallAndBuzzesAndGentleTiltingNever) {
    struct Case {
        const char* name;
        std::function<void()> move;
        bool throws;
    };
    // Each case starts from the upright reading (0, -1, 0), so going to 0.95 is a change of 1.95 g
    // and going to 1.05 one of 2.05 g.
    const Case cases[] = {
        {"a jolt of just under 2 g", [] { Inject::Tilt(Vec3(0, 0.95f, 0)); }, false},
        {"a jolt of 2 g", [] { Inject::Tilt(Vec3(0, 1.05f, 0)); }, true},
        {"a shake", [] { Inject::ShakeDevice(); }, true},
        {"turning the phone upside down over four seconds",
         [] {
             // The last reading is (0, 1, 0), a full 2 g from the start, but each of the 240 steps
             // moves it by only about 0.013 g.
             for (int i = 1; i <= 240; ++i) {
                 const float turn = i / 240.f * 3.1416f;
                 Inject::Tilt(Vec3(std::sin(turn), -std::cos(turn), 0));
                 Step();
             }
         },
         false},
        {"leaning all the way over by the keys",
         [] {
             // With no injected reading in place, the arrow keys can steer the tilt.
             Inject::Tilt(std::nullopt);
             Inject::KeyDown(Key::Right);
             Step(120);
             Inject::KeyUp(Key::Right);
             Inject::KeyDown(Key::Left);
             Step(240);
             Inject::KeyUp(Key::Left);
         },
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Inject::Tilt(Vec3(0, -1, 0));
        Step();
        const auto toys = TiltToys();
        const auto snow = toys->Find("snow")->Get<Body2D>();
        const auto sticky = toys->Find("sticky")->Get<Body3D>();
        Step(30);
        // Calls logged while the toys settled are dropped, so that the buzzes counted below belong
        // to the move.
        DeviceCalls::Clear();
        // Only the throws move the balls sideways: the upright tilt pulls them straight down.
        each.move();
        Step(4);
        const int buzzes = DeviceCalls::Count("vibration");
        if (each.throws) {
            EXPECT_GT(buzzes, 0);
            EXPECT_EQ(DeviceCalls::Of("vibration").at(0).arguments.at(0), "3");
            EXPECT_GT(std::abs(snow->velocity.x), 0.01f);
            EXPECT_GT(Length(sticky->velocity), 1);
            // The throw has to stay in the plane of the screen, so z is compared exactly.
            EXPECT_EQ(sticky->velocity.z, 0);
        } else {
            EXPECT_EQ(buzzes, 0);
        }
        Inject::Tilt(Vec3(0, -1, 0));
        Step();
        DestroyNow(toys);
        // Withdraws the injected reading so that a later test does not inherit it.
        Inject::Tilt(std::nullopt);
    }
}

} // namespace
} // namespace dawdle::test
