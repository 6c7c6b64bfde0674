#pragma once

#include "engine/physics/joint.h"
#include "engine/physics3d/body3d.h"

namespace dawdle {

/// A tie between the Body3D on its object and another, or the world.
class Joint3D : public Joint {
public:
    Ref<Body3D> connected;
    Vec3 anchor{0};          ///< in this object's space
    Vec3 connectedAnchor{0}; ///< in the connected object's space, or in the world
    bool autoAnchor = true;  ///< ties the bodies where they stand, ignoring `connectedAnchor`

private:
    Simulation& Home() const final;
    Ends Tied() const final;
};

/// An axle. Angles are this body's about `axis`, in degrees, from how it stood when the joint was made.
class HingeJoint3D : public Joint3D {
public:
    Vec3 axis{0, 0, 1}; ///< in this object's space
    bool useLimits = false;
    float minAngle = 0;
    float maxAngle = 0;
    bool useMotor = false;
    float motorSpeed = 0; ///< degrees a second
    float maxMotorTorque = 10000;
    float spring = 0; ///< torque per radian back to angle 0
    float damper = 0; ///< torque per radian a second

private:
    Fingerprint SettingsPrint() const override {
        return Fingerprint::Of(axis, useLimits, minAngle, maxAngle, useMotor, motorSpeed, maxMotorTorque, spring,
                               damper);
    }
};

/// A spring that acts while the anchors are closer than `minDistance` or further apart than `maxDistance`.
class SpringJoint3D : public Joint3D {
public:
    float spring = 10;   ///< force per unit of stretch
    float damper = 0.2f; ///< force per unit of speed
    float minDistance = 0;
    float maxDistance = 0;

private:
    Fingerprint SettingsPrint() const override { return Fingerprint::Of(spring, damper, minDistance, maxDistance); }
};

} // namespace dawdle
