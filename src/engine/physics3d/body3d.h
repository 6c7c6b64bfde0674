#pragma once

#include "engine/core/fields.h"
#include "engine/physics/body.h"

namespace dawdle {

/// A choice among the world's axes.
struct AxisSet {
    bool x = false, y = false, z = false;

    FIELDS(x, y, z);
};

/// A rigid body in space. A kinematic one has no velocity of its own and moves only when told to.
class Body3D : public Body {
public:
    Vec3 velocity{0};
    Vec3 angularVelocity{0};    ///< radians a second
    float maxAngularSpeed = 50; ///< radians a second
    AxisSet freezePosition;
    AxisSet freezeRotation;

    Vec3 Position() { return TruePose().position; }
    Quat Rotation() { return TruePose().rotation; }
    /// In the world.
    Vec3 CentreOfMass() { return WorldCentre(); }
    /// Travels there during the next step, pushing what is in the way.
    void MovePosition(Vec3 position) { goalPosition = position; }
    void MoveRotation(Quat rotation) { goalRotation = rotation; }

    void AddForce(Vec3 force, ForceKind kind = ForceKind::Force) { Push(force, kind); }
    void AddForceAt(Vec3 force, Vec3 point, ForceKind kind = ForceKind::Force) { PushAt(force, point, kind); }
    void AddTorque(Vec3 torque, ForceKind kind = ForceKind::Force) { Twist(torque, kind); }
    /// Pushes away from `origin`, less with distance and not at all beyond `radius` (0 for no limit).
    /// `lift` lowers the point that the push seems to come from.
    void AddExplosion(float force, Vec3 origin, float radius, float lift = 0, ForceKind kind = ForceKind::Force);

private:
    Simulation& Home() const override;
    RigidMotion Motion() const override;
    void SetMotion(const RigidMotion& motion) override;
};

} // namespace dawdle
