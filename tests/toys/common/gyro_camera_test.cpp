#include "toys/common/gyro_camera.h"
#include "engine/input/inject.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

TEST(GyroCamera, AHeadingHoldsSteadyByTheShorterWayRound) {
    struct Case {
        float from, to;
        bool steady;
    };
    for (const auto [from, to, steady] : {Case{359, 1, true}, Case{1, 359, true}, Case{350, 30, true},
                                          Case{10, 80, false}, Case{300, 20, false}, Case{0, 180, false}}) {
        EXPECT_EQ(CameraGyroController::HeadingSteady(from, to, 45), steady) << from << " to " << to;
    }
}

TEST(GyroCamera, ATurnAtTheStartStopsWithTheHand) {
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
    StepSeconds(2);
    const Quat resting = pivot->Rotation();
    Step(5);
    EXPECT_LT(glm::degrees(glm::angle(resting * glm::inverse(pivot->Rotation()))), 0.01f) << "the view keeps still";
    DestroyNow(rig);
}

} // namespace
} // namespace dawdle::test
