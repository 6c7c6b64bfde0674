/*
 * Keeps the list of running tweens, steps them on their clocks and implements the Tween handle.
 * The list shares ownership of the states while handles hold weak pointers, so a handle never
 * keeps a tween going. Options and controls reach the state through With(), which does nothing
 * once the tween has ended. Ending a tween only marks it, and the list is cleared of ended ones at
 * the end of the frame. Tweens inside a sequence are skipped here and leave the list too.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/census.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace dawdle {
namespace {

using StatePointer = std::shared_ptr<TweenState>;

/// Oldest first, so that of two tweens on one value the later wins.
std::vector<StatePointer> running;

bool RunsByItself(const StatePointer& tween) {
    return !tween->sequence && tween->Alive();
}

/// A setter that throws would do so in every frame, so it ends its tween.
void Play(TweenState& tween, double seconds) {
    try {
        tween.PlayTo(seconds);
    } catch (const std::exception& error) {
        tween.killed = true;
        LogException(nullptr, error);
    }
}

void Advance(TweenState& tween, double seconds) {
    // With game time stopped nothing moves, but a tween of no length still goes through, so a
    // Delay of 0 seconds completes even then.
    if (seconds <= 0 && tween.duration > 0) return;
    // Splits the step between the delay and the play. With a delay of 0.5, 0.4 already waited and
    // a step of 0.25, 0.1 goes to waiting and 0.15 is played. The slack below forgives a sum of
    // steps that falls just short of the delay.
    const double wait = std::min(seconds, tween.delay - tween.waited);
    tween.waited += wait;
    if (tween.waited + TweenState::kTimeSlack >= tween.delay) Play(tween, tween.position + seconds - wait);
}

void Finish(TweenState& tween) {
    // Goes straight to the end, whatever is left of the delay. An endless tween has no end to jump
    // to, and a part is left to its sequence.
    if (!tween.Endless() && !tween.sequence) Play(tween, tween.Length());
}

/// Leaves out the tweens that `visit` makes.
template <class Visit>
void ForEachRunning(Visit visit) {
    // A visit may start tweens and so reallocate the list, hence the index instead of iterators,
    // the count taken beforehand and the copied pointer. A tween killed by an earlier visit is
    // skipped when its turn comes. Nothing may shrink the list during the walk, which is why ended
    // tweens wait for DropEnded().
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (const StatePointer tween = running[i]; RunsByItself(tween)) visit(*tween);
    }
}

template <class Visit>
void ForEachOf(Lifetime target, Visit visit) {
    // Compares the target only; other owners do not count.
    ForEachRunning([&](TweenState& tween) {
        if (tween.target == target) visit(tween);
    });
}

template <class Visit>
void ForEachWithId(const TweenId& id, Visit visit) {
    ForEachRunning([&](TweenState& tween) {
        if (tween.id == id) visit(tween);
    });
}

void MarkKilled(TweenState& tween) {
    tween.killed = true;
}
void MarkPaused(TweenState& tween) {
    tween.paused = true;
}
void MarkResumed(TweenState& tween) {
    tween.paused = false;
}

void StepFrameTweens() {
    ForEachRunning([](TweenState& tween) {
        if (tween.paused || tween.clock == TweenClock::Physics) return;
        Advance(tween, tween.clock == TweenClock::Real ? Time::RealDelta() : Time::Delta());
    });
}

void StepPhysicsTweens() {
    ForEachRunning([](TweenState& tween) {
        if (!tween.paused && tween.clock == TweenClock::Physics) Advance(tween, Time::kPhysicsStep);
    });
}

void DropEnded() {
    // Letting go of a callback's captures may start tweens, so that happens once the list is whole again.
    std::vector<StatePointer> ended;
    // erase_if keeps the order of the rest, on which the rule that the later tween wins depends.
    std::erase_if(running, [&](const StatePointer& tween) {
        if (RunsByItself(tween)) return false;
        ended.push_back(tween);
        return true;
    });
}

const FrameStep kFrameTweens(FramePhase::Tween, StepFrameTweens);
const FrameStep kPhysicsTweens(FramePhase::PhysicsTween, StepPhysicsTweens);
const FrameStep kDropEnded(FramePhase::EndOfFrame, DropEnded);
// The exchange empties the list before the old tweens are destroyed, so a tween started by their
// destruction finds a whole list.
const FrameStep kShutdown(FramePhase::Shutdown, [] { std::exchange(running, {}); });

} // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // The locked pointer keeps the state alive while `change` runs.
    if (const auto tween = state.lock(); tween && tween->Alive()) change(*tween);
    return *this;
}

Tween Tween::Start(std::shared_ptr<TweenState> state) {
    Tween handle;
    state->startedInFrame = Time::FrameCount();
    handle.state = state;
    // Nothing is played yet, so options chained after this call are set before the first step.
    // Added during a walk, the tween waits for the next one.
    running.push_back(std::move(state));
    return handle;
}

Tween Tween::Numbers(Lifetime target, std::function<TweenValue()> get, std::function<void(const TweenValue&)> set,
                     TweenValue to, float seconds) {
    return Start(std::make_shared<ValueTween>(target, std::move(get), std::move(set), to, seconds));
}

Tween Tween::Timer(Lifetime owner, float seconds) {
    return Start(std::make_shared<TweenState>(owner, seconds));
}

Tween Delay(Lifetime owner, float seconds, Tween::Action action) {
    return Tween::Timer(owner, seconds).OnComplete(owner, std::move(action));
}

Tween Tween::Sequence(Lifetime owner) {
    return Start(std::make_shared<SequenceTween>(owner));
}

Tween Tween::Append(Tween part) const {
    return With([&](TweenState& tween) {
        // Remembers where this part begins, so that a following Join() starts with it. If the
        // sequence is 2 seconds long, both start at 2. On a tween that is not a sequence the cast
        // throws std::bad_cast.
        dynamic_cast<SequenceTween&>(tween).lastAppendedAt = tween.duration;
        Join(part);
    });
}

Tween Tween::Join(Tween part) const {
    return With([&](TweenState& tween) { InsertAt(dynamic_cast<SequenceTween&>(tween).lastAppendedAt, part); });
}

Tween Tween::Insert(float atSeconds, Tween part) const {
    return InsertAt(atSeconds, part);
}

Tween Tween::InsertAt(double seconds, const Tween& part) const {
    const auto inner = part.state.lock();
    // An empty handle, a part that already has a sequence and the sequence itself are ignored.
    if (!inner || inner->sequence || part == *this) return *this;
    if (!IsAlive()) part.Kill();
    return With([&](TweenState& tween) { dynamic_cast<SequenceTween&>(tween).Insert(seconds, inner); });
}

Tween Tween::AppendInterval(float seconds) const {
    // The gap is a part like any other, so a Join() after it starts together with the gap, not
    // behind it.
    return With([&](TweenState& tween) { Append(Timer(tween.target, seconds)); });
}

Tween Tween::AppendCallback(Action action) const {
    // A delay of 0 takes up no time in the sequence.
    return With([&](TweenState& tween) { Append(Delay(tween.target, 0, std::move(action))); });
}

Tween Tween::InsertCallback(float atSeconds, Action action) const {
    return With([&](TweenState& tween) { Insert(atSeconds, Delay(tween.target, 0, std::move(action))); });
}

Tween Tween::Easing(Ease ease, float strength, float periodSeconds) const {
    return With([&](TweenState& tween) {
        tween.ease = ease;
        tween.strength = strength;
        tween.periodSeconds = periodSeconds;
        // Otherwise a curve set earlier by the other overload would remain.
        tween.curve.reset();
    });
}

Tween Tween::Easing(Curve curve) const {
    return With([&](TweenState& tween) {
        // A curve without keys has no last key to stretch to the end, so the present easing stays.
        if (!curve.keys.empty()) tween.curve = std::move(curve);
    });
}

Tween Tween::After(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.f); });
}

Tween Tween::From() const {
    return With([](TweenState& tween) { tween.Reverse(); });
}

Tween Tween::Relative() const {
    return With([](TweenState& tween) { tween.relative = true; });
}

Tween Tween::Loops(int count, LoopKind kind) const {
    return With([&](TweenState& tween) {
        // Zero counts as one play; kForever passes through as it is.
        tween.loops = count == 0 ? 1 : count;
        tween.loopKind = kind;
    });
}

Tween Tween::Clock(TweenClock clock) const {
    return With([&](TweenState& tween) { tween.clock = clock; });
}

Tween Tween::Id(TweenId id) const {
    return With([&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::OwnedBy(Lifetime owner) const {
    return With([&](TweenState& tween) {
        // Leaving out the target and duplicates keeps the list short when several callbacks name
        // the same owner. Replacing a callback does not remove its earlier owner, whose death
        // still ends the tween.
        if (owner != tween.target && std::ranges::count(tween.owners, owner) == 0) tween.owners.push_back(owner);
    });
}

Tween Tween::OnStart(Lifetime owner, Action action) const {
    return OwnedBy(owner).With([&](TweenState& tween) { tween.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Lifetime owner, Action action) const {
    return OwnedBy(owner).With([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnLoop(Lifetime owner, Action action) const {
    return OwnedBy(owner).With([&](TweenState& tween) { tween.onLoop = std::move(action); });
}

Tween Tween::OnComplete(Lifetime owner, Action action) const {
    return OwnedBy(owner).With([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::OnWaypoint(Lifetime owner, std::function<void(int)> action) const {
    return OwnedBy(owner).With([&](TweenState& tween) { tween.onWaypoint = std::move(action); });
}

bool Tween::IsAlive() const {
    const auto tween = state.lock();
    return tween && tween->Alive();
}

bool Tween::IsPlaying() const {
    // A tween still waiting out its delay counts as playing.
    return IsAlive() && !state.lock()->paused;
}

float Tween::Elapsed() const {
    // An ended tween gives 0, the same as one that has not begun.
    return IsAlive() ? static_cast<float>(state.lock()->position) : 0;
}

float Tween::Duration() const {
    return IsAlive() ? static_cast<float>(state.lock()->duration) : 0;
}

void Tween::Pause() const {
    With(MarkPaused);
}
void Tween::PauseOf(Lifetime target) {
    ForEachOf(target, MarkPaused);
}
void Tween::PauseById(const TweenId& id) {
    ForEachWithId(id, MarkPaused);
}

void Tween::Resume() const {
    With(MarkResumed);
}
void Tween::ResumeOf(Lifetime target) {
    ForEachOf(target, MarkResumed);
}
void Tween::ResumeById(const TweenId& id) {
    ForEachWithId(id, MarkResumed);
}

void Tween::Kill() const {
    With(MarkKilled);
}
void Tween::KillOf(Lifetime target) {
    // Parts of a sequence are passed over even if their target matches; only the sequence's own
    // target counts.
    ForEachOf(target, MarkKilled);
}
void Tween::KillById(const TweenId& id) {
    ForEachWithId(id, MarkKilled);
}

void Tween::Complete() const {
    With(Finish);
}
void Tween::CompleteOf(Lifetime target) {
    ForEachOf(target, Finish);
}
void Tween::CompleteById(const TweenId& id) {
    ForEachWithId(id, Finish);
}

bool Tween::AnyOf(Lifetime target) {
    return std::ranges::any_of(running,
                               [&](const auto& tween) { return tween->target == target && RunsByItself(tween); });
}

void Tween::KillAll() {
    ForEachRunning(MarkKilled);
}

void Tween::CompleteAll() {
    // Tweens that the completion callbacks start are left running.
    ForEachRunning(Finish);
}

std::size_t Tween::LiveCount() {
    // A sequence counts as one, without its parts.
    return std::ranges::count_if(running, RunsByItself);
}

std::vector<Lifetime> Census::TweensStartedIn(int first, int last) {
    std::vector<Lifetime> targets;
    for (const auto& tween : running) {
        // Both ends of the range are included, and a target appears once for each of its tweens.
        if (RunsByItself(tween) && tween->startedInFrame >= first && tween->startedInFrame <= last)
            targets.push_back(tween->target);
    }
    return targets;
}

} // namespace dawdle
