/*
 * Turns one collider piece into a Bullet collision shape, along with its pose, volume and inner
 * radius. The constructor asks the collider for its solid under the piece's local matrix, and the
 * kind of solid picks the Make overload. Boxes, capsules and hulls are built round their own
 * middle, with the offset kept in `pose`, while plain triangles have the offset baked into their
 * points. `shape` can stay null, so users must test it first.
 */
#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include "engine/physics3d/bullet_body.h"

namespace dawdle {
namespace {

/// Flat shapes get this much thickness.
constexpr float kLeastHalfSize = 0.001f;
constexpr float kHullMargin = 0.005f;
constexpr int kMostHullPoints = 96;

float Smallest(Vec3 v) {
    return std::min({v.x, v.y, v.z});
}

} // namespace

BulletShape::BulletShape(const PhysicsPiece& piece, bool dynamic)
    : serial(piece.serial),
      friction(std::max(piece.collider->friction, 0.f)),
      bounciness(piece.collider->bounciness),
      trigger(piece.collider->isTrigger) {
    Solid3D solid = static_cast<const Collider3D&>(*piece.collider).SolidUnder(piece.local);
    // Bullet's triangle mesh shape is meant for things that don't move, and it has no inside, so
    // dynamic bodies and triggers take the hull. Only this local copy of the solid changes, not
    // the collider's own setting.
    if (auto* mesh = std::get_if<SolidMesh>(&solid)) mesh->convex |= dynamic || trigger;
    std::visit([this](const auto& each) { Make(each); }, solid);
    // The solver's contact callbacks read this pointer back to find the serial, friction and
    // bounciness, so this object must stay at its address while the shape is in use.
    if (shape) shape->setUserPointer(this);
}

void BulletShape::Make(const SolidBox& box) {
    const Vec3 half = glm::max(box.half, kLeastHalfSize);
    pose = box.pose;
    volume = 8 * half.x * half.y * half.z;
    innerRadius = Smallest(half);
    shape = std::make_unique<btBoxShape>(ToBullet(half));
}

void BulletShape::Make(const SolidCapsule& capsule) {
    const float radius = std::max(capsule.radius, kLeastHalfSize), length = Distance(capsule.a, capsule.b);
    pose.position = (capsule.a + capsule.b) / 2.f;
    // A cylinder plus the two half balls at its ends: radius 0.5 and length 1 give 0.785 * (0.667
    // + 1), about 1.31.
    volume = kPi * radius * radius * (radius * 4 / 3 + length);
    innerRadius = radius;
    if (length < kLeastHalfSize) {
        shape = std::make_unique<btSphereShape>(radius);
    } else {
        // Bullet's capsule stands along y and its height leaves out the round ends, so the
        // distance between the end centres fits as it is.
        pose.rotation = FromToRotation(kUp, capsule.b - capsule.a);
        shape = std::make_unique<btCapsuleShape>(radius, length);
    }
}

void BulletShape::Make(const SolidMesh& mesh) {
    std::vector<Vec3> points;
    for (const Vec3& position : mesh.mesh->positions) points.emplace_back(mesh.matrix * Vec4(position, 1));
    if (mesh.convex) return MakeHull(std::move(points));

    const auto& indices = mesh.mesh->indices;
    if (indices.size() < 3) return;
    triangles = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles->addTriangle(ToBullet(points[indices[i]]), ToBullet(points[indices[i + 1]]),
                               ToBullet(points[indices[i + 2]]));
    }
    // The shape only refers to `triangles`, which must therefore live at least as long as it does.
    shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

void BulletShape::MakeHull(std::vector<Vec3> points) {
    // There must be at least one point. Starting from the first one, not from zero, keeps the
    // origin out of the box when the mesh lies away from it.
    Bounds box{points.front(), kZero};
    for (const Vec3& point : points) box.Include(point);
    const Vec3 size = glm::max(box.size, 2 * kLeastHalfSize);
    pose.position = box.center;
    // An estimate, not the hull's true volume: half the box is close to what a ball fills, about
    // 0.52.
    volume = size.x * size.y * size.z / 2;
    innerRadius = Smallest(size) / 3;

    auto hull = std::make_unique<btConvexHullShape>();
    // A margin here would push the support points that btShapeHull samples out beyond the real
    // ones. The final margin is set once the points are settled.
    hull->setMargin(0);
    // Passing false puts off the bounding box until all points are in, which is why it is
    // recalculated after the loop.
    for (const Vec3& point : points) hull->addPoint(ToBullet(point - box.center), false);
    hull->recalcLocalAabb();
    // Every point costs time in every contact.
    if (btShapeHull fewer(hull.get()); hull->getNumPoints() > kMostHullPoints && fewer.buildHull(0, 1)) {
        hull = std::make_unique<btConvexHullShape>(&fewer.getVertexPointer()->x(), fewer.numVertices());
    }
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    shape = std::move(hull);
}

} // namespace dawdle
