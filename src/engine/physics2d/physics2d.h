#pragma once

#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/joint2d.h"

#include <optional>
#include <vector>

namespace dawdle {

/// Where a ray met a 2D collider.
struct Hit2D {
    Ref<Object> object;
    Ref<Collider2D> collider;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
};

/// The 2D world. Queries see enabled colliders, triggers too, where they are now.
namespace Physics2D {

inline constexpr Vec2 kDefaultGravity{0, -9.81f};

/// In world units a second squared.
Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// The collider at a point; of several, the one with the lowest z.
Ref<Collider2D> OverlapPoint(Vec2 point, QueryLayers layers = kEveryLayer);
/// Lowest z first.
std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, QueryLayers layers = kEveryLayer);
Ref<Collider2D> OverlapCircle(Vec2 centre, float radius, QueryLayers layers = kEveryLayer);
std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2 centre, float radius, QueryLayers layers = kEveryLayer);

/// A ray in the plane. One that starts inside a collider hits it at distance 0, even with no direction.
std::optional<Hit2D> Raycast(Vec2 origin, Vec2 direction, float length = kEndlessRay, QueryLayers layers = kEveryLayer);
/// Nearest first.
std::vector<Hit2D> RaycastAll(Vec2 origin, Vec2 direction, float length = kEndlessRay,
                              QueryLayers layers = kEveryLayer);

/// A ray through space, such as a camera's, against each collider at its object's z.
std::optional<Hit2D> Pick(const Ray& ray, float length = kEndlessRay, QueryLayers layers = kEveryLayer);
/// Nearest first.
std::vector<Hit2D> PickAll(const Ray& ray, float length = kEndlessRay, QueryLayers layers = kEveryLayer);

} // namespace Physics2D

/// Sets up the 2D world for one game, for as long as it is enabled.
class PhysicsSettings2D : public Component {
public:
    /// About the size of a typical body: 100 suits a game laid out in pixels. It only tunes the solver;
    /// velocities, forces and gravity are in world units whatever it is.
    float unitsPerMetre = 1;
    /// Solver passes in each physics step. More keep a fast body from sinking deep into another within a step, as
    /// a row of balls that knock each other needs.
    int subSteps = 1;
    std::optional<Vec2> gravity; ///< replaces the world's; with or without it, the old one comes back afterwards

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 gravityBefore{0};
};

/// Pushes every dynamic body that overlaps the colliders (usually triggers) on its object.
class AreaEffector2D : public Component {
public:
    float forceMagnitude = 0;
    float forceVariation = 0; ///< up to this much more, at random each step
    float forceAngle = 90;    ///< degrees anticlockwise from the world's x axis
    float drag = 0;           ///< extra drag inside the area

    void OnPhysicsStep() override;
};

} // namespace dawdle
