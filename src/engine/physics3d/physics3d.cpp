/*
 * Holds the one 3D simulation and answers ray and sphere queries against its colliders. A query
 * walks the colliders in the chosen layers, drops those whose bounds are too far away, and then
 * tests the exact world shape of the rest. Gravity is state of that shared simulation, and the
 * settings component swaps it while it is enabled.
 */
#include "engine/physics3d/physics3d.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/physics3d/solid.h"
#include "engine/physics3d/solver3d.h"

namespace dawdle {
namespace {

/// The simulation in space.
class SpaceSimulation : public SimulationOf<Collider3D, Vec3> {
public:
    SpaceSimulation() : SimulationOf(Physics3D::kDefaultGravity) {}

private:
    std::unique_ptr<Solver> MakeSolver() override { return MakeSolver3D(); }
};

/// A quick test against the ball round a box.
bool PassesNear(const Ray& ray, float length, Vec3 low, Vec3 high) {
    // Half the diagonal is the ball through the box's corners; the extra hundredth keeps rounding
    // from dropping a ray that just grazes one.
    constexpr float kGenerous = 0.51f;
    const Vec3 centre = (low + high) / 2.f;
    // This is a distance only because the caller passes a unit direction. The clamp measures a box
    // behind the ray from its origin, and one beyond its end from the end.
    const float along = Clamp(Dot(centre - ray.origin, ray.direction), 0, length);
    return Distance(ray.At(along), centre) <= Distance(low, high) * kGenerous;
}

} // namespace

Simulation& Simulation3D() {
    // Built on the first call and not destroyed at exit, so objects that go away late can still
    // reach it.
    [[clang::no_destroy]] static SpaceSimulation simulation;
    return simulation;
}

namespace Physics3D {

Vec3 Gravity() {
    return Simulation3D().Gravity();
}

void SetGravity(Vec3 gravity) {
    Simulation3D().SetGravity(gravity);
}

std::optional<Hit3D> Raycast(const Ray& ray, float length, QueryLayers layers) {
    // Collects and sorts all the hits first, so it costs no less than RaycastAll.
    return FirstHit(RaycastAll(ray, length, layers));
}

std::vector<Hit3D> RaycastAll(const Ray& ray, float length, QueryLayers layers) {
    // With a direction of length 1, hit distances and `length` are both in world units, whatever
    // the caller passed.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::vector<Hit3D> hits;
    Simulation3D().ForEachCollider(layers, [&](Collider& collider, Vec3 low, Vec3 high) {
        if (!PassesNear(unit, length, low, high)) return;
        if (const auto hit = static_cast<Collider3D&>(collider).Raycast(unit, length)) hits.push_back(*hit);
    });
    // The id settles ties, so hits at equal distances come in a repeatable order.
    std::ranges::sort(hits, {}, [](const Hit3D& hit) { return std::pair(hit.distance, hit.collider->InstanceId()); });
    return hits;
}

std::vector<Ref<Collider3D>> OverlapSphere(Vec3 centre, float radius, QueryLayers layers) {
    std::vector<Ref<Collider3D>> found;
    Simulation3D().ForEachCollider(layers, [&](Collider& each, Vec3 low, Vec3 high) {
        // The clamp gives the box's nearest point to the centre. The shape lies within its box, so
        // it can't be nearer than that.
        if (Distance(glm::clamp(centre, low, high), centre) > radius) return;
        auto& collider = static_cast<Collider3D&>(each);
        const auto nearest = NearestInSolid(collider.WorldSolid(), centre);
        if (nearest && Distance(*nearest, centre) <= radius) found.emplace_back(&collider);
    });
    return found;
}

} // namespace Physics3D

void PhysicsSettings3D::OnEnable() {
    // Saved even when `gravity` is left out, because OnDisable puts it back in either case.
    gravityBefore = Physics3D::Gravity();
    if (gravity) Physics3D::SetGravity(*gravity);
}

void PhysicsSettings3D::OnDisable() {
    Physics3D::SetGravity(gravityBefore);
}

REGISTER_COMPONENT(PhysicsSettings3D, gravity);

} // namespace dawdle
