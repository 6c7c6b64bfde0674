/*
 * Small animations for UI objects: pulsing, moving, spinning, button presses, a following shadow
 * and a fading tint. The pulse, the move and the button keep a handle to their tween, so a new
 * start can end the old one. The shine is a named routine and the fade a sequence with an id, and
 * those are how they are stopped.
 */
#include "ui/widgets/animators.h"

namespace dawdle {
namespace {

constexpr std::string_view kShineRoutine = "CoAnimateShine";

} // namespace

void AnimateScaleUpAndDown::OnCreate() {
    // Recorded only once, because on a later call the object may be in the middle of a pulse and
    // its scale no longer the resting one.
    if (!orgScale) orgScale = object->LocalScale();
}

void AnimateScaleUpAndDown::ScaleUpAndDown() {
    // Callers may start it before its object has ever been active.
    OnCreate();
    seq.Kill();
    // The killed sequence may have left the object at any size. Starting from the resting scale
    // keeps the rounds alike.
    object->SetLocalScale(*orgScale);
    seq = Tween::Sequence(this)
              .Append(Tween::Scale(object, upScale, duration))
              .Append(Tween::Scale(object, *orgScale, duration))
              .Loops(Tween::kForever);
}

void AnimateUpDown::UpDown() {
    seq.Kill();
    object->SetLocalPosition(orgPosition);
    // Both moves aim at points reckoned from `orgPosition`, not from where the object is, so
    // repeated rounds do not drift.
    seq = Tween::Sequence(this)
              .Append(Tween::LocalMove(object, orgPosition + offset, duration))
              .Append(Tween::LocalMove(object, orgPosition, duration))
              .AppendInterval(delay)
              .Loops(Tween::kForever, LoopKind::Yoyo);
}

Routine AnimateShine::CoAnimateShine() {
    while (true) co_await Tween::Spin(object, kForward, 90, animateSec).Easing(Ease::Linear);
}

void AnimateShine::OnEnable() {
    // The loop has no end of its own, so it is started under the name by which `OnDisable` stops
    // it. Each round is a quarter turn: with `animateSec` at 2 a full turn takes 8 seconds.
    StartRoutine(CoAnimateShine(), kShineRoutine);
}

void AnimateShine::OnDisable() {
    StopRoutine(kShineRoutine);
}

void ButtonTween::OnCreate() {
    TouchControl::OnCreate();
    // The resting scale that a release returns to, read before any press can change it.
    onUpScale = object->LocalScale();
}

void ButtonTween::OnEnable() {
    if (uiItem) {
        uiItem->onDown.Subscribe(this, [this] { ButtonDown(); });
        (useOnReleaseInsteadOfOnUp ? uiItem->onRelease : uiItem->onUp).Subscribe(this, [this] { ButtonUp(); });
    }
    // A button that was disabled while pressed comes back at its resting scale.
    tween.Kill();
    object->SetLocalScale(onUpScale);
}

void ButtonTween::OnDisable() {
    if (!uiItem) return;
    // Leaves all three events, so it does not matter which one `useOnReleaseInsteadOfOnUp` had
    // selected when the button was enabled.
    for (Event<>* event : {&uiItem->onDown, &uiItem->onUp, &uiItem->onRelease}) event->Unsubscribe(this);
}

void ButtonTween::ButtonDown() {
    object->SetLocalScale(onUpScale);
    TweenButton(onDownScale);
}

void ButtonTween::ButtonUp() {
    TweenButton(onUpScale);
}

void ButtonTween::TweenButton(Vec3 tweenTargetScale) {
    // Finishes the running tween first, so that two of them do not pull at the same scale. A
    // duration of zero or less then sets the target directly.
    tween.Complete();
    if (tweenDuration <= 0) return object->SetLocalScale(tweenTargetScale);
    tween = Tween::Scale(uiItem ? uiItem->object : object, tweenTargetScale, tweenDuration)
                .Easing(Ease::OutElastic, 1.2f, 0.15f)
                .Id(object->name);
}

void ShadowSprite::OnLateFrame() {
    // The offset is added to the parent's position alone, so turning or scaling the parent does
    // not change it. Without a parent the sprite stays where it is.
    if (parent) object->SetPosition(parent->Position() + offset);
}

void CommonAnimation::StartFadeInOutAnimation(Ref<Sprite> obj, float gapTime) {
    // Any earlier tint is replaced by white. The alpha goes from 1 to 0.3 and back, so a `gapTime`
    // of 0.5 makes a cycle of one second.
    obj->color = kWhite;
    Tween::Sequence(obj)
        .Append(Tween::Tint(obj, kWhite.WithAlpha(0.3f), gapTime))
        .Append(Tween::Tint(obj, kWhite, gapTime))
        .Loops(Tween::kForever)
        .Id(std::to_string(obj->InstanceId()));
}

void CommonAnimation::StopFadeInOutAnimation(Ref<Sprite> obj) {
    // Has to build the id exactly as the start does, since no handle is kept.
    Tween::KillById(std::to_string(obj->InstanceId()));
}

REGISTER_COMPONENT(AnimateScaleUpAndDown, upScale, duration, StartAnimation, StopAnimation);
REGISTER_COMPONENT(AnimateUpDown, offset, duration, delay, StartAnimation, StopAnimation);
REGISTER_COMPONENT(AnimateShine, animateSec);
REGISTER_DERIVED(ButtonTween, TouchControl, onDownScale, tweenDuration, useOnReleaseInsteadOfOnUp);
REGISTER_COMPONENT(ShadowSprite, parent, offset);

} // namespace dawdle
