#include "engine/physics3d/solver3d.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/core/time.h"
#include "engine/physics3d/bullet_body.h"

namespace dawdle {
namespace {

/// Bullet keeps points for shapes that are only close; nearer than this they touch.
constexpr float kTouchingGap = 0.002f;
/// Slower impacts do not bounce, so that things come to rest.
constexpr float kBounceSpeed = 1;
constexpr float kSecondsToSleep = 1;

/// The wrapper may hold one triangle of the shape.
const BulletShape& ShapeIn(const btCollisionObjectWrapper* wrapper) {
    while (wrapper->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) wrapper = wrapper->m_parent;
    return *static_cast<const BulletShape*>(wrapper->getCollisionShape()->getUserPointer());
}

/// Bullet knows one surface for a whole body; this gives a new point those of its two pieces, and their serials.
bool LabelPoint(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                const btCollisionObjectWrapper* second, int, int) {
    const BulletShape &a = ShapeIn(first), &b = ShapeIn(second);
    point.m_partId0 = a.serial;
    point.m_partId1 = b.serial;
    point.m_combinedFriction = std::sqrt(a.friction * b.friction);
    point.m_combinedRestitution = std::max(a.bounciness, b.bounciness);
    return true;
}

/// A world whose kinematic bodies keep the velocities that they are given.
class World3D : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    void saveKinematicState(btScalar) override {}
};

/// Keeps the deepest point at which two objects overlap.
struct Overlap : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > depth) return 0;
        depth = point.getDistance();
        touch = {ShapeIn(a).serial, ShapeIn(b).serial, FromBullet(point.getPositionWorldOnB()),
                 FromBullet(point.m_normalWorldOnB)};
        return 0;
    }

    float depth = 0;
    std::optional<PhysicsTouch> touch;
};

/// The 3D solver.
class BulletSolver : public Solver {
public:
    BulletSolver() {
        gContactAddedCallback = LabelPoint;
        gDeactivationTime = kSecondsToSleep;
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_restitutionVelocityThreshold = kBounceSpeed;
        // Things that overlap are moved apart without being thrown.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
        world.getSolverInfo().m_splitImpulseTurnErp = 0.5f;
        // With any less, a tower of eight boxes sways until it falls.
        world.getSolverInfo().m_warmstartingFactor = 1;
    }

    std::unique_ptr<SolverBody> MakeBody(PhysicsRig& rig) override {
        return std::make_unique<BulletBody>(world, rig, gravity);
    }
    std::unique_ptr<SolverJoint> MakeJoint(const PhysicsLink& link) override { return MakeBulletJoint(world, link); }

    std::vector<PhysicsTouch> Step() override {
        world.stepSimulation(Time::kPhysicsStep, 0);
        std::vector<PhysicsTouch> touches;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            if (manifold.getNumContacts() > 0) touches.push_back(TouchOf(manifold));
        }
        return touches;
    }

    std::optional<PhysicsTouch> Probe(const PhysicsPiece& first, const PhysicsPiece& second) override {
        btCollisionObject a, b;
        if (!Stand(a, first) || !Stand(b, second)) return {};
        Overlap overlap;
        world.contactPairTest(&a, &b, overlap);
        return overlap.touch;
    }

private:
    static PhysicsTouch TouchOf(const btPersistentManifold& manifold) {
        const btManifoldPoint* deepest = &manifold.getContactPoint(0);
        bool pushed = false;
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            if (point.getDistance() < deepest->getDistance()) deepest = &point;
            pushed |= point.getAppliedImpulse() > 0;
        }
        return {deepest->m_partId0, deepest->m_partId1, FromBullet(deepest->getPositionWorldOnB()),
                FromBullet(deepest->m_normalWorldOnB), !pushed && deepest->getDistance() > kTouchingGap};
    }

    /// Makes `object` the piece alone, where it is now.
    static bool Stand(btCollisionObject& object, const PhysicsPiece& piece) {
        const BulletShape* shape = BulletBody::Of(*piece.rig).ShapeOf(piece);
        if (!shape) return false;
        object.setCollisionShape(shape->shape.get());
        object.setWorldTransform(ToBullet(piece.rig->pose) * ToBullet(shape->pose));
        return true;
    }

    /// The usual pools take megabytes and a frame to prepare; contacts beyond these come from the heap.
    static btDefaultCollisionConstructionInfo SmallPools() {
        constexpr int kPooledContacts = 256;
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
        return info;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    World3D world{&dispatcher, &broadphase, &solver, &configuration};
};

} // namespace

std::unique_ptr<Solver> MakeSolver3D() {
    return std::make_unique<BulletSolver>();
}

} // namespace dawdle
