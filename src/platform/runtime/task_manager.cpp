/*
 * Starts routines on the app's host, and wraps plain actions in small routines that first wait for
 * frames or seconds; posts to the main thread go without a routine.
 */
#include "platform/runtime/task_manager.h"

#include "engine/core/component.h"
#include "engine/core/loop.h"

namespace dawdle::TaskManager {
namespace {

// `act` is taken by value so that it lives in the routine's own frame across the waits; a
// reference could dangle by then.
Routine AfterFrames(std::function<void()> act, int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    act();
}

Routine AfterSeconds(std::function<void()> act, float seconds) {
    co_await Seconds(seconds);
    act();
}

} // namespace

RoutineHandle StartCoroutine(Routine routine) {
    return AppHost().StartRoutine(std::move(routine));
}

void DoNextFrame(std::function<void()> act, int yieldCount) {
    StartCoroutine(AfterFrames(std::move(act), yieldCount));
}

void DoSecondsAfter(std::function<void()> act, float sec) {
    StartCoroutine(AfterSeconds(std::move(act), sec));
}

void ExecuteOnMainThread(std::function<void()> act) {
    PostToMainThread(std::move(act));
}

} // namespace dawdle::TaskManager
