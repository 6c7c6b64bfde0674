/*
 * Runs the 2D world: the one plane simulation, the queries on it, the settings that shape its
 * solver and gravity, and an area that pushes bodies. Overlaps and rays gather colliders by their
 * boxes through CollidersNear, test the exact figures, then sort, and the single-result queries
 * take the front of that list. Enabled settings share a list whose last entry is read when a
 * solver is made, so changing the list goes with dropping the solver.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/physics2d/figure.h"
#include "engine/physics2d/solver2d.h"

namespace dawdle {
namespace {

/// The enabled ones; the last decides the scale.
std::vector<Ref<PhysicsSettings2D>> settings;

/// The simulation in the xy plane.
class PlaneSimulation : public SimulationOf<Collider2D, Vec2> {
public:
    PlaneSimulation() : SimulationOf(Vec3(Physics2D::kDefaultGravity, 0)) {}

private:
    std::unique_ptr<Solver> MakeSolver() override {
        // A scale of zero or less falls back to 1, and there is at least one pass.
        const bool scaled = !settings.empty() && settings.back()->unitsPerMetre > 0;
        return MakeSolver2D(scaled ? settings.back()->unitsPerMetre : 1,
                            settings.empty() ? 1 : std::max(settings.back()->subSteps, 1));
    }

    RigidPose Frame(const RigidPose& pose) const override {
        // Drops depth and tilt, leaving a position in the plane and a turn about z.
        return {Vec3(Vec2(pose.position), 0), glm::angleAxis(PlaneAngle(pose.rotation), kForward)};
    }
};

/// The colliders whose boxes reach into the one given.
std::vector<Collider2D*> CollidersNear(Vec2 from, Vec2 to, LayerMask layers) {
    std::vector<Collider2D*> found;
    Simulation2D().ForEachCollider(layers, [&](Collider& collider, Vec3 low, Vec3 high) {
        // Boxes that just touch are kept, which lets a box of no size find what lies at a point.
        // The cast below relies on this simulation holding nothing but Collider2D.
        if (low.x > to.x || low.y > to.y || high.x < from.x || high.y < from.y) return;
        found.push_back(static_cast<Collider2D*>(&collider));
    });
    return found;
}

/// The older one comes first at equal depth.
std::pair<float, int> DepthOf(const Ref<Collider2D>& collider) {
    return {collider->object->Position().z, collider->InstanceId()};
}

std::vector<Hit2D> NearestFirst(std::vector<Hit2D> hits) {
    // Hits at one distance go by depth, then age: of two colliders round a ray's origin, both at
    // 0, the one with the lower z leads.
    std::ranges::sort(hits, {}, [](const Hit2D& hit) { return std::pair(hit.distance, DepthOf(hit.collider)); });
    return hits;
}

} // namespace

Simulation& Simulation2D() {
    // Made on first use and never destroyed, so that objects torn down as the program ends can
    // still reach it.
    [[clang::no_destroy]] static PlaneSimulation simulation;
    return simulation;
}

float PlaneAngle(Quat rotation) {
    constexpr float kEdgeOn = 1e-3f;
    const Vec2 right(rotation * kRight), up(rotation * kUp);
    // Turned a quarter about y, the right axis has almost no length in the plane and its angle
    // means nothing, so the up axis is used. An up of (-1, 0) gives 90 degrees, as a right of (0,
    // 1) does.
    return Length(right) > kEdgeOn ? std::atan2(right.y, right.x) : std::atan2(-up.x, up.y);
}

namespace Physics2D {

Vec2 Gravity() {
    return Vec2(Simulation2D().Gravity());
}

void SetGravity(Vec2 gravity) {
    Simulation2D().SetGravity(Vec3(gravity, 0));
}

Ref<Collider2D> OverlapPoint(Vec2 point, QueryLayers layers) {
    // With radius 0, only a figure that holds the point or has it on its outline is at distance 0.
    return OverlapCircle(point, 0, layers);
}

std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, QueryLayers layers) {
    return OverlapCircleAll(point, 0, layers);
}

Ref<Collider2D> OverlapCircle(Vec2 centre, float radius, QueryLayers layers) {
    return FirstHit(OverlapCircleAll(centre, radius, layers)).value_or(nullptr);
}

std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2 centre, float radius, QueryLayers layers) {
    std::vector<Ref<Collider2D>> found;
    for (Collider2D* collider : CollidersNear(centre - radius, centre + radius, layers)) {
        const Figure2D& figure = collider->WorldFigure();
        // NearestInFigure needs points, and a collider scaled to nothing has none.
        if (!figure.points.empty() && Distance(NearestInFigure(figure, centre), centre) <= radius)
            found.emplace_back(collider);
    }
    std::ranges::sort(found, {}, DepthOf);
    return found;
}

std::optional<Hit2D> Raycast(Vec2 origin, Vec2 direction, float length, QueryLayers layers) {
    return FirstHit(RaycastAll(origin, direction, length, layers));
}

std::vector<Hit2D> RaycastAll(Vec2 origin, Vec2 direction, float length, QueryLayers layers) {
    direction = Normalized(direction);
    // The cap applies to the search box; the cast still gets `length`. The corners are sorted
    // below because a ray may run left or down.
    const Vec2 end = origin + direction * std::min(length, kEndlessRay);
    std::vector<Hit2D> hits;
    for (Collider2D* collider : CollidersNear(glm::min(origin, end), glm::max(origin, end), layers)) {
        if (const auto hit = CastAtFigure(collider->WorldFigure(), origin, direction, length)) {
            hits.push_back({collider->object, collider, hit->point, hit->normal, hit->distance});
        }
    }
    return NearestFirst(std::move(hits));
}

std::optional<Hit2D> Pick(const Ray& ray, float length, QueryLayers layers) {
    return FirstHit(PickAll(ray, length, layers));
}

std::vector<Hit2D> PickAll(const Ray& ray, float length, QueryLayers layers) {
    std::vector<Hit2D> hits;
    // A ray that runs parallel to the plane reaches no other depth, and would divide by zero.
    if (ray.direction.z == 0) return hits;
    Simulation2D().ForEachCollider(layers, [&](Collider& each, Vec3 low, Vec3 high) {
        // A collider's box is flat, so low.z is its depth. From z -10 with a direction z of 0.5,
        // depth 0 is reached at 20.
        const float distance = (low.z - ray.origin.z) / ray.direction.z;
        const Vec2 point(ray.At(distance));
        // Clamping leaves the point as it is just when it lies in the box, a cheap test before the
        // exact one.
        if (distance < 0 || distance > length || point != glm::clamp(point, Vec2(low), Vec2(high))) return;
        auto& collider = static_cast<Collider2D&>(each);
        if (collider.Contains(point)) hits.push_back({collider.object, &collider, point, Vec2(0), distance});
    });
    return NearestFirst(std::move(hits));
}

} // namespace Physics2D

void PhysicsSettings2D::OnEnable() {
    settings.emplace_back(this);
    // Comes after the list has changed, since MakeSolver reads the last entry.
    Simulation2D().DropSolver();
    // Also without a gravity of its own, so that a game which tilts gravity leaves nothing behind.
    gravityBefore = Physics2D::Gravity();
    if (gravity) Physics2D::SetGravity(*gravity);
}

void PhysicsSettings2D::OnDisable() {
    const auto next = settings.erase(std::ranges::find(settings, Ref(this)));
    Simulation2D().DropSolver();
    // Otherwise the next settings inherit the older gravity. Say the world has -10, A sets -5 and
    // B then -2: when A goes, B takes over -10 in place of -5, and restores that when it goes.
    if (next == settings.end()) return Physics2D::SetGravity(gravityBefore);
    (*next)->gravityBefore = gravityBefore;
    if (!(*next)->gravity) Physics2D::SetGravity(gravityBefore);
}

void AreaEffector2D::OnPhysicsStep() {
    // Bodies are gathered before any is pushed, so one with several colliders, or in several of
    // the areas, is pushed once a step.
    std::vector<Ref<Body2D>> pushed;
    for (const auto& area : object->GetAll<Collider2D>()) {
        if (!area->ActiveAndEnabled()) continue;
        const Bounds box = area->WorldBounds();
        for (const Collider2D* collider : CollidersNear(Vec2(box.Min()), Vec2(box.Max()), {})) {
            const auto body = collider->AttachedBody();
            // The area's own body is left out, and these cheap tests spare the exact overlap.
            if (!body || !body->IsDynamic() || body == area->AttachedBody() || std::ranges::count(pushed, body))
                continue;
            if (area->Overlaps(*collider)) pushed.push_back(body);
        }
    }
    for (const auto& body : pushed) {
        // Draws a random number only if there is variation, so a steady area leaves the random
        // sequence alone.
        const float force = forceMagnitude + (forceVariation != 0 ? RandomFloat() * forceVariation : 0);
        body->AddForce(Rotated({force, 0}, forceAngle));
        // Dividing slows a body without ever turning it round, for a drag of 0 or more: a product
        // of 1 halves the velocity.
        body->velocity /= 1 + drag * Time::kPhysicsStep;
    }
}

REGISTER_COMPONENT(PhysicsSettings2D, unitsPerMetre, subSteps, gravity);
REGISTER_COMPONENT(AreaEffector2D, forceMagnitude, forceVariation, forceAngle, drag);

} // namespace dawdle
