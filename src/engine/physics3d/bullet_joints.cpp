/*
 * Joins two Bullet bodies, or one body and the world, by a hinge or a spring. The base class finds
 * the bodies, measures the anchors from their centres of mass, turns off collisions between them
 * if asked, and wakes both when the joint comes, goes or is disturbed. Bullet solves the hinge
 * itself, while the springs of both kinds are impulses given in `BeforeStep`, which therefore has
 * to run once before each step, after the bodies are loaded.
 */
#include "engine/core/time.h"
#include "engine/physics3d/bullet_body.h"

namespace dawdle {
namespace {

constexpr float kStep = Time::kPhysicsStep;

/// One step of a spring, worked out from where it will end up, so that no stiffness can blow it apart.
float SpringImpulse(float stretch, float speed, float inverseMass, float spring, float damper) {
    // The result is against the stretch and the speed. For a very stiff spring at rest it
    // approaches the stretch divided by the step and by `inverseMass`, which is just enough to
    // close the gap in one step and no more.
    const float resistance = damper + spring * kStep;
    return -(spring * stretch + resistance * speed) * kStep / (1 + resistance * kStep * inverseMass);
}

/// What both kinds of joint need: the two bodies, kept awake together.
class BulletJoint : public SolverJoint {
public:
    BulletJoint(btDiscreteDynamicsWorld& world, const PhysicsLink& link)
        : world(world),
          link(link),
          own(BulletBody::Of(*link.rig).body),
          other(link.other ? BulletBody::Of(*link.other).body : btTypedConstraint::getFixedBody()),
          anchor(link.anchor - link.rig->centre),
          otherAnchor(link.otherAnchor - (link.other ? link.other->centre : kZero)),
          ignoring(link.other && !link.joint->collideConnected) {
        if (ignoring) {
            Ignore(true);
            // Contacts that Bullet has found already would go on pushing.
            world.getPairCache()->cleanProxyFromPairs(own.getBroadphaseHandle(), world.getDispatcher());
        }
        Wake();
    }
    ~BulletJoint() override {
        if (ignoring) Ignore(false);
        Wake();
    }

protected:
    void Wake() const {
        own.activate();
        other.activate();
    }

    void WakeIfDisturbed() const {
        // The world has no rig and is never disturbed.
        const auto disturbed = [](const PhysicsRig* rig) { return rig && (rig->teleported || rig->roused); };
        if (disturbed(link.rig) || disturbed(link.other)) Wake();
    }

    btDiscreteDynamicsWorld& world;
    const PhysicsLink& link;
    btRigidBody& own;
    btRigidBody& other;
    Vec3 anchor, otherAnchor; ///< from each centre of mass

private:
    void Ignore(bool ignore) const {
        // Set on both bodies, because a check may start from either; the sweep for fast bodies
        // asks only the one that moves.
        own.setIgnoreCollisionCheck(&other, ignore);
        other.setIgnoreCollisionCheck(&own, ignore);
    }

    bool ignoring;
};

/// An axle, with Bullet's limits and motor and our own spring.
class BulletHinge : public BulletJoint {
public:
    BulletHinge(btDiscreteDynamicsWorld& world, const PhysicsLink& link, const HingeJoint3D& settings)
        : BulletJoint(world, link),
          settings(settings),
          hinge(own, other, ToBullet(RigidPose{anchor, Axle()}),
                ToBullet(RigidPose{otherAnchor, link.restTurn * Axle()})) {
        const auto [low, high] = std::minmax(settings.minAngle, settings.maxAngle);
        if (settings.useLimits) hinge.setLimit(low * kDegToRad, high * kDegToRad);
        // Bullet wants the greatest impulse in a step, hence the torque times the step.
        hinge.enableAngularMotor(settings.useMotor, settings.motorSpeed * kDegToRad, settings.maxMotorTorque * kStep);
        world.addConstraint(&hinge);
    }
    // The world holds a plain pointer to the hinge, so it is taken out before the member goes.
    ~BulletHinge() override { world.removeConstraint(&hinge); }

    void BeforeStep() override {
        WakeIfDisturbed();
        // Pushing a sleeping pair would be wasted, and without spring and damper Bullet does all
        // the work.
        if ((settings.spring <= 0 && settings.damper <= 0) || (!own.isActive() && !other.isActive())) return;
        // Column 2 is the z axis of the hinge's frame, turned into the world by the body's
        // rotation.
        const btVector3 axis = own.getWorldTransform().getBasis() * hinge.getAFrame().getBasis().getColumn(2);
        const float speed = axis.dot(own.getAngularVelocity() - other.getAngularVelocity());
        const float inverseInertia =
            own.computeAngularImpulseDenominator(axis) + other.computeAngularImpulseDenominator(axis);
        const float impulse =
            SpringImpulse(hinge.getHingeAngle(), speed, inverseInertia, settings.spring, settings.damper);
        own.applyTorqueImpulse(axis * impulse);
        other.applyTorqueImpulse(-axis * impulse);
    }

private:
    /// Bullet's hinges turn about z.
    Quat Axle() const { return settings.axis == kZero ? Quat() : FromToRotation(kForward, settings.axis); }

    // Must be declared before `hinge`, whose construction reads the axis from it.
    const HingeJoint3D& settings;
    btHingeConstraint hinge;
};

/// A spring along the line between the anchors, which none of Bullet's joints is.
class BulletSpring : public BulletJoint {
public:
    BulletSpring(btDiscreteDynamicsWorld& world, const PhysicsLink& link, const SpringJoint3D& settings)
        : BulletJoint(world, link), settings(settings) {}

    void BeforeStep() override {
        WakeIfDisturbed();
        const auto lively = [](const btRigidBody& body) { return body.getInvMass() > 0 && body.isActive(); };
        if (!lively(own) && !lively(other)) return;
        // One moving end is enough to wake the other, which would not follow its impulse asleep.
        // Static bodies are not woken by this.
        if (!lively(own)) own.activate();
        if (!lively(other)) other.activate();

        const btVector3 from = other.getWorldTransform()(ToBullet(otherAnchor)),
                        to = own.getWorldTransform()(ToBullet(anchor));
        const float length = from.distance(to);
        // Between the two distances the spring is slack. With 2 and 5, a length of 7 gives a
        // stretch of 2, a length of 1 gives -1 and a length of 3 gives 0. A maximum below the
        // minimum counts as the minimum.
        const float stretch =
            length - Clamp(length, settings.minDistance, std::max(settings.minDistance, settings.maxDistance));
        // Where the anchors coincide there is no direction to push in, and dividing by the length
        // would fail.
        if (stretch == 0 || length < SIMD_EPSILON) return;

        const btVector3 along = (to - from) / length;
        const btVector3 arm = to - own.getCenterOfMassPosition(), otherArm = from - other.getCenterOfMassPosition();
        const float speed = along.dot(ComingVelocity(own, arm) - ComingVelocity(other, otherArm));
        const float inverseMass =
            own.computeImpulseDenominator(to, along) + other.computeImpulseDenominator(from, along);
        const btVector3 impulse = along * SpringImpulse(stretch, speed, inverseMass, settings.spring, settings.damper);
        // The two impulses are equal and opposite, so the spring adds no momentum to the pair.
        own.applyImpulse(impulse, arm);
        other.applyImpulse(-impulse, otherArm);
    }

private:
    // Adds the speed that gravity will give in the coming step, which Bullet has not applied yet.
    // Without it the spring would answer the fall one step late.
    static btVector3 ComingVelocity(const btRigidBody& body, const btVector3& arm) {
        const btVector3 fall =
            body.getInvMass() > 0 ? body.getGravity() * body.getLinearFactor() * kStep : btVector3(0, 0, 0);
        return body.getVelocityInLocalPoint(arm) + fall;
    }

    const SpringJoint3D& settings;
};

} // namespace

std::unique_ptr<SolverJoint> MakeBulletJoint(btDiscreteDynamicsWorld& world, const PhysicsLink& link) {
    if (const auto* hinge = dynamic_cast<const HingeJoint3D*>(link.joint))
        return std::make_unique<BulletHinge>(world, link, *hinge);
    // The cast to a reference throws if the joint is of neither kind.
    return std::make_unique<BulletSpring>(world, link, dynamic_cast<const SpringJoint3D&>(*link.joint));
}

} // namespace dawdle
