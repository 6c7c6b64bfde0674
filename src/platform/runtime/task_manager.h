#pragma once

#include <functional>

#include "engine/core/routine.h"

/// Runs routines and delayed actions on a host that outlives every scene. They outlive their callers
/// too, so what they capture must be a `Ref` or a value.
namespace dawdle::TaskManager {

RoutineHandle StartCoroutine(Routine routine);
/// With a count of 0 the action runs inside the call.
void DoNextFrame(std::function<void()> act, int yieldCount = 1);
/// Waits in game time.
void DoSecondsAfter(std::function<void()> act, float sec);
/// Callable from any thread.
void ExecuteOnMainThread(std::function<void()> act);

} // namespace dawdle::TaskManager
