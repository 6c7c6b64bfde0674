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

/// The turn from one rotation to another, as an axis times radians.
inline Vec3 TurnBetween(Quat from, Quat to) {
    Quat turn = to * glm::conjugate(from);
    if (turn.w < 0) turn = -turn;
    const Vec3 axis{turn.x, turn.y, turn.z};
    return Normalized(axis) * 2.f * std::atan2(Length(axis), turn.w);
}

inline bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x + vector.y + vector.z);
}

} // namespace dawdle
