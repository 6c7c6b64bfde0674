/*
 * Gives the 3D bodies, colliders and joints their behaviour and registers their fields. A collider
 * describes its shape under a given matrix in SolidUnder; Place applies that to the object's world
 * matrix, stores the result in `solid` and returns its bounds. Ray and nearest-point queries go
 * through WorldSolid, which refreshes before it hands out the stored shape. Bodies, colliders and
 * joints all name the same shared simulation as their home.
 */
#include "engine/core/registry.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/solid.h"
#include "engine/physics3d/solver3d.h"

namespace dawdle {
namespace {

// The lengths of the matrix's columns carry no sign, so a scale of -2 counts as 2.
Vec3 ScaleOf(const Mat4& matrix) {
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

} // namespace

void Body3D::AddExplosion(float force, Vec3 origin, float radius, float lift, ForceKind kind) {
    const Vec3 middle = CentreOfMass();
    // The centre of mass is the first candidate, so a body with no usable collider is still struck
    // there.
    Vec3 struck = middle;
    for (const auto& collider : object->GetAllInChildren<Collider3D>()) {
        // A collider further down may belong to another body of its own, so being a child is not
        // enough.
        if (!collider->Enabled() || collider->isTrigger || collider->AttachedBody() != this) continue;
        const Vec3 point = collider->ClosestPoint(origin);
        if (Distance(point, origin) < Distance(struck, origin)) struck = point;
    }
    // Fades evenly with distance: with radius 4 and the struck point 1 away, the strength is 0.75.
    // A radius of zero or less means full strength at any distance.
    const float strength = radius > 0 ? 1 - Distance(struck, origin) / radius : 1;
    if (strength <= 0) return;
    // Lift lowers the origin for the direction only, which tilts the push upward; the strength
    // above still uses the real origin. If the lowered origin is right at the middle there is no
    // direction, and the push goes straight up.
    const Vec3 away = Normalized(middle - (origin - kUp * lift));
    AddForceAt((away == kZero ? kUp : away) * force * strength, struck, kind);
}

Simulation& Body3D::Home() const {
    return Simulation3D();
}

RigidMotion Body3D::Motion() const {
    // A body that isn't dynamic reports no motion, whatever its velocity fields hold.
    return IsDynamic() ? RigidMotion{velocity, angularVelocity} : RigidMotion();
}

void Body3D::SetMotion(const RigidMotion& motion) {
    velocity = motion.linear;
    angularVelocity = motion.angular;
}

Ref<Body3D> Collider3D::AttachedBody() const {
    return BodyAbove<Body3D>(object);
}

std::optional<Hit3D> Collider3D::Raycast(const Ray& ray, float length) {
    auto hit = CastAtSolid(WorldSolid(), ray, length);
    if (hit) {
        hit->object = object;
        hit->collider = this;
    }
    return hit;
}

Vec3 Collider3D::ClosestPoint(Vec3 point) const {
    // An empty solid has no nearest point, so the object's position stands in.
    return NearestInSolid(WorldSolid(), point).value_or(object->Position());
}

const Solid3D& Collider3D::WorldSolid() const {
    Refresh();
    return solid;
}

Simulation& Collider3D::Home() const {
    return Simulation3D();
}

Collider::Extent Collider3D::Place() const {
    solid = SolidUnder(object->WorldMatrix());
    // An empty solid still needs an extent, and gets a box of no size at the object's position.
    const Bounds box = BoundsOf(solid).value_or(Bounds{object->Position(), kZero});
    return {box.Min(), box.Max()};
}

Solid3D BoxCollider3D::SolidUnder(const Mat4& matrix) const {
    // BoxUnder starts from a cube that reaches 1 each way, hence half the size: a size of 3
    // reaches 1.5 from the centre.
    return BoxUnder(glm::scale(glm::translate(matrix, center), size / 2.f));
}

Solid3D SphereCollider3D::SolidUnder(const Mat4& matrix) const {
    const Vec3 scale = ScaleOf(matrix), middle = matrix * Vec4(center, 1);
    const float size = radius * std::max({scale.x, scale.y, scale.z});
    return size > 0 ? Solid3D(SolidCapsule{middle, middle, size}) : Solid3D();
}

Solid3D CapsuleCollider3D::SolidUnder(const Mat4& matrix) const {
    const int axis = static_cast<int>(along);
    const Vec3 scale = ScaleOf(matrix), middle = matrix * Vec4(center, 1);
    // The radius follows the larger scale of the two axes across the capsule. Along Y, axis is 1
    // and these are 2 and 0.
    const float size = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Height includes the round ends: height 2 and radius 0.5 at scale 1 give a reach of 0.5, so
    // the end centres are 1 apart. When the height is no more than twice the radius, the reach is
    // 0 and the capsule becomes a ball.
    const Vec3 reach = Normalized(Vec3(matrix[axis])) * std::max(height * scale[axis] / 2 - size, 0.f);
    return size > 0 ? Solid3D(SolidCapsule{middle - reach, middle + reach, size}) : Solid3D();
}

Solid3D MeshCollider3D::SolidUnder(const Mat4& matrix) const {
    const Mesh* loaded = mesh.get();
    // BoxUnder serves here as a test of the matrix: one flattened to a plane passes, but one
    // squashed to a line or a point leaves no solid.
    if (!loaded || loaded->positions.empty() || std::holds_alternative<std::monostate>(BoxUnder(matrix))) return {};
    return SolidMesh{loaded, glm::translate(matrix, center), convex};
}

Fingerprint MeshCollider3D::ShapePrint() const {
    // The version is part of the print so that the same mesh at the same address can still count
    // as changed.
    const Mesh* loaded = mesh.get();
    return Fingerprint::Of(center, convex, loaded, loaded ? loaded->Version() : 0);
}

Simulation& Joint3D::Home() const {
    return Simulation3D();
}

Joint::Ends Joint3D::Tied() const {
    return {connected, anchor, connectedAnchor, autoAnchor};
}

REGISTER_DERIVED(Body3D, Body, velocity, angularVelocity, maxAngularSpeed, freezePosition, freezeRotation);
REGISTER_DERIVED(Collider3D, Collider, center);
REGISTER_DERIVED(BoxCollider3D, Collider3D, size);
REGISTER_DERIVED(SphereCollider3D, Collider3D, radius);
REGISTER_DERIVED(CapsuleCollider3D, Collider3D, radius, height, along);
REGISTER_DERIVED(MeshCollider3D, Collider3D, mesh, convex);
REGISTER_DERIVED(Joint3D, Joint, connected, anchor, connectedAnchor, autoAnchor);
REGISTER_DERIVED(HingeJoint3D, Joint3D, axis, useLimits, minAngle, maxAngle, useMotor, motorSpeed, maxMotorTorque,
                 spring, damper);
REGISTER_DERIVED(SpringJoint3D, Joint3D, spring, damper, minDistance, maxDistance);

} // namespace dawdle
