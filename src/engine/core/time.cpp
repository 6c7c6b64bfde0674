/*
 * Counts frames and physics steps and derives the game's clocks from those counts. AdvanceClock
 * moves the game time on by one scaled frame, and BeginPhysicsStep then grants one step at a time
 * while the step count lags behind it. The calendar follows the system clock until Set is called,
 * and the frame count after that.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "engine/core/lifecycle.h"
#include "engine/core/ticks.h"

namespace dawdle {
namespace {

// A double, because the float kPhysicsStep is slightly off 0.02 and the error would grow with the
// step count.
constexpr double kExactPhysicsStep = 0.02;
constexpr float kMaxScale = 100;

int frameCount = 0;
int physicsStepCount = 0;
double gameTime = 0;
float scale = 1;
float frameDelta = Time::kFrameStep;
bool inPhysicsStep = false;

/// A calendar that was set from outside.
struct SetCalendar {
    Calendar::Instant at;
    int frame;
    std::chrono::seconds utcOffset;
};
std::optional<SetCalendar> setCalendar;
std::int64_t lastTick = 0;

} // namespace

void detail::AdvanceClock() {
    ++frameCount;
    frameDelta = Time::kFrameStep * scale;
    gameTime += double{scale} / Time::kFramesPerSecond;
}

bool detail::BeginPhysicsStep() {
    // At scale 1, six frames add up to 0.1 s, which makes the fifth step due. The small slack
    // grants it even if the summed sixtieths fall a hair short.
    inPhysicsStep = (physicsStepCount + 1) * kExactPhysicsStep <= gameTime + 1e-7;
    if (inPhysicsStep) ++physicsStepCount;
    return inPhysicsStep;
}

void detail::EndPhysicsStep() {
    inPhysicsStep = false;
}

namespace Time {

float Delta() {
    return inPhysicsStep ? kPhysicsStep : frameDelta;
}

float Now() {
    return static_cast<float>(gameTime);
}

float RealNow() {
    return static_cast<float>(PreciseRealNow());
}

double PreciseNow() {
    return gameTime;
}

double PreciseRealNow() {
    return static_cast<double>(frameCount) / kFramesPerSecond;
}

int FrameCount() {
    return frameCount;
}

float Scale() {
    return scale;
}

void SetScale(float newScale) {
    // Delta() keeps its value until the next AdvanceClock, so a frame never changes length
    // halfway.
    scale = std::clamp(newScale, 0.f, kMaxScale);
}

bool InPhysicsStep() {
    return inPhysicsStep;
}

int PhysicsStepCount() {
    return physicsStepCount;
}

float PhysicsLead() {
    // At 0.05 s with two steps done this gives 2.5 - 2 = 0.5.
    return static_cast<float>(std::clamp(gameTime / kExactPhysicsStep - physicsStepCount, 0.0, 1.0));
}

} // namespace Time

namespace Calendar {

Instant Now() {
    using std::chrono::milliseconds;
    if (!setCalendar) return std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
    // Multiplying before dividing keeps the rounding below a millisecond and stops it adding up:
    // one frame gives 16 ms, three give 50.
    return setCalendar->at + milliseconds((frameCount - setCalendar->frame) * 1000ll / Time::kFramesPerSecond);
}

LocalInstant LocalNow() {
    return LocalInstant(Now().time_since_epoch() + UtcOffset());
}

std::chrono::seconds UtcOffset() {
    if (setCalendar) return setCalendar->utcOffset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void Set(Instant now, std::chrono::seconds utcOffset) {
    setCalendar = {now, frameCount, utcOffset};
    lastTick = 0;
}

std::int64_t LocalTicks() {
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto local =
        setCalendar ? LocalNow().time_since_epoch() : std::chrono::system_clock::now().time_since_epoch() + UtcOffset();
    // Two reads within a frame of a set calendar see the same time, so the second gets the first
    // plus one.
    lastTick = std::max(std::chrono::duration_cast<Tick>(local).count(), lastTick + 1);
    return lastTick;
}

} // namespace Calendar
} // namespace dawdle
