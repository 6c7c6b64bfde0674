#pragma once

#include <optional>

#include "engine/physics3d/collider3d.h"

namespace dawdle {

/// The box that a matrix makes of the cube from -1 to 1. It may be flat; a line or a point gives nothing.
Solid3D BoxUnder(const Mat4& matrix);
/// Nothing for an empty solid.
std::optional<Bounds> BoundsOf(const Solid3D& solid);
/// Fills in where the hit is, but not what was hit.
std::optional<Hit3D> CastAtSolid(const Solid3D& solid, const Ray& ray, float length);
/// The point itself if it is inside; nothing for an empty solid.
std::optional<Vec3> NearestInSolid(const Solid3D& solid, Vec3 point);

} // namespace dawdle
