/*
 * Keeps a Bullet rigid body in line with a rig. `Load` puts the rig's changes into the body before
 * a step and notes the transform, and `Store` compares with that note afterwards and writes the
 * result back. Bullet places a body by its centre of mass and the rig by its own origin, so
 * `rig.centre` is added on the way in and taken off on the way out. Gravity, drag and the stopping
 * of fast bodies are handled here rather than by Bullet.
 */
#include "engine/physics3d/bullet_body.h"

#include <algorithm>

#include "engine/core/time.h"

namespace dawdle {
namespace {

constexpr float kSleepSpeed = 0.08f, kSleepSpin = 0.15f;

// Bullet multiplies motion by these factors, so freezing only y gives (1, 0, 1).
btVector3 FreeAxes(const AxisSet& frozen) {
    return {frozen.x ? 0.f : 1.f, frozen.y ? 0.f : 1.f, frozen.z ? 0.f : 1.f};
}

/// Wakes the bodies that it is shown.
struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        // Does nothing to static and kinematic objects unless forced.
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

/// Finds the first thing in a body's way.
struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
    Sweep(const btRigidBody& body, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), body(body) {}

    // Takes the place of Bullet's test by groups. It leaves out the body itself, things without
    // contact response and whatever a joint has told the body to ignore, and other dynamic bodies
    // unless asked for.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!seesDynamic && !other->isStaticOrKinematicObject()) return false;
        return other != &body && other->hasContactResponse() && body.checkCollideWith(other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
        // What flies along with the body is not in its way.
        const btVector3 closing =
            body.getLinearVelocity() - btRigidBody::upcast(result.m_hitCollisionObject)->getLinearVelocity();
        // The normal points back at the body, so approaching gives a negative product. Returning 1
        // drops the hit and lets the sweep go on to things farther away.
        if (normalInWorld && closing.dot(result.m_hitNormalLocal) * Time::kPhysicsStep > -tolerance) return 1;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
    }

    const btRigidBody& body;
    float tolerance = 0; ///< how deep a graze may go
    bool seesDynamic = false;
};

} // namespace

BulletBody::BulletBody(btDiscreteDynamicsWorld& world, PhysicsRig& rig, const Vec3& gravity)
    : world(world), rig(rig), gravity(gravity), settings(static_cast<Body3D*>(rig.body)) {
    // Otherwise adding the body to the world would overwrite the gravity that `Load` gives it.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setSleepingThresholds(kSleepSpeed, kSleepSpin);
}

BulletBody::~BulletBody() {
    // Has to come before the removal, which takes away the bounding box that it searches with.
    WakeNeighbours();
    world.removeRigidBody(&body);
}

// Gives null for an unknown piece and also for one whose solid is empty.
const BulletShape* BulletBody::ShapeOf(const PhysicsPiece& piece) const {
    const auto found = std::ranges::find(shapes, piece.serial, &BulletShape::serial);
    return found != shapes.end() && (*found)->shape ? found->get() : nullptr;
}

void BulletBody::WakeNeighbours() {
    const btBroadphaseProxy* proxy = body.getBroadphaseHandle();
    Waker waker;
    if (proxy && body.hasContactResponse()) world.getBroadphase()->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, waker);
}

void BulletBody::Reshape() {
    // Bullet reads the shape, flags and groups when a body is added, so it is taken out, changed
    // and added again.
    if (body.isInWorld()) world.removeRigidBody(&body);
    // The compound points to the shapes in `shapes`, so it goes before they do.
    whole.reset();
    shapes.clear();

    std::vector<const BulletShape*> solids;
    float volume = 0;
    Vec3 moment{0};
    for (const PhysicsPiece* piece : rig.pieces) {
        const BulletShape& shape = *shapes.emplace_back(std::make_unique<BulletShape>(*piece, rig.IsDynamic()));
        // Triggers and empty pieces stay in `shapes`, where `ShapeOf` finds them, but add neither
        // weight nor contacts.
        if (!shape.shape || shape.trigger) continue;
        solids.push_back(&shape);
        volume += shape.volume;
        moment += shape.pose.position * shape.volume;
    }
    // A single solid that is not turned can serve directly, because the body's origin is moved to
    // it. Otherwise the centre is the mean by volume: 2 at x = 0 and 1 at x = 3 give x = 1.
    const bool alone = solids.size() == 1 && Length(TurnBetween({}, solids[0]->pose.rotation)) < 1e-4f;
    rig.centre = alone ? solids[0]->pose.position : volume > 0 ? moment / volume : kZero;

    if (solids.empty()) {
        whole = std::make_unique<btSphereShape>(1); // never touched, but it gives the body an inertia
    } else if (!alone) {
        auto compound = std::make_unique<btCompoundShape>();
        for (const BulletShape* solid : solids) {
            // The children are shifted so that the compound's origin is the centre of mass; in
            // that example they land at -1 and 2.
            compound->addChildShape(ToBullet(RigidPose{solid->pose.position - rig.centre, solid->pose.rotation}),
                                    solid->shape.get());
        }
        whole = std::move(compound);
    }
    body.setCollisionShape(alone ? solids[0]->shape.get() : whole.get());
    if (rig.IsDynamic()) body.getCollisionShape()->calculateLocalInertia(1, unitInertia);
    innerRadius = 0;
    for (const BulletShape* solid : solids) innerRadius = std::max(innerRadius, solid->innerRadius);

    // Comes before the flags, because a mass of 0 makes Bullet mark the body as static, which
    // would be wrong for a kinematic one.
    body.setMassProps(rig.IsDynamic() ? 1 : 0, unitInertia * (rig.IsDynamic() ? 1 : 0));
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (!rig.IsDynamic())
        flags |=
            rig.type == BodyType::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (solids.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    body.setCenterOfMassTransform(ToBullet(RigidPose{rig.pose.ToWorld(rig.centre), rig.pose.rotation}));

    const int group = rig.IsDynamic() ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
    // Bodies that are not dynamic meet only dynamic ones, which spares pairs that could never push
    // each other.
    const int meets = rig.IsDynamic() ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
    world.addRigidBody(&body, group, solids.empty() ? 0 : meets);
}

void BulletBody::Tune() {
    body.setMassProps(settings->SafeMass(), unitInertia * settings->SafeMass());
    body.setLinearFactor(FreeAxes(settings->freezePosition));
    body.setAngularFactor(FreeAxes(settings->freezeRotation));
    // `Launch` may apply a torque right after this, which would otherwise work with the inertia of
    // the old mass.
    body.updateInertiaTensor();
}

void BulletBody::Place() {
    body.setCenterOfMassTransform(ToBullet(RigidPose{rig.pose.ToWorld(rig.centre), rig.pose.rotation}));
    // The second `WakeNeighbours` in `Load` searches with this box, so it must be at the new place
    // already.
    world.updateSingleAabb(&body);
}

void BulletBody::Launch() {
    body.setLinearVelocity(ToBullet(rig.motion.linear));
    body.setAngularVelocity(ToBullet(rig.motion.angular));
    // Adds to the spin that was just set, so the order counts.
    if (rig.IsDynamic()) body.applyTorqueImpulse(ToBullet(rig.angularImpulse));
    // An awake kinematic body keeps all that touches it awake.
    body.forceActivationState(rig.IsDynamic() || rig.motion != RigidMotion() ? ACTIVE_TAG : ISLAND_SLEEPING);
    body.setDeactivationTime(0);
}

/// Bullet's own damping cannot go beyond 1.
void BulletBody::Slow() {
    // However great the drag, the share kept stays above 0, so motion never reverses. Where drag
    // times the step is 1, half the speed is left.
    const auto kept = [](float drag) { return 1 / (1 + std::max(drag, 0.f) * Time::kPhysicsStep); };
    const Vec3 spin = FromBullet(body.getAngularVelocity() * body.getAngularFactor()) * kept(settings->angularDrag);
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor() * kept(settings->drag));
    body.setAngularVelocity(ToBullet(ClampLength(spin, settings->maxAngularSpeed)));
}

void BulletBody::Load() {
    const bool displaced = rig.teleported || rig.reshaped;
    // Bullet wakes nothing when what it rested on is moved.
    if (displaced) WakeNeighbours();
    // Comes before `Place`, which needs the new centre of mass.
    if (rig.reshaped) Reshape();
    if (rig.teleported) Place();
    if (displaced) WakeNeighbours();
    if (!settings) return;

    const auto print =
        Fingerprint::Of(settings->mass, settings->GravityShare(), settings->freezePosition, settings->freezeRotation);
    // `Reshape` leaves a mass of 1 behind, so it calls for tuning even if no setting has changed.
    const bool retuned = std::exchange(tuning, print) != print || rig.reshaped;
    if (rig.IsDynamic() && retuned) Tune();
    if (retuned || displaced || rig.roused) Launch();
    if (rig.lulled) body.forceActivationState(ISLAND_SLEEPING);
    if (rig.IsDynamic()) {
        // Bullet turns this into a force by the body's mass, so `Tune` must have run.
        body.setGravity(ToBullet(gravity) * settings->GravityShare());
        Slow();
    }
    loaded = body.getWorldTransform();
}

/// Takes a fast body back to where it has just entered something, so that the next step finds the contact.
/// Bullet's own continuous collision skips compound shapes and swallows bounces.
void BulletBody::StopAtObstacle() {
    constexpr float kCoreShare = 0.7f;
    btTransform now = body.getWorldTransform();
    // A body that moved less than its inner radius cannot have passed through anything unnoticed.
    if (innerRadius <= 0 || now.getOrigin().distance(loaded.getOrigin()) < innerRadius) return;
    const btSphereShape core(innerRadius * kCoreShare);
    Sweep sweep(body, loaded.getOrigin(), now.getOrigin());
    // The ball that is swept is smaller than the body, so it stops where the body is already a
    // little way in. With an inner radius of 1 the ball has 0.7, and approaching by less than 0.3
    // in a step counts as a graze.
    sweep.tolerance = innerRadius * (1 - kCoreShare);
    sweep.seesDynamic = settings->continuous;
    world.convexSweepTest(&core, btTransform(now.getBasis(), loaded.getOrigin()), now, sweep);
    if (!sweep.hasHit()) return;
    // Only the place is set back; the velocity stays, for the next step to turn into a bounce. A
    // path from 0 to 10 with a hit at 0.4 ends at 4.
    now.setOrigin(loaded.getOrigin().lerp(now.getOrigin(), sweep.m_closestHitFraction));
    body.setCenterOfMassTransform(now);
}

void BulletBody::Store() {
    if (!rig.IsDynamic()) return;
    // Goes first, so that the pose below is the corrected one.
    StopAtObstacle();
    rig.asleep = !body.isActive();
    rig.motion = {FromBullet(body.getLinearVelocity()), FromBullet(body.getAngularVelocity())};
    // A body that did not move leaves the rig's pose untouched, free of rounding.
    if (body.getWorldTransform() == loaded) return;

    // Bullet works the rotation out anew in each step, with rounding, also for a body that cannot turn.
    if (body.getAngularFactor().isZero()) {
        body.getWorldTransform().setBasis(loaded.getBasis());
    } else {
        const btQuaternion turn = body.getOrientation();
        rig.pose.rotation = glm::normalize(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
    }
    // Uses the rotation from just above, so it must come last.
    rig.pose.position = FromBullet(body.getCenterOfMassPosition()) - rig.pose.rotation * rig.centre;
}

} // namespace dawdle
