#include "engine/input/motion.h"

#include <algorithm>
#include <cmath>

namespace dawdle {
namespace {

constexpr float kFollowRate = 8; // per second; gentle enough never to read as a shake
constexpr float kTurnSpeed = 60; // degrees per second while an arrow is held
constexpr int kShakeFrames = 16; // two swings each way
constexpr int kFramesPerSwing = 4;
constexpr Vec3 kShakeSwing{3, 0.8f, 0}; // g

/// Things roll the way the arrows point; up and down also lean the screen back and forward.
Vec3 TiltFor(Vec2 arrows) {
    if (arrows.y > 0) return glm::normalize(Vec3(arrows.x, 1, -1));
    if (arrows.y < 0) return glm::normalize(Vec3(arrows.x * 0.7f, -1, 0.4f));
    return arrows.x == 0 ? Vec3(0, -1, 0) : Vec3(arrows.x * 0.8f, -0.6f, 0);
}

} // namespace

void KeyboardMotion::Advance(Vec2 arrows, float seconds) {
    const float share = std::min(1.0f, kFollowRate * seconds);
    const Vec3 target = TiltFor(arrows);
    // Snapping the last hair makes the rest readings exact.
    tilt = glm::distance(tilt, target) < 1e-3f ? target : glm::mix(tilt, target, share);
    turn = glm::distance(turn, arrows) < 1e-3f ? arrows : glm::mix(turn, arrows, share);
    heading = std::fmod(heading + turn.x * kTurnSpeed * seconds + 360, 360.0f);
    if (shakeFramesLeft > 0) --shakeFramesLeft;
}

void KeyboardMotion::StartShake() {
    if (shakeFramesLeft <= 1) shakeFramesLeft = kShakeFrames + 1;
}

Vec3 KeyboardMotion::Acceleration() const {
    const Vec3 steady = heldReading.value_or(tilt);
    if (shakeFramesLeft == 0) return steady;
    return steady + ((shakeFramesLeft - 1) / kFramesPerSwing % 2 ? kShakeSwing : -kShakeSwing);
}

Vec3 KeyboardMotion::RotationRate() const {
    return Vec3(turn.y, -turn.x, 0) * kTurnSpeed;
}

} // namespace dawdle
