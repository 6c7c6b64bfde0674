/*
 * Runs the game one frame at a time, and its shutdown. Modules register steps under a phase before
 * the loop starts, and each frame runs these phases in a fixed order, mixed with component hooks,
 * routines and destruction. One static object holds the steps, the job queue and the pause and
 * quit flags; only the queue has a lock, so the rest belongs to the main thread.
 */
#include "engine/core/loop.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "engine/core/lifecycle.h"

namespace dawdle {
namespace {

using Steps = std::multimap<int, void (*)()>;

struct Loop {
    // Indexed by phase, so `Shutdown` must stay the last enumerator. Steps of equal `order` run in
    // the order they were added.
    std::array<Steps, static_cast<int>(FramePhase::Shutdown) + 1> steps;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    Event<bool> pauseChanged;
    bool paused = false, quitRequested = false;
};

Loop& TheLoop() {
    // Made on first use, since `FrameStep` constants in other source files may register before
    // this file's own statics exist.
    [[clang::no_destroy]] static Loop loop;
    return loop;
}

void Run(FramePhase phase) {
    for (const auto& [order, step] : TheLoop().steps[static_cast<int>(phase)]) Guarded(nullptr, step);
}

void RunPostedJobs() {
    std::vector<std::function<void()>> jobs;
    {
        // Takes the whole queue and frees the lock before a job runs. A job may thus post another
        // without a deadlock, and that one waits for the next frame.
        const std::scoped_lock lock(TheLoop().postedMutex);
        jobs.swap(TheLoop().posted);
    }
    for (const auto& job : jobs) Guarded(nullptr, job);
}

} // namespace

FrameStep::FrameStep(FramePhase phase, void (*step)(), int order) {
    TheLoop().steps[static_cast<int>(phase)].emplace(order, step);
}

void StepFrame() {
    using namespace detail;
    AdvanceClock();
    Run(FramePhase::Input);
    RunPostedJobs();
    Run(FramePhase::Scenes);
    Lifecycle::RunStartHooks();
    while (BeginPhysicsStep()) {
        Lifecycle::RunRepeatingHooks(kPhysicsHook);
        Run(FramePhase::PhysicsTween);
        Run(FramePhase::Physics);
        ResumeRoutines(RoutinePass::AfterPhysicsStep);
        EndPhysicsStep();
    }
    Run(FramePhase::Pointer);
    Lifecycle::RunRepeatingHooks(kFrameHook);
    ResumeRoutines(RoutinePass::Frame);
    Run(FramePhase::Tween);
    Run(FramePhase::Animation);
    Lifecycle::RunRepeatingHooks(kLateFrameHook);
    Run(FramePhase::Layout);
    ResumeRoutines(RoutinePass::EndOfFrame);
    Lifecycle::DestroyDoomed();
    Run(FramePhase::EndOfFrame);
}

void PostToMainThread(std::function<void()> job) {
    const std::scoped_lock lock(TheLoop().postedMutex);
    TheLoop().posted.push_back(std::move(job));
}

void SetAppPaused(bool paused) {
    // The new state is stored before anyone is told, so `AppPaused` already agrees inside
    // `OnPause`. Repeating the current state tells nobody.
    if (std::exchange(TheLoop().paused, paused) == paused) return;
    Lifecycle::ForEachLive([paused](Component& component) { component.OnPause(paused); });
    TheLoop().pauseChanged.Raise(paused);
}

bool AppPaused() {
    return TheLoop().paused;
}

Event<bool>& AppPauseChanged() {
    return TheLoop().pauseChanged;
}

void RequestQuit() {
    TheLoop().quitRequested = true;
}

bool QuitRequested() {
    return TheLoop().quitRequested;
}

void ShutDown() {
    Lifecycle::ForEachLive([](Component& component) { component.OnQuit(); });
    // Twice, since a destroy hook may call on a service that then makes its object anew.
    for (int round = 0; round < 2; ++round) {
        for (const auto& root : RootObjects()) Destroy(root);
        Lifecycle::DestroyDoomed();
    }
    Run(FramePhase::Shutdown);
}

} // namespace dawdle
