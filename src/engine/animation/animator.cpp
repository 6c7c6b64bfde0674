/*
 * Plays the states of an animation set on a tree of objects. `Current` builds the `Player`, which
 * knows the state and its progress, and the `Rig`, which does the posing, on first use, and makes
 * a new player when the set or clip is exchanged. Each frame `StepAll` steps the enabled
 * animators: a step follows `next`, moves the progress, collects the due events, poses, and only
 * then raises the events. `Play`, `Blend`, `PlayFrom` and the flags all change state through
 * `Player::Enter`.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/rig.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"

namespace dawdle {
namespace {

/// Sums of frame steps fall a hair short of round times.
constexpr double kSlack = 1e-5;

std::vector<Ref<Animator>> running;

const FrameStep kStep(FramePhase::Animation, Animator::StepAll);

// A set comes before a single clip, which is wrapped as a set with one state. With neither, the
// set has no states and the animator only rests.
std::shared_ptr<AnimationSet> SetOf(const Animator& animator) {
    if (auto set = animator.animations.Share()) return set;
    auto set = std::make_shared<AnimationSet>();
    if (animator.clip) {
        set->start = animator.clip.Name().empty() ? "clip" : animator.clip.Name();
        set->states[set->start] = animator.clip;
    }
    return set;
}

} // namespace

/// Where an animator stands in its set.
struct Animator::Player {
    // What the player was built from; `Current` compares both with the component's fields to
    // notice an exchange.
    Asset<AnimationSet> madeFromSet;
    Asset<AnimationClip> madeFromClip;
    std::shared_ptr<AnimationSet> set;

    std::string state;
    std::shared_ptr<AnimationClip> clip; ///< null in a state that only rests
    // Counted in clip lengths and not wrapped: 2.25 in a loop is a quarter into the third round.
    double progress = 0;
    double eventsUpTo = 0; ///< the events before this progress have been raised
    float fade = 0, faded = 0;
    std::optional<float> posedAt;                  ///< the time shown, once no blend is under way
    std::map<std::string, std::string> beforeFlag; ///< for each raised flag, the state to go back to

    float Length() const { return clip ? clip->length : 0; }

    void Enter(const std::string& name, float fadeTime, double from) {
        state = name;
        // `at` throws for an unknown name, so callers make sure that the state exists.
        clip = set->states.at(name).Share();
        progress = eventsUpTo = from;
        fade = fadeTime;
        faded = 0;
        posedAt.reset();
    }

    // The window runs from where the last one ended up to, but not including, the progress plus
    // the slack, so forward play raises each event once a round. In a loop going from 0.9 to 1.2,
    // an event at 0.1 is tested at 0.1 and 1.1, and only the second is due. Played backwards the
    // window is empty.
    std::vector<Value> TakeDueEvents() {
        std::vector<Value> due;
        const double from = std::exchange(eventsUpTo, progress + kSlack);
        if (!clip || clip->events.empty()) return due;
        const double lastRound = clip->loop ? std::floor(eventsUpTo) : 0;
        for (double round = clip->loop ? std::floor(from) : 0; round <= lastRound; ++round) {
            for (const ClipEvent& event : clip->events) {
                if (round + event.time >= from && round + event.time < eventsUpTo) due.push_back(event.calls);
            }
        }
        return due;
    }
};

Animator::Player& Animator::Current() {
    if (!rig) rig = std::make_shared<Rig>(object);
    if (!player || player->madeFromSet != animations || player->madeFromClip != clip) {
        player = std::make_shared<Player>(Player{animations, clip, SetOf(*this)});
        if (player->set->states.contains(player->set->start)) player->Enter(player->set->start, 0, 0);
    }
    return *player;
}

void Animator::Play(const std::string& state) {
    Blend(state, Current().set->fade);
}

void Animator::Blend(const std::string& state, float fade) {
    Player& current = Current();
    // Asking for the state already playing does nothing, so game code may ask every frame without
    // restarting it.
    if (state == current.state || !Knows(state)) return;
    rig->BeginBlend();
    current.Enter(state, fade, 0);
}

// Unlike `Blend`, this also restarts the current state, and it poses at once instead of waiting
// for the next step.
void Animator::PlayFrom(const std::string& state, float progress) {
    if (!Knows(state)) return;
    Current().Enter(state, 0, progress);
    Pose();
}

void Animator::Restart() {
    if (const std::string state = State(); !state.empty()) PlayFrom(state, 0);
}

void Animator::SetFlag(const std::string& flag, bool raised) {
    Player& current = Current();
    const auto flagged = current.set->flags.find(flag);
    // An unknown flag, or one already as asked, changes nothing; raising it twice would otherwise
    // record the flag's own state as the one to return to.
    if (flagged == current.set->flags.end() || raised == current.beforeFlag.contains(flag)) return;
    if (raised) {
        current.beforeFlag[flag] = current.state;
        Play(flagged->second);
        return;
    }
    const std::string before = current.beforeFlag.extract(flag).mapped();
    // Something else has been played since the flag went up, and lowering it must not interrupt
    // that.
    if (current.state != flagged->second) return;
    if (before.empty()) {
        // There was no state to go back to, so the player is dropped and the next use starts the
        // set afresh.
        player = nullptr;
    } else {
        Play(before);
    }
}

const std::string& Animator::State() {
    return Current().state;
}

float Animator::StateLength() {
    return Current().Length();
}

// Snaps to a whole number within the slack: 0.999995 reads as 1, so `Finished` and `next` need not
// wait another frame.
float Animator::Progress() {
    const double progress = Current().progress, whole = std::round(progress);
    return static_cast<float>(std::abs(progress - whole) < kSlack ? whole : progress);
}

bool Animator::Finished(std::string_view state) {
    // In a loop this holds from the end of the first round on.
    return State() == state && Progress() >= 1;
}

std::optional<float> Animator::LengthOf(const std::string& state) const {
    const auto set = SetOf(*this);
    const auto found = set->states.find(state);
    if (found == set->states.end()) return std::nullopt;
    return found->second.get() ? found->second->length : 0;
}

void Animator::OnEnable() {
    // The flag stays up until `StepAll` drops the entry, so switching off and on within a frame
    // does not list the animator twice.
    if (!std::exchange(listed, true)) running.emplace_back(this);
}

void Animator::OnDisable() {
    // Switching off just the component keeps its state and pose, and it resumes from there. Only
    // when the object itself goes inactive is the state forgotten and the tree put back to rest.
    if (object->ActiveInHierarchy()) return;
    player = nullptr;
    if (const auto posed = std::exchange(rig, nullptr)) posed->Pose(nullptr, 0, 1);
}

void Animator::StepAll() {
    // By index: an event may enable more animators, and those are posed in this frame too.
    for (std::size_t i = 0; i < running.size(); ++i) {
        // A copy, since an animator enabled during the step may make the vector move its entries.
        const Ref<Animator> animator = running[i];
        if (animator && animator->ActiveAndEnabled()) Guarded(animator.get(), [&] { animator->Step(); });
    }
    std::erase_if(running, [](const Ref<Animator>& animator) {
        if (animator) animator->listed = animator->ActiveAndEnabled();
        return !animator || !animator->listed;
    });
}

bool Animator::Knows(const std::string& state) {
    const bool known = Current().set->states.contains(state);
    if (!known) Log::Warning("{} has no animation state '{}'", object->Path(), state);
    return known;
}

void Animator::Step() {
    // The next state starts at 0, so an overshoot is dropped. A looping state moves on after one
    // round.
    if (const auto next = Current().set->next.find(State()); next != player->set->next.end() && Progress() >= 1) {
        rig->BeginBlend();
        player->Enter(next->second, player->set->fade, 0);
    }
    Player& current = Current();
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * speed;
    const bool loops = current.clip && current.clip->loop;
    // A finished state's progress keeps growing. At 5 with the speed turned negative, it is first
    // brought back to 1, so the reverse shows at once.
    if (seconds < 0 && !loops) current.progress = std::min(current.progress, 1.0);
    // A state without a clip counts as one second long, which is when its `next` follows.
    current.progress += static_cast<double>(seconds) / (current.clip ? current.clip->length : 1);
    if (!loops) current.progress = std::max(current.progress, 0.0);
    current.faded += std::abs(seconds);
    // Taken before posing, as `current` may be gone afterwards. A frame with no time step takes
    // none, and they stay due.
    const std::vector<Value> due = seconds != 0 ? current.TakeDueEvents() : std::vector<Value>();

    // From here on game code runs, which may end this component.
    const Ref<Object> holder = object;
    Pose();
    for (const Value& calls : due) {
        // Each event may have destroyed the object, so this is asked again before the next one.
        if (!holder) return;
        Event<> event;
        ReadValue(calls, event, ReadContext{holder});
        event.Raise();
    }
}

void Animator::Pose() {
    Player& current = Current();
    const bool loops = current.clip && current.clip->loop;
    const float time = !current.clip ? 0 : loops ? Repeat(Progress(), 1) : Clamp01(Progress());
    // A finished or paused state is not posed again; `Enter` clears the mark.
    if (current.posedAt == time) return;
    // The comparison comes first, so a fade of 0 gives full weight without dividing by zero.
    // Halfway through a fade the weight is 0.5.
    const float weight = current.faded >= current.fade ? 1 : SmoothStep(0, 1, current.faded / current.fade);
    if (weight >= 1) current.posedAt = time;
    // Copies, since a track that switches this object off drops both.
    const auto posed = rig;
    const auto shown = current.clip;
    posed->Pose(shown, time, weight);
}

REGISTER_COMPONENT(Animator, animations, clip, speed, realTime, Play, Restart, State, Progress);

} // namespace dawdle
