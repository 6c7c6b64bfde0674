#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_value.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace dawdle {

class TweenState;

/// How a tween goes round again: from its start, back and forth, or onward from its end.
enum class LoopKind { Restart, Yoyo, Incremental };
/// What a tween counts: scaled time each frame, unscaled time each frame, or physics steps.
enum class TweenClock { Game, Real, Physics };
/// Which way a rotation tween turns: never more than half a turn, or by the plain difference of the angles.
enum class TurnKind { Shortest, Full };
/// How a path joins its waypoints: with straight lines or a Catmull-Rom curve.
enum class PathKind { Straight, Smooth };
/// How an object turns on a path: not at all, z ahead, z ahead about the vertical only, or x ahead in the xy plane.
enum class PathFacing { None, Ahead, Level, Flat };
/// A label shared by tweens that are stopped together.
using TweenId = std::variant<int, std::string>;

/// A copyable handle to a value changing over time; see docs/tweens.md.
///
/// A tween starts by itself at the next tween update and ends when it completes, is killed, or loses its
/// target or any of its owners. Every call on an empty or ended handle is harmless.
class Tween {
public:
    using Action = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;

    // Objects. Positions and angles are in the world unless the name says local.
    static Tween Move(Ref<Object> object, Vec3 to, float seconds);
    static Tween MoveX(Ref<Object> object, float to, float seconds);
    static Tween MoveY(Ref<Object> object, float to, float seconds);
    static Tween MoveZ(Ref<Object> object, float to, float seconds);
    static Tween LocalMove(Ref<Object> object, Vec3 to, float seconds);
    static Tween LocalMoveX(Ref<Object> object, float to, float seconds);
    static Tween LocalMoveY(Ref<Object> object, float to, float seconds);
    static Tween LocalMoveZ(Ref<Object> object, float to, float seconds);
    static Tween Scale(Ref<Object> object, Vec3 to, float seconds);
    static Tween Scale(Ref<Object> object, float to, float seconds);
    static Tween ScaleX(Ref<Object> object, float to, float seconds);
    static Tween ScaleY(Ref<Object> object, float to, float seconds);
    static Tween ScaleZ(Ref<Object> object, float to, float seconds);
    static Tween Rotate(Ref<Object> object, Vec3 degrees, float seconds, TurnKind turn = TurnKind::Shortest);
    static Tween RotateX(Ref<Object> object, float degrees, float seconds, TurnKind turn = TurnKind::Shortest);
    static Tween RotateY(Ref<Object> object, float degrees, float seconds, TurnKind turn = TurnKind::Shortest);
    static Tween RotateZ(Ref<Object> object, float degrees, float seconds, TurnKind turn = TurnKind::Shortest);
    static Tween LocalRotate(Ref<Object> object, Vec3 degrees, float seconds, TurnKind turn = TurnKind::Shortest);
    static Tween LocalRotateX(Ref<Object> object, float degrees, float seconds, TurnKind turn = TurnKind::Shortest);
    static Tween LocalRotateY(Ref<Object> object, float degrees, float seconds, TurnKind turn = TurnKind::Shortest);
    static Tween LocalRotateZ(Ref<Object> object, float degrees, float seconds, TurnKind turn = TurnKind::Shortest);
    /// Turns the object by `degrees` about one of its own axes.
    static Tween Spin(Ref<Object> object, Vec3 axis, float degrees, float seconds);

    /// Moves in `hops` arcs that rise `height` above the straight line.
    static Tween Jump(Ref<Object> object, Vec3 to, float height, int hops, float seconds);
    static Tween LocalJump(Ref<Object> object, Vec3 to, float height, int hops, float seconds);

    /// Swings a local value out by `by` and lets it settle where it was, in `rate` swings a second.
    /// `rebound` (0 to 1) is how far it passes to the other side.
    static Tween PunchPosition(Ref<Object> object, Vec3 by, float seconds, int rate = 10, float rebound = 1);
    static Tween PunchScale(Ref<Object> object, Vec3 by, float seconds, int rate = 10, float rebound = 1);
    static Tween PunchRotation(Ref<Object> object, Vec3 by, float seconds, int rate = 10, float rebound = 1);
    /// Jolts a local value at random, by up to `strength` on each axis and ever less, back to where it was.
    static Tween ShakePosition(Ref<Object> object, Vec3 strength, float seconds, int rate = 10);
    static Tween ShakeScale(Ref<Object> object, Vec3 strength, float seconds, int rate = 10);
    static Tween ShakeRotation(Ref<Object> object, Vec3 strength, float seconds, int rate = 10);

    /// Moves at an even speed from where the object is through `waypoints`.
    static Tween Path(Ref<Object> object, std::vector<Vec3> waypoints, float seconds,
                      PathKind kind = PathKind::Straight, PathFacing facing = PathFacing::None);
    static Tween LocalPath(Ref<Object> object, std::vector<Vec3> waypoints, float seconds,
                           PathKind kind = PathKind::Straight, PathFacing facing = PathFacing::None);

    // Any number, vector or colour.

    /// Tweens a field that lives inside `target`: `Tween::Field(source, source->volume, 0, 2)`.
    template <class T>
    static Tween Field(Lifetime target, T& field, std::type_identity_t<T> to, float seconds) {
        return To(target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
    }
    /// Tweens through a getter and a setter, which are only called while `target` lives.
    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
    static Tween To(Lifetime target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
        return Numbers(
            target, [get] { return ToTweenValue(get()); },
            [set](const TweenValue& value) mutable { set(FromTweenValue<T>(value)); }, ToTweenValue(to), seconds);
    }
    /// Hands `set` each value on the way from `from` to `to`.
    template <class T, class Set>
    static Tween Between(Lifetime target, T from, std::type_identity_t<T> to, float seconds, Set set) {
        return To(target, [from] { return from; }, std::move(set), to, seconds);
    }
    /// Tweens the `color` of a sprite, image or text.
    template <class Target>
    static Tween Tint(const Target& target, Color to, float seconds) {
        return Field(target, target->color, to, seconds);
    }
    /// Tweens the target's `alpha`, or else the alpha of its `color`.
    template <class Target>
    static Tween Fade(const Target& target, float to, float seconds) {
        if constexpr (requires { target->alpha = to; })
            return Field(target, target->alpha, to, seconds);
        else
            return Field(target, target->color.a, to, seconds);
    }
    /// Tweens an image's `fillAmount`.
    template <class Target>
    static Tween Fill(const Target& image, float to, float seconds) {
        return Field(image, image->fillAmount, to, seconds);
    }
    /// Tweens a sound source's `volume`.
    template <class Target>
    static Tween Volume(const Target& source, float to, float seconds) {
        return Field(source, source->volume, to, seconds);
    }
    /// Tweens a UI rectangle's anchored position.
    template <class Target>
    static Tween AnchorMove(const Target& rect, Vec2 to, float seconds) {
        return To(
            rect, [rect] { return rect->AnchoredPosition(); }, [rect](Vec2 at) { rect->SetAnchoredPosition(at); }, to,
            seconds);
    }
    template <class Target>
    static Tween AnchorMoveX(const Target& rect, float to, float seconds) {
        const auto set = [rect](float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); };
        return To(rect, [rect] { return rect->AnchoredPosition().x; }, set, to, seconds);
    }
    template <class Target>
    static Tween AnchorMoveY(const Target& rect, float to, float seconds) {
        const auto set = [rect](float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); };
        return To(rect, [rect] { return rect->AnchoredPosition().y; }, set, to, seconds);
    }

    /// A tween that changes nothing: a clock for callbacks.
    static Tween Timer(Lifetime owner, float seconds);

    // Sequences. A tween put into one runs on the sequence's clock and is stopped through the sequence.

    static Tween Sequence(Lifetime owner);
    /// Plays `part` after everything so far.
    Tween Append(Tween part) const;
    /// Plays `part` together with the one appended last.
    Tween Join(Tween part) const;
    Tween Insert(float atSeconds, Tween part) const;
    Tween AppendInterval(float seconds) const;
    /// The action belongs to the sequence's owner.
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float atSeconds, Action action) const;

    // Options, to be chained straight after making the tween (and before putting it into a sequence).

    /// Out-quad unless set, but linear for sequences, jumps, punches and shakes.
    /// `periodSeconds` is the length of one elastic swing.
    Tween Easing(Ease ease, float strength = kDefaultOvershoot, float periodSeconds = 0) const;
    /// The curve is stretched so that its last key falls on the tween's end.
    Tween Easing(Curve curve) const;
    /// Waits once, before the first loop.
    Tween After(float seconds) const;
    /// Jumps to the given value at once and tweens back to the present one.
    Tween From() const;
    /// Takes the given value as an offset from the start. Call it before From().
    Tween Relative() const;
    /// Plays `count` times in all, or kForever; each way of a yoyo counts as one.
    Tween Loops(int count, LoopKind kind = LoopKind::Restart) const;
    Tween Clock(TweenClock clock) const;
    Tween RealTime() const { return Clock(TweenClock::Real); }
    Tween Id(TweenId id) const;
    /// Ends the tween when `owner` dies, as well as when its target does.
    Tween OwnedBy(Lifetime owner) const;

    // Callbacks. Each names the owner of what it captures, which then owns the tween as by OwnedBy().
    // Setting one again replaces it; an empty action is allowed.

    Tween OnStart(Lifetime owner, Action action) const;
    Tween OnUpdate(Lifetime owner, Action action) const;
    /// Runs at the end of every loop.
    Tween OnLoop(Lifetime owner, Action action) const;
    Tween OnComplete(Lifetime owner, Action action) const;
    /// Runs as a path passes each point: 0 is where it began, 1 the first waypoint given.
    Tween OnWaypoint(Lifetime owner, std::function<void(int)> action) const;

    // Control.

    /// Whether it has yet to end; a paused tween is alive.
    bool IsAlive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsAlive(); }
    /// Seconds played, over all loops and without the delay.
    float Elapsed() const;
    /// Seconds in one loop.
    float Duration() const;

    void Pause() const;
    void Resume() const;
    /// Ends it where it stands, with no callback.
    void Kill() const;
    /// Jumps to the end and runs the callbacks on the way. An endless loop is left running.
    void Complete() const;

    /// These act on the tweens whose target (the first argument they were made with) is `target`.
    static void KillOf(Lifetime target);
    static void CompleteOf(Lifetime target);
    static void PauseOf(Lifetime target);
    static void ResumeOf(Lifetime target);
    static bool AnyOf(Lifetime target);

    static void KillById(const TweenId& id);
    static void CompleteById(const TweenId& id);
    static void PauseById(const TweenId& id);
    static void ResumeById(const TweenId& id);

    static void KillAll();
    static void CompleteAll();
    /// How many tweens, sequences and delays are alive.
    static std::size_t LiveCount();

    /// Lets a routine wait until the tween has ended, by completing or otherwise.
    auto operator co_await() const {
        return WaitUntil([tween = *this] { return !tween.IsAlive(); });
    }

    bool operator==(const Tween& other) const {
        return !state.owner_before(other.state) && !other.state.owner_before(state);
    }

    /// For the tween module: starts running `state`.
    static Tween Start(std::shared_ptr<TweenState> state);

private:
    static Tween Numbers(Lifetime target, std::function<TweenValue()> get, std::function<void(const TweenValue&)> set,
                         TweenValue to, float seconds);
    Tween InsertAt(double seconds, const Tween& part) const;
    /// Hands `change` the state, if it is alive.
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

/// Runs `action` after `seconds` of game time (chain RealTime() for unscaled), unless `owner` dies first.
Tween Delay(Lifetime owner, float seconds, Tween::Action action);

} // namespace dawdle
