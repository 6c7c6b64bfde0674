/*
 * Runs a sliding switch: touches set isPressed, OnFrame turns a drag into a wanted state, and
 * Switch flips the state and animates knob and colour. OnCreate has to measure the sprites first,
 * since the knob's sizes and places come from there. One routine resizes the knob, reading its
 * start, target and duration from fields that a press or release may change meanwhile. The move
 * tween also serves as a lock, as SetIsOn does nothing while it is alive.
 */
#include "ui/widgets/slide_switch.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "platform/runtime/debugger.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

constexpr float SCALE_UP_TWEEN_MULTIPLE = 8;
constexpr float ANIMATION_SEC = 0.15f;
constexpr float kFrontSeconds = 0.3f;
constexpr float kWidening = 1.2f;
constexpr float kDeadZone = 0.3f;
constexpr const char* kMoveId = "iOSSwitch";

} // namespace

void IOSSwitch::OnCreate() {
    TouchControl::OnCreate();
    const float knob = Scene::GetRenderBound(handler->object).size.x;
    const float back = Scene::GetRenderBound(bgBack->object).size.x;
    handlerPos = handler->object->LocalPosition();
    // Both are distances that KnobAt negates for the off side. A back of 4, a knob of 1 and an
    // offset of 0.1 give 1.8 here and 2.9 below.
    handlerWidePosX = back - 2 * knob - 2 * std::abs(handlerOffsetX);
    handlerSmallPosX = back - knob - handlerOffsetX;
    bgFront->object->SetActive(showOffScaleTween);
    handlerSmallSize = tweenStartingScale = tweenTargetScale = handler->Size();
    handlerWideSize = handlerSmallSize * Vec2(kWidening, 1);
}

std::vector<Ref<TouchItem>> IOSSwitch::Items() const {
    std::vector items{uiItem, handler ? handler->object->Get<TouchItem>() : nullptr};
    // Either item may be missing, and the callers use the list without checking for null.
    std::erase(items, nullptr);
    return items;
}

void IOSSwitch::OnEnable() {
    for (const Ref<TouchItem>& item : Items()) {
        item->onDown.Subscribe(this, [this] { ButtonDown(); });
        if (!canButtonBeHeldDown) continue;
        (useOnReleaseInsteadOfOnUp ? item->onRelease : item->onUp).Subscribe(this, [this] { ButtonUp(); });
    }
    // A resizing cut short by disabling would otherwise leave the knob partly widened.
    resizing.Stop();
    handler->size = handlerSmallSize;
}

void IOSSwitch::OnDisable() {
    for (const Ref<TouchItem>& item : Items()) {
        // Up and release are both dropped, because useOnReleaseInsteadOfOnUp may have changed
        // since OnEnable.
        for (Event<>* event : {&item->onDown, &item->onUp, &item->onRelease}) event->Unsubscribe(this);
    }
    // Left set, this would make OnFrame track a finished touch once the switch is enabled again.
    isPressed = false;
    startTouchPos.reset();
}

void IOSSwitch::OnFrame() {
    if (isPressed) TrackingTouchForSwitch();
}

void IOSSwitch::ChooseCamera() {
    if (useOnOverlay) {
        cam = Scene::TopOverlayCamera();
        Debugger::Assert(cam, "You don't have Overlay Camera.");
    } else if (Scene::IsPopupOpen()) {
        cam = Scene::PopupCamera();
    } else if (Scene::CurrentScene()) {
        cam = Scene::SceneCamera();
    }
}

void IOSSwitch::SetIsOn(bool on) {
    // A request during a move is dropped, not queued. A drag repeats its request each frame, so it
    // gets through when the move has ended.
    if (!tweener.IsAlive() && on != isOn) Switch();
}

void IOSSwitch::Switch() {
    isOn = !isOn;
    AnimateState();
}

void IOSSwitch::InitWithOnState(bool enable) {
    // A move still alive would make SetIsOn ignore the call below.
    tweener.Complete();
    // Storing the opposite makes SetIsOn see a difference, so knob and colour are set up even if
    // the state was already right.
    isOn = !enable;
    SetIsOn(enable);
    ShowFront(!enable);
    // Finishes the move that SetIsOn has just begun, which also seats the knob.
    Tween::CompleteById(kMoveId);
}

SWITCH_STATE IOSSwitch::GetSwitchState() {
    if (!cam) ChooseCamera();
    if (!cam) return SWITCH_STATE::NOTHING;
    const Vec3 pointer = cam->ScreenToWorld(Input::PointerPosition());
    // The start is taken on the first tracked frame of a touch and cleared by ButtonUp.
    if (!startTouchPos) startTouchPos = pointer;
    const float side = pointer.x - object->Position().x;
    // The finger must first travel more than 0.3; then its side of the centre decides, not its
    // direction. On a switch at x 2, a touch from 2.5 to 2.1 still means on, and at 1.9 it means
    // off.
    if (std::abs(pointer.x - startTouchPos->x) <= kDeadZone || side == 0) return SWITCH_STATE::NOTHING;
    // This touch is a drag now, and must not end as a tap on the knob.
    if (const auto knob = handler->object->Get<TouchItem>()) knob->messageTarget = {};
    return side > 0 ? SWITCH_STATE::ON : SWITCH_STATE::OFF;
}

void IOSSwitch::TrackingTouchForSwitch() {
    const SWITCH_STATE wanted = GetSwitchState();
    if (wanted != SWITCH_STATE::NOTHING) SetIsOn(wanted == SWITCH_STATE::ON);
}

void IOSSwitch::ButtonDown() {
    isPressed = true;
    _handlerScaleTweenSec = handlerScaleTweenSec;
    // ResizeKnob starts from the present size, so a press during the narrowing begins at the small
    // size again.
    handler->size = handlerSmallSize;
    ResizeKnob(handlerWideSize);
    ShowFront(false);
}

void IOSSwitch::ButtonUp() {
    isPressed = false;
    startTouchPos.reset();
    CenterCollider();
    // Undoes what GetSwitchState did to a drag, so that the next tap on the knob is reported
    // again.
    if (const auto knob = handler->object->Get<TouchItem>()) knob->messageTarget = object;
    // Narrowing takes eight times as long as widening: 0.4 seconds for the default 0.05.
    _handlerScaleTweenSec = handlerScaleTweenSec * SCALE_UP_TWEEN_MULTIPLE;
    ResizeKnob(handlerSmallSize);
    if (_handlerScaleTweenSec <= 0) SeatKnob();
    if (!isOn) ShowFront(true);
}

void IOSSwitch::AnimateState() {
    // Switch has already flipped isOn, so KnobAt gives the side to move to.
    tweener = Tween::LocalMove(handler->object, KnobAt(handlerWidePosX), handlerMovingTweenSec)
                  .Easing(Ease::InOutQuad)
                  .Id(kMoveId)
                  .OnStart(this, [this] { CenterCollider(); })
                  .OnComplete(this, [this] { SeatKnob(); });
    Tween::Tint(bgBack, isOn ? bgBackOnColor : bgBackOffColor, ANIMATION_SEC).Easing(Ease::InOutQuad);
    // A tap flips the state after its release, which left the front as the old state had it.
    if (!isPressed) ShowFront(!isOn);
}

void IOSSwitch::ShowFront(bool shown) {
    // Without the tween OnCreate has switched the front off, and it stays untouched.
    if (showOffScaleTween) Tween::Scale(bgFront->object, shown ? 1 : 0, kFrontSeconds);
}

void IOSSwitch::SeatKnob() {
    // The pivot goes to the knob's outer edge, so that edge stays in place while the width
    // shrinks. Position and collider depend on the pivot and must follow it.
    handler->pivot = Vec2(isOn ? 1 : 0, 0.5f);
    handler->object->SetLocalPosition(KnobAt(handlerSmallPosX));
    CenterCollider();
}

void IOSSwitch::CenterCollider() {
    if (const auto box = handler->object->Get<BoxCollider3D>()) box->center = handler->LocalBounds().center;
}

void IOSSwitch::ResizeKnob(Vec2 size) {
    if (_handlerScaleTweenSec <= 0) {
        handler->size = size;
        return;
    }
    tweenStartingScale = handler->size;
    tweenTargetScale = size;
    // A running routine is not restarted: it picks up the new start, target and duration on its
    // next step and keeps its elapsed time.
    if (!resizing.Running()) resizing = StartRoutine(CoResizeKnob());
}

Routine IOSSwitch::CoResizeKnob() {
    while (true) {
        for (float elapsed = 0; elapsed < _handlerScaleTweenSec; elapsed += Time::RealDelta()) {
            handler->size = Lerp(tweenStartingScale, tweenTargetScale, elapsed / _handlerScaleTweenSec);
            co_await NextFrame();
        }
        // The loop ends without reaching the full share, so the exact size is set here.
        handler->size = tweenTargetScale;
        if (canButtonBeHeldDown || tweenTargetScale == handlerSmallSize) co_return;
        // When the knob can't be held wide, a second pass leads from the wide size back to the
        // small one, and the check above then ends the routine.
        tweenStartingScale = std::exchange(tweenTargetScale, handlerSmallSize);
    }
}

REGISTER_DERIVED(IOSSwitch, TouchControl, canButtonBeHeldDown, useOnReleaseInsteadOfOnUp, bgFront, bgBack, handler,
                 bgBackOffColor, bgBackOnColor, showOffScaleTween, useOnOverlay, handlerMovingTweenSec, handlerOffsetX,
                 handlerScaleTweenSec, IsOn, SetIsOn, Switch, InitWithOnState);

} // namespace dawdle
