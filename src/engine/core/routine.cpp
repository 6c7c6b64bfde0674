/*
 * Runs coroutines on behalf of components. `Start` lists a routine and runs it to its first wait;
 * awaiting a `Wait` records in the shared `RoutineState` which frame is suspended and until when.
 * `ResumeRoutines` then asks `IsDue` in each pass and resumes what is ready. Routines awaited by
 * others share the state of the outermost one, so they are timed and stopped together. Stopping
 * only sets a flag while the routine's own code runs, and the frames are freed once it has
 * returned.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/census.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace dawdle {

/// A started routine with all the routines it awaits.
struct RoutineState {
    Ref<Component> owner;
    std::string name;
    std::function<Routine()> body; ///< holds a lambda's captures, so it must outlive `routine`
    // Declared after `body`, since members are destroyed in reverse order.
    Routine routine;
    // The frame suspended at the current wait, which may lie several awaited routines deep; this
    // is the one to resume.
    Routine::Frame innermost;

    Wait wait;
    int waitingSince = 0; ///< frame
    int startedInFrame = 0;
    double deadline = 0;
    // `executing` is set while the routine or its condition is on the call stack, when neither may
    // be destroyed.
    bool executing = false, stopped = false;

    static RoutineHandle Start(Component& owner, std::function<Routine()> body, Routine routine, std::string_view name);
    bool IsDue(detail::RoutinePass pass);
    void Resume();
    void Stop();
};

namespace {

/// Absorbs the rounding of waits given as floats, so that 0.1 s is 6 frames and not 7.
constexpr double kClockSlack = 1e-5;

std::vector<std::shared_ptr<RoutineState>>& Started() {
    [[clang::no_destroy]] static std::vector<std::shared_ptr<RoutineState>> routines;
    return routines;
}

} // namespace

RoutineHandle RoutineState::Start(Component& owner, std::function<Routine()> body, Routine routine,
                                  std::string_view name) {
    if (!owner.object || !owner.object->ActiveInHierarchy() || owner.hookState.destroyed) {
        Log::Warning("no routine can start on the inactive {}", owner.object ? owner.object->Path() : "object");
        return {};
    }
    const auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->name = name;
    state->startedInFrame = Time::FrameCount();
    state->body = std::move(body);
    // Calling the stored body only creates the frame, as a routine starts suspended. The captures
    // it uses are those of the copy kept in the state.
    state->routine = state->body ? state->body() : std::move(routine);
    state->innermost = state->routine.frame;
    if (!state->innermost) return {};
    // Must be set before the first resume, because `Wait::await_suspend` finds the state through
    // the promise.
    state->innermost.promise().state = state.get();
    // Entries of ended routines are dropped here, so the list does not grow with every start.
    std::erase_if(owner.ownRoutines, [](const auto& own) { return own.expired(); });
    owner.ownRoutines.push_back(state);
    Started().push_back(state);
    state->Resume();
    return RoutineHandle(state);
}

bool RoutineState::IsDue(detail::RoutinePass pass) {
    using enum Wait::Kind;
    if (wait.kind == PhysicsStep) return pass == detail::RoutinePass::AfterPhysicsStep;
    if (wait.kind == EndOfFrame) return pass == detail::RoutinePass::EndOfFrame;
    if (pass != detail::RoutinePass::Frame) return false;
    if (wait.kind == Condition) {
        // Stays empty when the condition gives no answer, which ends the routine. The condition
        // may also stop its own routine; `executing` keeps it from being destroyed during the
        // call, and the `Stop` below then frees everything.
        std::optional<bool> holds;
        executing = true;
        Guarded(owner.get(), [&] { holds = wait.condition(); });
        executing = false;
        if (!holds || stopped) Stop();
        return !stopped && *holds;
    }
    // No timed wait ends in the frame it began, so `Seconds(0)` resumes in the next one.
    if (Time::FrameCount() == waitingSince) return false;
    return wait.kind == Frame || (wait.kind == GameTime ? Time::PreciseNow() : Time::PreciseRealNow()) >= deadline;
}

void RoutineState::Resume() {
    const Component* where = owner.get();
    executing = true;
    // Returns at the next wait or at the end. An awaited routine that finishes hands control to
    // its caller within this same call.
    innermost.resume();
    executing = false;
    if (routine.frame.done()) {
        // Rethrows what escaped the outermost routine, inside the guard.
        Guarded(where, [&] { routine.await_resume(); });
        stopped = true;
    }
    // Frees the frames when the routine finished or was stopped from within its own code.
    if (stopped) Stop();
}

void RoutineState::Stop() {
    stopped = true;
    // Destroying a running coroutine is undefined behaviour; `Resume` or `IsDue` calls again once
    // the code has returned.
    if (executing) return;
    wait = {};
    // Destroying the outermost frame destroys the `Routine` objects held in it, and with them the
    // frames of awaited routines.
    routine = {};
}

Routine::Frame Routine::await_suspend(Frame caller) {
    // The caller is where `final_suspend` goes on. The state is passed down so that waits inside
    // the awaited routine reach the same one, and returning the frame starts it at once.
    frame.promise().caller = caller;
    frame.promise().state = caller.promise().state;
    return frame;
}

void Routine::await_resume() const {
    // An exception thus climbs from each awaited routine to the one awaiting it.
    if (frame && frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) {
    RoutineState& state = *frame.promise().state;
    state.innermost = frame;
    state.waitingSince = Time::FrameCount();
    // Computed for every kind of wait, but read only for the two timed ones.
    state.deadline = (kind == Kind::GameTime ? Time::PreciseNow() : Time::PreciseRealNow()) + seconds - kClockSlack;
    state.wait = *this;
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}

Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::Running() const {
    // The lock fails once the ended state has been dropped from the list, which counts as not
    // running.
    const auto held = state.lock();
    return held && !held->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto held = state.lock()) held->Stop();
}

Wait RoutineHandle::operator co_await() const {
    // The copied handle holds only a weak pointer, so waiting does not keep the other routine's
    // state in memory.
    return WaitUntil([handle = *this] { return !handle.Running(); });
}

int RunningRoutineCount() {
    // Stopped routines stay listed until a pass ends, so they are left out here.
    return static_cast<int>(std::ranges::count(Started(), false, [](const auto& state) { return state->stopped; }));
}

std::vector<Census::Going> Census::RoutinesStartedIn(int first, int last) {
    std::vector<Going> found;
    for (const auto& state : Started()) {
        // Both frame bounds are inclusive.
        if (state->stopped || state->startedInFrame < first || state->startedInFrame > last) continue;
        found.push_back({state->owner ? Ref<Object>(state->owner->object) : nullptr, state->name});
    }
    return found;
}

void detail::ResumeRoutines(RoutinePass pass) {
    auto& routines = Started();
    // Those started on the way wait for the next pass.
    for (std::size_t index = 0, count = routines.size(); index < count; ++index) {
        // Refers to the state and not to the list's entry, which moves if a routine started during
        // the resume makes the vector grow.
        RoutineState& state = *routines[index];
        if (!state.stopped && state.IsDue(pass)) state.Resume();
    }
    std::vector<std::shared_ptr<RoutineState>> ended; // freed last: their captures may start routines as they go
    std::erase_if(routines, [&](const auto& state) {
        if (state->stopped) ended.push_back(state);
        return state->stopped;
    });
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    return RoutineState::Start(*this, {}, std::move(routine), name);
}

RoutineHandle Component::StartRoutine(std::function<Routine()> body, std::string_view name) {
    return RoutineState::Start(*this, std::move(body), {}, name);
}

void Component::StopRoutine(std::string_view name) {
    // Walks a copy, because destroying a routine's locals can run code that starts routines and
    // changes the list. Every routine of that name is stopped.
    for (const auto& own : std::vector(ownRoutines)) {
        if (const auto state = own.lock(); state && state->name == name) state->Stop();
    }
}

void Component::StopAllRoutines() {
    // The list is emptied first, so routines started while these are stopping enter a fresh one
    // and are not stopped.
    for (const auto& own : std::exchange(ownRoutines, {})) RoutineHandle(own).Stop();
}

} // namespace dawdle
