/*
 * Moves or scales a popup's panel in and out, and separately wobbles single objects. The show and
 * hide routines both go through `Play`, which has the subclass build a sequence on top of
 * `Restart`, awaits it, and then allows the completion a few frames more. Panels return to the
 * place noted in `OnCreate`. `PuddingAnimation` stands apart, with its own routine and tweens on
 * its object.
 */
#include "ui/scene/popup_animation.h"

#include "engine/core/random.h"
#include "platform/runtime/task_manager.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

constexpr float kElasticAmplitude = 0.8f;
/// How far from its place the panel may be, as a share of the screen's diagonal, and still count as there.
constexpr float kArrivalShare = 0.1f;
// Serves both as the delay in `CheckArrival` and as the wait in `Play`. Were the wait shorter than
// the delay, a popup would count as shown before its completion had run.
constexpr int kLateFrames = 2;

} // namespace

void PopupAnimationBase::OnCreate() {
    screenSize = GetScreenSize();
    // Must be read before any animation moves the panel, since each show ends here.
    originalPos = target->LocalPosition();
}

Vec2 PopupAnimationBase::GetScreenSize() const {
    return Scene::GetCameraSizeInWorldSpace(cam);
}

Routine PopupAnimationBase::CoShowAnimation() {
    return Play(&PopupAnimationBase::AnimateShow);
}

Routine PopupAnimationBase::CoHideAnimation() {
    return Play(&PopupAnimationBase::AnimateClose);
}

Routine PopupAnimationBase::Play(void (PopupAnimationBase::*animate)(Tween::Action)) {
    // Shared, because a delayed completion may still hold the flag after this routine has ended.
    const auto done = std::make_shared<bool>(false);
    (this->*animate)([done] { *done = true; });
    // Awaits a copy of the handle, as `Restart` may assign the member another sequence meanwhile.
    co_await Tween(sequence);
    // The completion may come late, but that of a killed sequence never does.
    for (int frame = 0; frame < kLateFrames && !*done; ++frame) co_await NextFrame();
}

Tween PopupAnimationBase::Restart() {
    // A close that interrupts a show kills it here, so two sequences do not pull at the same
    // panel. The killed one's callback is not run.
    Tween::KillById(InstanceId());
    sequence = Tween::Sequence(this).Id(InstanceId());
    return sequence;
}

void PopupAnimationBase::CheckArrival(const Tween::Action& onComplete) {
    if (!onComplete) return;
    // On a screen of 6 by 8 the diagonal is 10, so up to 1 unit off counts as arrived. Beyond that
    // the completion is only put off; the distance is not measured again.
    if (Distance(target->LocalPosition(), originalPos) <= kArrivalShare * Length(screenSize)) return onComplete();
    Log::Info("FIXME : PopupAnimation Wait 2 frame");
    TaskManager::DoNextFrame(onComplete, kLateFrames);
}

Vec3 PopupAnimation::GetRandomDestination() const {
    const int index = RandomIndex(directions);
    // The first two entries of `directions` must be the vertical ones: index 1 is scaled by the
    // height, index 2 by the width.
    return directions.at(index) * (index < 2 ? screenSize.y : screenSize.x);
}

Vec3 PopupAnimation::OffScreen(DIRECTION direction) const {
    switch (direction) {
        case DIRECTION::UP:
            return kUp * screenSize.y;
        case DIRECTION::DOWN:
            return kDown * screenSize.y;
        case DIRECTION::LEFT:
            return kLeft * screenSize.x;
        case DIRECTION::RIGHT:
            return kRight * screenSize.x;
        default:
            return GetRandomDestination();
    }
}

void PopupAnimation::AnimateShow(Tween::Action onComplete) {
    if (bg) bg->SetActive(true);
    const Tween steps = Restart();
    // The tween below uses `From` and ends where the panel stands now, so a panel left aside by a
    // close has to be put back first.
    target->SetLocalPosition(originalPos);
    if (showDirection != DIRECTION::NONE) {
        // The direction is that of the movement, so the start lies opposite: UP on a screen 8 high
        // starts at y = -8 and rises. A random destination serves as the start as it is.
        const Vec3 start = showDirection == DIRECTION::RANDOM ? GetRandomDestination() : -OffScreen(showDirection);
        steps.Append(Tween::LocalMove(target, start, showDuration)
                         .From()
                         .Easing(showEase, kElasticAmplitude, AdjustedShowTime()));
    }
    // Appended even when there is no movement, so that the completion still comes.
    steps.AppendCallback([this, onComplete] { CheckArrival(onComplete); });
}

void PopupAnimation::AnimateClose(Tween::Action onComplete) {
    if (bg) bg->SetActive(false);
    const Tween steps = Restart();
    if (closeDirection != DIRECTION::NONE) {
        steps.Append(Tween::LocalMove(target, OffScreen(closeDirection), closeDuration)
                         .Easing(closeEase, kElasticAmplitude, AdjustedCloseTime()));
    }
    if (onComplete) steps.AppendCallback(std::move(onComplete));
}

void CustomPopupAnimation::OnCreate() {
    PopupAnimationBase::OnCreate();
    originalScale = target->LocalScale();
    if (bg) originalBGColor = bg->color;
}

void CustomPopupAnimation::AnimateShow(Tween::Action onComplete) {
    const Tween steps = Restart();
    // Keeps the panel unseen while the background fades in; the first callback of the sequence
    // switches it on again.
    target->SetActive(false);
    target->SetLocalPosition(originalPos);
    if (bg) {
        bg->object->SetActive(true);
        bg->color = originalBGColor.WithAlpha(0);
        // Runs beside the sequence; only the interval below makes the panel wait for it.
        Tween::Tint(bg, originalBGColor, bgAniTime);
        if (isWaitBgAni) steps.AppendInterval(bgAniTime);
    }
    const auto scaleTo = [&](float share, float seconds) {
        return Tween::Scale(target, originalScale * Vec3(share, share, 1), seconds);
    };
    // The panel swells, dips and settles in 0.12 + 0.08 + 0.05 = 0.25 seconds. An original scale
    // of 2 goes through 2.04 and 1.98 back to 2, while z is left alone.
    steps.AppendCallback([this] { target->SetActive(true); })
        .Append(scaleTo(1.02f, 0.12f).Easing(Ease::OutQuart))
        .Append(scaleTo(0.99f, 0.08f).Easing(Ease::OutQuart))
        .Append(scaleTo(1, 0.05f))
        .AppendCallback([this, onComplete] { CheckArrival(onComplete); });
}

void CustomPopupAnimation::AnimateClose(Tween::Action onComplete) {
    const Tween steps = Restart();
    // Closing has no movement: the sequence holds just the completion.
    if (onComplete) steps.AppendCallback(std::move(onComplete));
}

void PuddingAnimation::Do(Ref<Object> target) {
    const Ref<PuddingAnimation> pudding = target->GetOrAdd<PuddingAnimation>();
    // Restarts the wobble on an object that is already active; an inactive one gets its wobble
    // when it is enabled.
    if (target->ActiveInHierarchy()) pudding->OnEnable();
}

void PuddingAnimation::OnEnable() {
    StopAllRoutines();
    StartRoutine(Wobble());
}

void PuddingAnimation::Reset() {
    // The routine is stopped before the tweens are killed, or it could still start the y tween
    // after its delay.
    StopAllRoutines();
    Tween::KillOf(object);
    object->SetLocalScale(originalScale);
}

void PuddingAnimation::TweenScaleToOriginal() {
    Tween::Scale(object, originalScale, duration / 2);
}

Routine PuddingAnimation::Wobble() {
    // Played once, each axis only goes out to its target, and the end of the y tween brings both
    // back. With a duration of 0.4 and a delay of 0.1, x arrives at 0.2, y at 0.3, and the return
    // ends at 0.5 seconds. Endless loops do not complete, so they swing until `Reset` or a
    // restart.
    const int loops = playOnce ? 1 : Tween::kForever;
    Tween::KillOf(object);
    Tween::ScaleX(object, targetScale.x, duration / 2).Easing(ease).Loops(loops, LoopKind::Yoyo);
    co_await Seconds(yDelay);
    Tween::ScaleY(object, targetScale.y, duration / 2)
        .Easing(ease)
        .Loops(loops, LoopKind::Yoyo)
        .OnComplete(this, [this] { TweenScaleToOriginal(); });
}

REGISTER_COMPONENT(PopupAnimation, cam, target, bg, showDirection, closeDirection, showDuration, closeDuration,
                   showEase, closeEase, directions);
REGISTER_COMPONENT(CustomPopupAnimation, cam, target, bg, isWaitBgAni, bgAniTime);
REGISTER_COMPONENT(PuddingAnimation, targetScale, duration, playOnce, yDelay, ease, Reset);

} // namespace dawdle
