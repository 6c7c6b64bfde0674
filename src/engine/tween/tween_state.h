#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace dawdle {

/// What a `Tween` handle points to: the clock, loops and callbacks. Subclasses say what changes.
class TweenState {
public:
    /// Frames do not add up exactly, and a tween should not last one longer for that.
    static constexpr double kTimeSlack = 1e-5;

    TweenState(Lifetime target, float seconds, Ease ease = Ease::Linear)
        : target(target), duration(std::max(seconds, 0.f)), ease(ease) {}
    virtual ~TweenState() = default;

    bool Alive() const;
    bool Endless() const { return loops < 0; }
    /// Seconds from the first loop's start to the last one's end.
    double Length() const { return duration * loops; }

    /// Plays on to `seconds` after the delay, with callbacks.
    void PlayTo(double seconds);
    /// Goes back without callbacks, as a looping sequence makes its parts do.
    void RewindTo(double seconds);
    /// Shows the given value at once and heads for the present one.
    virtual void Reverse() {}

    Lifetime target;
    std::vector<Lifetime> owners;
    double duration;
    double delay = 0;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    TweenClock clock = TweenClock::Game;
    std::optional<TweenId> id;
    Ease ease;
    float strength = kDefaultOvershoot;
    float periodSeconds = 0;
    std::optional<Curve> curve;
    bool relative = false;
    Tween::Action onStart, onUpdate, onLoop, onComplete;
    std::function<void(int)> onWaypoint;

    int startedInFrame = 0; ///< made, not first played
    double waited = 0;      ///< of the delay
    double position = 0;
    int outerLaps = 0; ///< finished loops of the incremental sequences around it
    bool started = false, finished = false, paused = false, killed = false;
    TweenState* sequence = nullptr; ///< the one that holds and plays it

protected:
    /// One moment of a tween.
    struct Moment {
        float progress = 0; ///< eased: 0 at the start, 1 at the goal
        double seconds = 0; ///< the same as a time within the loop
        int laps = 0;       ///< how many times the whole change has been added already
        bool silent = false;
    };

    /// Reads the starting value.
    virtual void Begin() {}
    virtual void Show(const Moment&) {}
    /// Goes back to the start between two loops.
    virtual void Restart(int /*laps*/) {}

private:
    void ShowAt(double secondsInLoop, bool silent);
    int Laps() const { return outerLaps + (loopKind == LoopKind::Incremental ? loop : 0); }
    /// False when the callback has ended the tween.
    bool Call(Tween::Action action);

    int loop = 0;
};

/// Changes up to four numbers through a getter and a setter.
class ValueTween : public TweenState {
public:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;

    ValueTween(Lifetime target, Getter get, Setter set, TweenValue goal, float seconds)
        : TweenState(target, seconds, Ease::OutQuad), get(std::move(get)), set(std::move(set)), goal(goal) {}

    void Reverse() override;

    bool shortestTurn = false;         ///< the numbers are angles
    std::function<Vec3(float)> detour; ///< added on the way, by progress

private:
    void Begin() override;
    void Show(const Moment& moment) override;

    Getter get;
    Setter set;
    TweenValue goal, from{0}, to{0};
    bool measured = false;
};

/// Plays other tweens on one timeline.
class SequenceTween : public TweenState {
public:
    explicit SequenceTween(Lifetime owner) : TweenState(owner, 0) {}
    ~SequenceTween() override;

    void Insert(double atSeconds, std::shared_ptr<TweenState> part);

    double lastAppendedAt = 0;

private:
    struct Part {
        double start = 0;
        std::shared_ptr<TweenState> tween;
    };

    void Show(const Moment& moment) override;
    void Restart(int laps) override;
    void RewindParts(double seconds);

    std::vector<Part> parts; ///< by start
    double shownAt = 0;
};

} // namespace dawdle
