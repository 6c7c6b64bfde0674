#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/solver.h"
#include "engine/physics3d/physics3d.h"

// For the 3D solver's own files only.
namespace dawdle {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const RigidPose& pose) {
    const Quat& q = pose.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// A piece as a Bullet shape, whose user pointer leads back here.
struct BulletShape {
    BulletShape(const PhysicsPiece& piece, bool dynamic);

    int serial;
    float friction, bounciness;
    bool trigger;
    RigidPose pose; ///< in the rig's
    float volume = 0;
    float innerRadius = 0; ///< roughly that of the largest ball inside
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape; ///< null for an empty solid

private:
    void Make(std::monostate) {}
    void Make(const SolidBox& box);
    void Make(const SolidCapsule& capsule);
    void Make(const SolidMesh& mesh);
    void MakeHull(std::vector<Vec3> points);
};

/// A rig as a Bullet body, whose origin is the centre of mass.
class BulletBody : public SolverBody {
public:
    BulletBody(btDiscreteDynamicsWorld& world, PhysicsRig& rig, const Vec3& gravity);
    ~BulletBody() override;

    static BulletBody& Of(const PhysicsRig& rig) { return static_cast<BulletBody&>(*rig.solverBody); }

    void Load() override;
    void Store() override;
    const BulletShape* ShapeOf(const PhysicsPiece& piece) const;

    btRigidBody body{0, nullptr, nullptr};

private:
    void Reshape();
    void Tune();
    void Place();
    void Launch();
    void Slow();
    void WakeNeighbours();
    void StopAtObstacle();

    btDiscreteDynamicsWorld& world;
    PhysicsRig& rig;
    const Vec3& gravity;
    const Body3D* settings; ///< null for a lone collider
    Fingerprint tuning;
    std::vector<std::unique_ptr<BulletShape>> shapes;
    std::unique_ptr<btCollisionShape> whole; ///< unless one shape serves alone
    btVector3 unitInertia{1, 1, 1};
    float innerRadius = 0;
    btTransform loaded;
};

std::unique_ptr<SolverJoint> MakeBulletJoint(btDiscreteDynamicsWorld& world, const PhysicsLink& link);

} // namespace dawdle
