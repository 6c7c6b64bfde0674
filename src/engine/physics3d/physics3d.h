#pragma once

#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider3d.h"
#include "engine/physics3d/joint3d.h"

#include <optional>
#include <vector>

/// The 3D world. Queries see enabled colliders, triggers too, where they are now; `layers` has a bit per layer.
namespace dawdle::Physics3D {

inline const Vec3 kDefaultGravity{0, -9.81f, 0};

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// The nearest hit. A collider that the ray starts in is not hit.
std::optional<Hit3D> Raycast(const Ray& ray, float length = kEndlessRay, std::uint32_t layers = kEveryLayer);
/// One hit per collider, nearest first.
std::vector<Hit3D> RaycastAll(const Ray& ray, float length = kEndlessRay, std::uint32_t layers = kEveryLayer);
std::vector<Ref<Collider3D>> OverlapSphere(Vec3 centre, float radius, std::uint32_t layers = kEveryLayer);

} // namespace dawdle::Physics3D
