#pragma once

#include <functional>

#include "engine/core/event.h"

namespace dawdle {

/// Where a module works in a frame. The whole order is:
///   Input, main-thread queue, Scenes, started hooks,
///   for each physics step due: physics hooks, PhysicsTween, Physics, routines waiting for the step,
///   Pointer, frame hooks, routines, Tween, Animation, late hooks, Layout,
///   routines waiting for the end of the frame, destruction, EndOfFrame.
/// The host draws after that.
enum class FramePhase { Input, Scenes, PhysicsTween, Physics, Pointer, Tween, Animation, Layout, EndOfFrame, Shutdown };

/// A module's work in each frame, declared as a constant in its source file. Lower `order` runs first.
struct FrameStep {
    FrameStep(FramePhase phase, void (*step)(), int order = 0);
};

/// Advances the game by exactly 1/60 s.
void StepFrame();
/// Runs `job` early in the next frame. Any thread may call this.
void PostToMainThread(std::function<void()> job);

/// Tells the enabled components that the app went to the background or came back.
void SetAppPaused(bool paused);
bool AppPaused();
Event<bool>& AppPauseChanged();
/// Asks the host to end after this frame.
void RequestQuit();
bool QuitRequested();
/// Runs the quit hooks, destroys every object, then runs the `Shutdown` steps.
void ShutDown();

} // namespace dawdle
