#pragma once

#include "engine/core/math.h"

namespace dawdle {

/// A place and a turn in the world, without scale.
struct RigidPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
    Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position); }
    bool operator==(const RigidPose&) const = default;
};

/// How fast a body moves and turns.
struct RigidMotion {
    Vec3 linear{0};
    Vec3 angular{0}; ///< radians a second about each world axis

    bool operator==(const RigidMotion&) const = default;
};

} // namespace dawdle
