#pragma once

#include <optional>

#include "engine/core/math.h"

namespace dawdle {

/// The motion sensors of a phone that is held upright and tipped by the arrow keys.
class KeyboardMotion {
public:
    /// `arrows` has -1, 0 or 1 on each axis.
    void Advance(Vec2 arrows, float seconds);
    void StartShake();

    Vec3 Acceleration() const;
    Vec3 RotationRate() const;
    float Heading() const { return heading; }

    std::optional<Vec3> heldReading; ///< replaces the keys' tilt while set

private:
    Vec3 tilt{0, -1, 0};
    Vec2 turn{0}; ///< the arrows, smoothed
    float heading = 0;
    int shakeFramesLeft = 0;
};

} // namespace dawdle
