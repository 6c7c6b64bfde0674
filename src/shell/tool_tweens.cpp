// The toolkit's timed half: delays, tweens, paths and animator helpers.
#include "engine/animation/animator.h"
#include "shell/tool.h"

namespace dawdle {
namespace {

Tween Shaped(Tween tween, TweenMotion how) {
    return tween.Loops(how.loopTime, how.loopType).Easing(how.ease);
}

// Shared last step of the path tweens: both callbacks are tied to owner, not to the object that
// travels. Each path also moves the colour index behind getCurrDoPathColor on by one.
Tween Travel(Tween path, Ease ease, Lifetime owner, MyTool::WaypointAction onWaypoint, MyTool::Action onComplete) {
    MyTool::getCurrDoPathColor();
    return path.Easing(ease).OnWaypoint(owner, std::move(onWaypoint)).OnComplete(owner, std::move(onComplete));
}

/// Some clips are played twice over or cut short.
float PlayedShare(std::string_view clip) {
    if (clip == "kuaLan") return 2;
    // The shares are factors on a clip's full length, so a Pickup clip of 1.4 seconds counts as
    // one second.
    if (clip == "Pickup") return 1 / 1.4f;
    if (clip == "Throw" || clip == "LeftMove") return 0.5f;
    return 1;
}

} // namespace

Tween MyTool::DelayToDo(Action delayToDo, float delayTime, Lifetime owner) {
    return Delay(owner, delayTime, std::move(delayToDo));
}

Tween MyTool::DelayToDo_igNoreTimeScale(Action delayToDo, float delayTime, Lifetime owner) {
    return DelayToDo(std::move(delayToDo), delayTime, owner).RealTime();
}

// No object is moved here: the tween is a delay that runs onUpdate while it lasts, and onComplete
// is the delay's own action once tweenTime is over.
Tween MyTool::TweenUpdate(Action onUpdate, float tweenTime, Lifetime owner, Action onComplete) {
    return Delay(owner, tweenTime, std::move(onComplete)).OnUpdate(owner, std::move(onUpdate));
}

Tween MyTool::TweenFixedUpdate(Action onUpdate, float tweenTime, Lifetime owner, Action onComplete) {
    return TweenUpdate(std::move(onUpdate), tweenTime, owner, std::move(onComplete)).Clock(TweenClock::Physics);
}

// Built on TweenUpdate and not on TweenFixedUpdate: it sets RealTime and leaves the physics clock
// unselected.
Tween MyTool::TweenFixedUpdate_ignoreTimeScale(Action onUpdate, float tweenTime, Lifetime owner, Action onComplete) {
    return TweenUpdate(std::move(onUpdate), tweenTime, owner, std::move(onComplete)).RealTime();
}

// The moved object is also the owner of the callback, so no separate lifetime is asked for.
Tween MyTool::TweenWorldMove(Ref<Object> obj, Vec3 to, float seconds, Action onComplete, TweenMotion how) {
    return Shaped(Tween::Move(obj, to, seconds), how).OnComplete(obj, std::move(onComplete));
}

Tween MyTool::TweenLocalMove(Ref<Object> obj, Vec3 to, float seconds, Action onComplete, TweenMotion how) {
    return Shaped(Tween::LocalMove(obj, to, seconds), how).OnComplete(obj, std::move(onComplete));
}

Tween MyTool::TweenLocalMoveX(Ref<Object> obj, float x, float seconds, Action onComplete, TweenMotion how) {
    return Shaped(Tween::LocalMoveX(obj, x, seconds), how).OnComplete(obj, std::move(onComplete));
}

Tween MyTool::TweenLocalMoveY(Ref<Object> obj, float y, float seconds, TweenMotion how) {
    return Shaped(Tween::LocalMoveY(obj, y, seconds), how);
}

Tween MyTool::TweenLocalRota(Ref<Object> obj, Vec3 degrees, float seconds, TweenMotion how) {
    return Shaped(Tween::LocalRotate(obj, degrees, seconds), how);
}

Tween MyTool::TweenWorldRota(Ref<Object> obj, Vec3 degrees, float seconds, TweenMotion how) {
    return Shaped(Tween::Rotate(obj, degrees, seconds), how);
}

Tween MyTool::TweenLocalScale(Ref<Object> obj, Vec3 to, float seconds, Action onComplete, TweenMotion how) {
    return Shaped(Tween::Scale(obj, to, seconds), how).OnComplete(obj, std::move(onComplete));
}

// The move and the turn share seconds and how, so they run side by side. Only the turn carries
// onComplete, which keeps it from being run once for each half; the move gets an empty action and
// is tied to owner on its own.
std::array<Tween, 2> MyTool::TweenWalkMove_World(Ref<Object> obj, Vec3 to, Vec3 degrees, float seconds, Lifetime owner,
                                                 Action onComplete, TweenMotion how) {
    return {TweenWorldMove(obj, to, seconds, {}, how).OwnedBy(owner),
            TweenWorldRota(obj, degrees, seconds, how).OnComplete(owner, std::move(onComplete))};
}

std::array<Tween, 2> MyTool::TweenWalkMove_Local(Ref<Object> obj, Vec3 to, Vec3 degrees, float seconds, Lifetime owner,
                                                 TweenMotion how) {
    return {TweenLocalMove(obj, to, seconds, {}, how).OwnedBy(owner),
            TweenLocalRota(obj, degrees, seconds, how).OwnedBy(owner)};
}

// The tween's own completion is left empty, and the end is told from the waypoint callback
// instead. At the last waypoint the caller first gets onWaypointChange, then the tween is paused
// and the object levelled, and onComplete runs last, so it finds the object already upright.
Tween MyTool::DoWorldPathNotNormal(Ref<Object> obj, Waypoints path, float seconds, Ease ease, Lifetime owner,
                                   WaypointAction onWaypointChange, Action onComplete) {
    // Read before the path is moved into the tween, since the size can't be relied on afterwards.
    // Four waypoints give 3, the index that ends the walk.
    const int lastIndex = static_cast<int>(path.size()) - 1;
    const Tween tween = Tween::Path(obj, std::move(path), seconds, PathKind::Smooth, PathFacing::Level);
    const auto onWaypoint = [=](int index) {
        if (onWaypointChange) onWaypointChange(index);
        if (index != lastIndex) return;
        tween.Pause();
        // Only the heading is kept: angles of (10, 90, 5) become (0, 90, 0). The pause comes first
        // so that the tween does not turn the object again after this.
        obj->SetLocalEuler({0, obj->LocalEuler().y, 0});
        if (onComplete) onComplete();
    };
    return Travel(tween, ease, owner, onWaypoint, {});
}

// Unlike DoWorldPathNotNormal, the path is not paused at its last waypoint: onComplete is the
// tween's own completion, and the rotation is left as the path set it.
Tween MyTool::DoWorldPathNormal(Ref<Object> obj, Waypoints path, float seconds, Ease ease, Lifetime owner,
                                WaypointAction onWaypointChange, Action onComplete) {
    return Travel(Tween::Path(obj, path, seconds, PathKind::Smooth, PathFacing::Ahead), ease, owner, onWaypointChange,
                  onComplete);
}

Tween MyTool::DoLocalPathNormal(Ref<Object> obj, Waypoints path, float seconds, Ease ease, Lifetime owner,
                                WaypointAction onWaypointChange, Action onComplete) {
    return Travel(Tween::LocalPath(obj, path, seconds, PathKind::Smooth, PathFacing::Ahead), ease, owner,
                  onWaypointChange, onComplete);
}

// Differs from DoLocalPathNormal only in facing Flat instead of Ahead.
Tween MyTool::DoLocalPathNormal_UI(Ref<Object> obj, Waypoints path, float seconds, Ease ease, Lifetime owner,
                                   WaypointAction onWaypointChange, Action onComplete) {
    return Travel(Tween::LocalPath(obj, path, seconds, PathKind::Smooth, PathFacing::Flat), ease, owner,
                  onWaypointChange, onComplete);
}

Tween MyTool::DoWorldPathNormal_UI(Ref<Object> obj, Waypoints path, float seconds, Ease ease, Lifetime owner,
                                   WaypointAction onWaypointChange, Action onComplete) {
    return Travel(Tween::Path(obj, path, seconds, PathKind::Smooth, PathFacing::Flat), ease, owner, onWaypointChange,
                  onComplete);
}

// Hands out the seven colours in turn and starts over, so the eighth call gives red again. The
// index is shared by all callers, and path tweens advance it too, so two calls in a row from one
// place need not give neighbouring colours.
Color MyTool::getCurrDoPathColor() {
    constexpr std::array kColors{Color{1, 0, 0},          Color{1, 1, 0}, Color{0, 0, 1}, Color{0, 1, 0},
                                 Color{0.5f, 0.5f, 0.5f}, kBlack,         kWhite};
    static std::size_t curColorIndex = 0;
    return kColors[curColorIndex++ % kColors.size()];
}

void MyTool::PlayAni(Ref<Animator> animator, const std::string& clipName, float speedBei) {
    if (!animator) return;
    // The factor reaches only three tenths of the speed: 1 gives 1, 2 gives 1.3 and 0 still gives
    // 0.7.
    animator->speed = 0.7f + 0.3f * speedBei;
    animator->Play(clipName);
}

// Gives the seconds a clip takes at the animator's present speed, so the speed must be set before
// this is called. A Throw clip of 2 seconds at speed 1.3 gives 2 * 0.5 / 1.3, about 0.77. A name
// without a clip gives 0.
float MyTool::GetAnimatorClipLength(Ref<Animator> animator, const std::string& name) {
    const auto length = animator->LengthOf(name);
    return length ? *length * PlayedShare(name) / animator->speed : 0;
}

Tween MyTool::SetAnimatorPlayClipOnce(Ref<Animator> animator, const std::string& clipName, Action onClipPlayFinish,
                                      float speedBei) {
    // Must come before the length is asked for, because it sets the speed that the length is
    // divided by; the other way round the delay would follow the speed of the clip before.
    PlayAni(animator, clipName, speedBei);
    return Delay(animator, GetAnimatorClipLength(animator, clipName), std::move(onClipPlayFinish));
}

void MyTool::SetAnimatorPlayClip_1_L(Ref<Animator> animator, const std::string& first, const std::string& second,
                                     float firstSpeed, float secondSpeed) {
    // The callback runs after this call has returned, so it captures copies of the names, not the
    // references. The second clip starts when the played share of the first is over, which for a
    // clip cut short is before its full length.
    SetAnimatorPlayClipOnce(animator, first, [=] { PlayAni(animator, second, secondSpeed); }, firstSpeed);
}

// Returns the hash of the state's name, narrowed to an int and written as decimal digits, not the
// name itself. Compare it only with text made in the same way in the same program, as std::hash
// promises no fixed values.
std::string MyTool::getAnimatorCurrPlayingAniName(Ref<Animator> animator) {
    return std::to_string(static_cast<int>(std::hash<std::string>{}(animator->State())));
}

} // namespace dawdle
