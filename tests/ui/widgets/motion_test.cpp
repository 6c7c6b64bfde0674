/*
 * Plays touches, key presses and stepped frames against widgets built from YAML, then compares
 * scales, positions, colours and event records with worked-out values. A test spawns its objects
 * with Staged or Spawn, finds the component and moves time on by Step, StepSeconds or a gesture.
 * What is read with no frame in between shows what a call does at once. Places given through At
 * are in units of 96 pixels from the screen's centre, while the stroke pattern test uses raw
 * pixels.
 */
#include "stage.h"
#include "ui/scene/popup_animation.h"
#include "ui/widgets/animators.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/input_patterns.h"
#include "ui/widgets/slide_switch.h"

namespace dawdle {
namespace {

using namespace test;

TEST(TouchItems, TellSlidingOffFromLiftingAndYieldToANearerCollider) {
    const Ref<Object> it = Staged(R"(children: [{BoxCollider3D: {size: [4, 2, 1]}, TouchItem: {}},
                                                {position: [1, 0, -2], BoxCollider3D: {}}])");
    const Ref<TouchItem> item = it->GetInChildren<TouchItem>();
    std::string heard;
    item->onDown.Subscribe(item, [&] { heard += "down "; });
    item->onUp.Subscribe(item, [&] { heard += "up "; });
    item->onRelease.Subscribe(item, [&] { heard += "release "; });
    item->onClick.Subscribe(item, [&] { heard += "click "; });
    // The second collider stands at z -2, nearer to the camera at z -100, and covers x = 1, so
    // this tap adds nothing to the record. The next one, at x = -1, reaches the TouchItem and
    // gives a whole click.
    TapAt(At(1, 0));
    TapAt(At(-1, 0));
    PressAt(At(-1, 0));
    // The collider is 2 high, so y = 3 lies outside it. Sliding off gives "up" while the finger is
    // still down, and lifting then gives "release" with no click.
    SlideTo(At(-1, 3));
    heard += "| ";
    LiftFinger();
    EXPECT_EQ(heard, "down up release click down up | release ");
}

TEST(PopupAnimations, SlideFromAnAbsolutePlaceAndLeaveAScreenAway) {
    const Ref<PopupAnimation> slide = Staged(R"(children: [{name: panel, position: [1, 2]}],
        PopupAnimation: {cam: "@cam", target: "@panel", showDirection: up, closeDirection: left})")
                                          ->Get<PopupAnimation>();
    int done = 0;
    slide->AnimateShow([&] { ++done; });
    // The panel starts a screen height, 20 units, below the origin, not below its rest place (1,
    // 2), where the slide ends.
    EXPECT_EQ(slide->target->LocalPosition(), Vec3(0, -20, 0));
    StepSeconds(0.65f);
    EXPECT_EQ(done, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(slide->target->LocalPosition(), Vec3(1, 2, 0));
    slide->AnimateClose([&] { ++done; });
    StepSeconds(0.35f);
    // A screen width, 11.25 units, to the left, again counted from the origin: y ends at 0, not at
    // the panel's 2.
    EXPECT_EQ(slide->target->LocalPosition(), Vec3(-11.25f, 0, 0));
    EXPECT_EQ(done, 2);
}

TEST(PopupAnimations, ThePopCanWaitForItsBackground) {
    const Ref<CustomPopupAnimation> pop = Staged(R"(children: [{name: panel}, {name: bg, Sprite: {color: [ink, 0.5]}}],
        CustomPopupAnimation: {cam: "@cam", target: "@panel", bg: "@bg", isWaitBgAni: true})")
                                              ->Get<CustomPopupAnimation>();
    const RoutineHandle showing = pop->StartRoutine(pop->CoShowAnimation());
    Step(4);
    // With isWaitBgAni the panel stays inactive while the background is still fading in towards
    // its own alpha of 0.5.
    EXPECT_FALSE(pop->target->ActiveSelf());
    EXPECT_LT(pop->bg->color.a, 0.5f);
    Step(9);
    EXPECT_TRUE(pop->target->ActiveSelf() && showing.Running());
    EXPECT_NEAR(pop->target->LocalScale().x, 1.02, 0.002);
    Step(11);
    EXPECT_FALSE(showing.Running());
    EXPECT_EQ(pop->target->LocalScale(), kOne);
}

TEST(ChainPop, GoesRowByRowAndKeepsTheRestScaleWhenInterrupted) {
    const Ref<Object> it = Staged(R"(ChainPopBuilder: {popIntervalSec: 0.1, ignoreList: "@still"}, children: [
        {name: low, scale: 2, TouchItem: {}}, {name: beside, TouchItem: {}},
        {name: high, position: [0, 1], TouchItem: {}}, {name: still, TouchItem: {}}])");
    const auto scale = [&](const char* name) { return it->Find(name)->LocalScale().x; };
    Step(4);
    // Rows go from the top: high, at y = 1, has begun while low, at y = 0, still waits at scale 0.
    // The object in ignoreList stays at 1.
    EXPECT_GT(scale("high"), 0);
    EXPECT_EQ(scale("low"), 0);
    EXPECT_EQ(scale("still"), 1);
    Step(6);
    // Objects of one row share their progress, so the scales differ just by the rest scales, 2 and
    // 1.
    EXPECT_FLOAT_EQ(scale("low"), 2 * scale("beside"));
    // Switched off while low is partway to 2. If the scale of that moment were taken as the rest
    // scale on enabling, low would end too small.
    it->SetActive(false);
    it->SetActive(true);
    Step(4);
    EXPECT_EQ(scale("low"), 0);
    StepSeconds(1);
    EXPECT_EQ(scale("low"), 2);
    EXPECT_EQ(scale("high"), 1);
}

TEST(Animators, PulseWobbleSpinAndBlink) {
    const Ref<Object> it = Staged(R"(children: [{scale: [2, 2, 1], AnimateScaleUpAndDown: {}},
        {scale: 2, PuddingAnimation: {playOnce: true}}, {AnimateShine: {animateSec: 0.5}}, {Sprite: {}}])");
    const Ref<AnimateScaleUpAndDown> pulse = it->GetInChildren<AnimateScaleUpAndDown>();
    const Ref<Sprite> sprite = it->GetInChildren<Sprite>();
    pulse->StartAnimation();
    CommonAnimation::StartFadeInOutAnimation(sprite, 0.45f);
    StepSeconds(0.45f);
    // Stopping holds the values reached, so the scale near 1.1 and the alpha near 0.3 can still be
    // read about a second later.
    pulse->StopAnimation();
    CommonAnimation::StopFadeInOutAnimation(sprite);
    StepSeconds(0.15f);
    EXPECT_NEAR(it->Child(1)->LocalScale().x, 1.02, 0.01);
    StepSeconds(0.9f);
    EXPECT_NEAR(pulse->object->LocalScale().x, 1.1, 0.01);
    EXPECT_NEAR(sprite->color.a, 0.3, 0.01);
    EXPECT_EQ(it->Child(1)->LocalScale(), Vec3(2));
    EXPECT_NEAR(it->Child(2)->LocalEuler().z, 270, 7);
    pulse->StartAnimation();
    // A new start returns to the rest scale at once, before a frame has passed, instead of going
    // on from 1.1.
    EXPECT_EQ(pulse->object->LocalScale().x, 2);
}

TEST(Buttons, SpriteButtonsShrinkAndRecolourWhileHeld) {
    const Ref<Object> it = Staged(R"(BoxCollider3D: {}, SpriteButton: {}, Sprite: {color: teal}, ButtonTween: {},
        ColorButton: {button: "@.", targetObject: "@.", downColor: black, upColorOriginal: true})");
    const Color original = it->Get<Sprite>()->color;
    PressAt(At(0, 0));
    StepSeconds(1.4f);
    EXPECT_EQ(it->LocalScale(), Vec3(0.9f));
    EXPECT_NE(it->Get<Sprite>()->color, original);
    LiftFinger();
    StepSeconds(1.4f);
    EXPECT_EQ(it->LocalScale(), kOne);
    EXPECT_EQ(it->Get<Sprite>()->color, original);
}

TEST(Buttons, ACanvasButtonGrowsOnlyWhileTheFingerIsInside) {
    const Ref<Object> button =
        Spawn("{Canvas: {}, children: [{UiRect: {size: 200}, Image: {}, UButtonScale: {}}]}")->Child(0);
    const auto settled = [&] {
        Step(10);
        return button->LocalScale().x;
    };
    PressAt(At(0, 0));
    EXPECT_EQ(settled(), 1.1f);
    // 4 units are 384 pixels above the centre, off the button, with the finger still down. Sliding
    // back grows it again without a new press.
    SlideTo(At(0, 4));
    EXPECT_EQ(settled(), 1);
    SlideTo(At(0, 0));
    EXPECT_EQ(settled(), 1.1f);
    // No frame follows, so switching off must itself reset the scale.
    button->SetActive(false);
    EXPECT_EQ(button->LocalScale().x, 1);
}

TEST(Switch, FlipsOnceForATapOrADragAcrossItsCentre) {
    Spawn(R"(children: [{name: GameScene, children: [{name: A, use: screens/scene, PlainScene: {},
                                                      children: [{use: screens/switch}]}]},
                        {name: PopupWnd}, {name: UIOverlay}, {PlainDirector: {firstScene: A}}])");
    StepSeconds(1);
    const Ref<IOSSwitch> toggle = FindComponent<IOSSwitch>();
    // Lets the knob settle, then checks that the picture agrees with the state it returns: when
    // on, the knob is right of the centre and bgFront has shrunk to 0.
    const auto settledOn = [&] {
        StepSeconds(0.6f);
        EXPECT_EQ(toggle->handler->WorldBounds().center.x > 0, toggle->IsOn());
        EXPECT_EQ(toggle->bgFront->object->LocalScale().x, toggle->IsOn() ? 0 : 1);
        return toggle->IsOn();
    };
    TapAt(At(-0.6f, 0));
    EXPECT_TRUE(settledOn());
    // Lifted over the knob, which must not count as a tap as well.
    Swipe(At(0.6f, 0), At(-0.6f, 0), 60);
    EXPECT_FALSE(settledOn());
    toggle->InitWithOnState(true);
    EXPECT_GT(toggle->handler->WorldBounds().center.x, 0);
    EXPECT_TRUE(settledOn());
}

int recognised = 0;

TEST(InputPatterns, AStrokeMustEndOnACell) {
    Staged("InputManager: {}, InputPatternManager: {}");
    InputPatternManager::RegisterPattern("7412", [] { ++recognised; });
    // The first callback must stay, as one that took its place would set -9. Unregistering with a
    // callback that was not registered must not remove it either.
    InputPatternManager::RegisterPattern("7412", [] { recognised = -9; });
    InputPatternManager::UnRegisterPattern("7412", [] {});
    // A 3 by 3 grid on the 1080 by 1920 screen has cells of 360 by 640, numbered as on a number
    // pad. Both strokes go down from 7 through 4 to 1, then across to 2 at (540, 320). The first
    // ends there and counts; the second goes on to (720, 640), a corner where four cells meet, and
    // must not.
    for (const float endX : {540.f, 720.f}) {
        PressAt({180, 1600});
        SlideTo({180, 320}, 20);
        SlideTo({540, 320}, 10);
        SlideTo({endX, endX == 540 ? 320 : 640});
        LiftFinger();
    }
    EXPECT_EQ(recognised, 1);

    int escapes = 0;
    InputManager::onEscape.Subscribe(InputManager::instance, [&] { ++escapes; });
    // With the added 0.04, the second press comes 0.44 seconds after the first and counts, while
    // the third comes 0.34 seconds after the second and is dropped.
    for (const float pause : {0.4f, 0.3f, 0.f}) {
        Inject::KeyDown(Key::Escape);
        Inject::KeyUp(Key::Escape);
        StepSeconds(pause + 0.04f);
    }
    EXPECT_EQ(escapes, 2);
}

} // namespace
} // namespace dawdle
