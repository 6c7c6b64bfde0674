/*
 * Checks the two camera rigs the toys use: one that follows the turning of the device and one that
 * orbits by dragging. The first is fed by held keys that stand in for the hand, and must come to
 * rest when they are released. The second is fed first a hand-made touch with an exact delta, then
 * a real drag through the input system.
 */
#include "toys/common/gyro_camera.h"
#include "engine/input/inject.h"
#include "support/fingers.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

TEST(GyroCamera, AHeadingHoldsSteadyByTheShorterWayRound) {
    struct Case {
        float from, to;
        bool steady;
    };
    // With a limit of 45, 359 to 1 is a change of 2 and 350 to 30 one of 40, both steady; 300 to
    // 20 is 80 and is not.
    for (const auto [from, to, steady] : {Case{359, 1, true}, Case{1, 359, true}, Case{350, 30, true},
                                          Case{10, 80, false}, Case{300, 20, false}, Case{0, 180, false}}) {
        EXPECT_EQ(CameraGyroController::HeadingSteady(from, to, 45), steady) << from << " to " << to;
    }
}

TEST(GyroCamera, ATurnAtTheStartStopsWithTheHand) {
    // The key goes down before the rig exists, so that the controller takes its starting heading
    // while the device is already turning.
    Inject::KeyDown(Key::Right);
    StepSeconds(1);
    const auto rig = Spawn(R"(
        CameraGyroController: {pernoCamera: "@pivot", telecameraTrans: "@cam", useCompass: false, sensibilita: 1}
        children:
          - name: pivot
            children: [{name: cam}]
    )");
    const auto gyro = rig->Get<CameraGyroController>();
    const auto pivot = rig->Find("pivot");
    Step(10);
    EXPECT_NE(gyro->initialOrientationY, 0);
    EXPECT_FALSE(gyro->useOnlyAccelerometer);
    const float turning = pivot->Euler().y;
    Step(10);
    EXPECT_NE(pivot->Euler().y, turning) << "follows the turn";

    Inject::KeyUp(Key::Right);
    // Gives the smoothing time to settle before the resting view is recorded.
    StepSeconds(2);
    const Quat resting = pivot->Rotation();
    Step(5);
    EXPECT_LT(glm::degrees(glm::angle(resting * glm::inverse(pivot->Rotation()))), 0.01f) << "the view keeps still";
    DestroyNow(rig);
}

TEST(CameraOrbitRig, DragsTurnTheTwoAxesRoundTheOrigin) {
    struct Case {
        int height, ratio;
    };
    for (const auto [height, ratio] : {Case{1920, 1}, Case{2400, 2}}) {
        // The height must be set before the spawn, since the ratio is checked without a step in
        // between.
        Screen::SetHeight(height);
        const auto rig = Spawn(R"(
            Touchable: {tipoInput: screen, onDrag: Gira}
            CameraOrbit: {asseX: "@yaw", asseY: "@pitch", velocitaRotazioneX: 600, velocitaRotazioneY: 600}
            children:
              - {name: yaw, position: [0, 0, -10]}
              - {name: pitch, position: [0, 0, -10]})");
        const auto orbit = rig->Get<CameraOrbit>();
        EXPECT_EQ(orbit->ratio, ratio);
        const auto yaw = rig->Find("yaw"), pitch = rig->Find("pitch");

        Tocco sideways;
        sideways.delta = {0.5f, 0, 0};
        orbit->Gira(sideways);
        // The drag of 0.5 at speed 600 gives 300 degrees a second at ratio 1 and 600 at ratio 2,
        // for one frame.
        const float expected = 0.5f * static_cast<float>(ratio) * 600 * Time::Delta();
        EXPECT_NEAR(glm::degrees(glm::angle(yaw->Rotation())), expected, 1e-3f) << height;
        EXPECT_NEAR(Length(yaw->Position()), 10, 1e-4f) << "it swings round the origin";
        EXPECT_NEAR(yaw->Position().y, 0, 1e-4f);
        EXPECT_EQ(pitch->Rotation(), Quat{}) << "a sideways drag does not tip the view";

        // A real upward drag tips only the pitch axis, about the world's right.
        const Vec3 before = yaw->Position();
        PressAt({540, 600});
        SlideTo({540, 1200}, 10);
        LiftFinger();
        Step(2);
        EXPECT_EQ(yaw->Position(), before);
        EXPECT_NEAR(pitch->Position().x, 0, 1e-4f);
        EXPECT_GT(std::abs(pitch->Position().y), 0.1f);
        DestroyNow(rig);
    }
}

} // namespace
} // namespace dawdle::test
