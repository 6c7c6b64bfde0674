#pragma once

#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider3d.h"
#include "engine/physics3d/joint3d.h"

#include <optional>
#include <vector>

/// The 3D world. Queries see enabled colliders, triggers too, where they are now.
namespace dawdle::Physics3D {

inline constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// The nearest hit. A collider that the ray starts in is not hit.
std::optional<Hit3D> Raycast(const Ray& ray, float length = kEndlessRay, QueryLayers layers = kEveryLayer);
/// One hit per collider, nearest first.
std::vector<Hit3D> RaycastAll(const Ray& ray, float length = kEndlessRay, QueryLayers layers = kEveryLayer);
std::vector<Ref<Collider3D>> OverlapSphere(Vec3 centre, float radius, QueryLayers layers = kEveryLayer);

} // namespace dawdle::Physics3D

namespace dawdle {

/// Sets the 3D world's gravity for one game, and puts the old one back when it is disabled.
class PhysicsSettings3D : public Component {
public:
    std::optional<Vec3> gravity; ///< leave it out in a game that sets gravity in code

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 gravityBefore{0};
};

} // namespace dawdle
