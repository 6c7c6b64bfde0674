#pragma once

#include <chrono>

/// The game's clocks. They advance with the frames, never with the wall clock, so that runs repeat.
namespace dawdle::Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameStep = 1.f / kFramesPerSecond;
inline constexpr float kPhysicsStep = 0.02f;

/// Game seconds of this frame; inside a physics step, the step's length.
float Delta();
/// Seconds of this frame whatever the scale.
inline float RealDelta() {
    return kFrameStep;
}
/// Game seconds since start-up.
float Now();
float RealNow();
double PreciseNow();
double PreciseRealNow();
int FrameCount();
float Scale();
void SetScale(float scale);
bool InPhysicsStep();
int PhysicsStepCount();
/// How far the game clock is past the last physics step, as a share of a step.
float PhysicsLead();

} // namespace dawdle::Time

/// The date and time of day.
namespace dawdle::Calendar {

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalInstant = std::chrono::local_time<std::chrono::milliseconds>;

Instant Now();
LocalInstant LocalNow();
std::chrono::seconds UtcOffset();
/// Leaves the machine's clock and zone: from here on the calendar runs with the frames.
void Set(Instant now, std::chrono::seconds utcOffset = {});

} // namespace dawdle::Calendar
