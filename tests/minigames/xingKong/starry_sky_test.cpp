/*
 * Drives a camera that a dragging finger turns, in a small scene spawned from text, with the
 * device platform first left as it is and then set to Web. Presses and slides go through the
 * shared touch helpers, and the outcome is read from the eye's local angles and the hand's active
 * flag. The platform is set before the scene is spawned, because the hint and the level pivot are
 * checked straight after spawning, before any step.
 */
#include "engine/device/device.h"
#include "support/fingers.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

/// A small rig as the sky's: a pivot, the camera under it and a child of the camera.
Ref<Object> Sky() {
    return Spawn(R"(
        enterGame_xingKong: {teachHand: "@hand", cameraTrans: "@eye"}
        children:
          - {name: pivot, rotation: [10, 20, 0], children: [{name: eye, rotation: [5, 5, 5], children: [{name: lens}]}]}
          - use: ui/canvas
            name: ui
            children: [{name: hand, active: false, UiRect: {size: 100}}]
    )");
}

TEST(StarrySky, ElsewhereThanOnTheWebTouchesDoNothing) {
    const auto sky = Sky();
    const Vec3 before = sky->Find("pivot/eye")->LocalEuler();
    PressAt({540, 800});
    SlideTo({540, 1400}, 30);
    LiftFinger();
    EXPECT_EQ(sky->Find("pivot/eye")->LocalEuler(), before);
    EXPECT_FALSE(sky->Find("ui/hand")->ActiveSelf());
}

TEST(StarrySky, OnTheWebADragTurnsTheCameraWithinItsPitch) {
    Device::Info().platform = DevicePlatform::Web;
    const auto sky = Sky();
    const auto eye = sky->Find("pivot/eye");
    EXPECT_TRUE(sky->Find("ui/hand")->ActiveSelf());
    EXPECT_EQ(sky->Find("pivot")->LocalRotation(), Quat{}) << "the rig starts level";
    StepSeconds(0.4f);

    PressAt({540, 400});
    EXPECT_FALSE(sky->Find("ui/hand")->ActiveSelf()) << "the first press takes the hint away";
    SlideTo({540, 1800}, 60);
    // Angles come back in 0 to 360, so the allowed pitch runs from 300 (that is, -60) through 0 up
    // to 20.
    EXPECT_NEAR(eye->LocalEuler().x, 20, 0.5f) << "dragging up stops at 20 degrees";
    SlideTo({540, 100}, 120);
    EXPECT_NEAR(eye->LocalEuler().x, 300, 0.5f) << "and down at 300";
    SlideTo({900, 100}, 20);
    // DeltaAngle gives a signed turn from 0, so an angle of 350 reads as -10 and passes.
    EXPECT_LT(DeltaAngle(0, eye->LocalEuler().y), -5) << "rightwards turns left about y";
    EXPECT_NEAR(DeltaAngle(0, eye->LocalEuler().z), 0, 0.01f);
    LiftFinger();
    // Device::Info() is shared beyond this body; the checks above are EXPECTs, so a failed one
    // still lets this line run.
    Device::Info().platform = DevicePlatform::Android;
}

} // namespace
} // namespace dawdle::test
