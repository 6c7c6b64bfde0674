/*
 * Moves tweens along a timeline measured from the start of their first loop. PlayTo goes forward
 * with callbacks and RewindTo goes back without them; both end in the virtual Show, which calls
 * the setter in a value tween and plays or rewinds the parts in a sequence. Parts run through the
 * same two methods, with times relative to their own start.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"

namespace dawdle {

bool TweenState::Alive() const {
    if (killed || !target.Alive() || !std::ranges::all_of(owners, &Lifetime::Alive)) return false;
    // A part that has finished lives as long as its sequence, which may rewind it and play it
    // again.
    return sequence ? sequence->Alive() : !finished;
}

bool TweenState::Call(Tween::Action action) {
    if (action) Guarded(nullptr, action);
    return Alive() && !finished;
}

void TweenState::ShowAt(double secondsInLoop, bool silent) {
    double share = duration > 0 ? std::clamp(secondsInLoop / duration, 0.0, 1.0) : 1;
    if (loopKind == LoopKind::Yoyo && loop % 2 == 1) share = 1 - share;
    const auto t = static_cast<float>(share);
    const float period = duration > 0 ? periodSeconds / static_cast<float>(duration) : 0;
    const float progress = curve ? curve->Evaluate(t * curve->Duration()) : Eased(ease, t, strength, period);
    // Where easing changes nothing, the double is passed on, so that a sequence's time is not
    // rounded to a float.
    Show({progress, (progress == t ? share : progress) * duration, Laps(), silent});
}

void TweenState::PlayTo(double seconds) {
    if (finished || !Alive()) return;
    if (!started) {
        started = true;
        // The callback runs before Begin, so a value that it sets counts as the starting value.
        if (!Call(onStart)) return;
        Begin();
    }
    position = Endless() ? seconds : std::min(seconds, Length());
    // Each loop passed is shown at its end, however long the frame: with three loops of 1 s, a
    // jump to 2.5 ends loops 0 and 1, then shows loop 2 at 0.5.
    while (seconds + kTimeSlack >= (loop + 1) * duration) {
        ShowAt(duration, false);
        if (finished || !Alive()) return;
        if (loop + 1 == loops) {
            if (!Call(onUpdate) || !Call(onLoop)) return;
            finished = true;
            Call(onComplete);
            return;
        }
        if (!Call(onLoop)) return;
        ++loop;
        if (loopKind != LoopKind::Yoyo) Restart(Laps());
        if (Endless() && duration <= 0) return; // one loop a frame, or it would never end
    }
    ShowAt(seconds - loop * duration, false);
    if (Alive() && !finished) Call(onUpdate);
}

void TweenState::RewindTo(double seconds) {
    if (!started || !Alive() || (finished && seconds > Length() + kTimeSlack)) return;
    finished = false;
    position = std::max(seconds, 0.0);
    // Never moves on to a later loop: 2.0 in two loops of 1 s would give 2, and stays at loop 1,
    // shown at its end.
    loop = duration > 0 ? std::min(static_cast<int>(position / duration), loop) : 0;
    if (duration > 0) {
        ShowAt(position - loop * duration, true);
    } else {
        Show({.laps = Laps(), .silent = true});
    }
}

void ValueTween::Begin() {
    if (std::exchange(measured, true)) return;
    from = get();
    to = relative ? from + goal : goal;
    if (!shortestTurn || relative) return;
    // Takes the nearest equal angle: from 350 to 10, the remainder of -340 is 20, so it turns to
    // 370.
    for (int axis = 0; axis < 3; ++axis) to[axis] = from[axis] + std::remainder(to[axis] - from[axis], 360.0);
}

void ValueTween::Reverse() {
    Begin();
    std::swap(from, to);
    set(from);
}

void ValueTween::Show(const Moment& moment) {
    const double share = moment.laps + static_cast<double>(moment.progress);
    TweenValue value = share == 1 ? to : from + (to - from) * share;
    if (detour && moment.progress > 0 && moment.progress < 1) value += ToTweenValue(detour(moment.progress));
    set(value);
}

SequenceTween::~SequenceTween() {
    // A handle may outlive the sequence; `killed` makes Alive return before it follows the
    // `sequence` pointer.
    for (const Part& part : parts) part.tween->killed = true;
}

void SequenceTween::Insert(double atSeconds, std::shared_ptr<TweenState> part) {
    // A timeline has an end, so an endless part plays for as long as anyone could watch.
    constexpr int kNearlyEndless = 1'000'000;
    if (part->Endless()) part->loops = part->duration > 0 ? kNearlyEndless : 1;
    part->sequence = this;
    const double start = atSeconds + part->delay;
    duration = std::max(duration, start + part->Length());
    // Parts with equal starts stay in the order they were inserted.
    parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), {start, std::move(part)});
}

void SequenceTween::RewindParts(double seconds) {
    // Latest first, so that where parts change the same value, the earliest one's start is written
    // last.
    for (const Part& part : parts | std::views::reverse) {
        if (part.start <= shownAt + kTimeSlack) part.tween->RewindTo(seconds - part.start);
    }
    shownAt = seconds;
}

void SequenceTween::Restart(int laps) {
    RewindParts(0);
    for (const Part& part : parts) part.tween->outerLaps = laps;
}

void SequenceTween::Show(const Moment& moment) {
    if (moment.silent || moment.seconds < shownAt) return RewindParts(moment.seconds);
    shownAt = moment.seconds;
    // By index, since a callback may add parts.
    for (std::size_t i = 0; i < parts.size() && parts[i].start <= moment.seconds + kTimeSlack; ++i) {
        // A copy, since adding parts may move the vector's storage during the call.
        const Part part = parts[i];
        part.tween->outerLaps = moment.laps;
        part.tween->PlayTo(std::max(moment.seconds - part.start, 0.0));
    }
}

} // namespace dawdle
