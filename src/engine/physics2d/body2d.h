#pragma once

#include "engine/physics/body.h"

namespace dawdle {

/// A rigid body in the xy plane. Angles are degrees, anticlockwise; a kinematic one moves by its velocity.
class Body2D : public Body {
public:
    Vec2 velocity{0};
    float angularVelocity = 0; ///< degrees a second
    bool freezeRotation = false;
    bool freezeX = false;
    bool freezeY = false;

    Vec2 Position();
    float Angle();
    /// In the world.
    Vec2 CentreOfMass() { return Vec2(WorldCentre()); }
    /// Travels there during the next step, pushing what is in the way.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceKind kind = ForceKind::Force) { Push(Vec3(force, 0), kind); }
    void AddForceAt(Vec2 force, Vec2 point, ForceKind kind = ForceKind::Force);
    void AddTorque(float torque, ForceKind kind = ForceKind::Force) { Twist({0, 0, torque}, kind); }

private:
    Simulation& Home() const override;
    RigidMotion Motion() const override;
    void SetMotion(const RigidMotion& motion) override;
};

} // namespace dawdle
