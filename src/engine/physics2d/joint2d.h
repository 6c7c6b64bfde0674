#pragma once

#include "engine/physics/joint.h"
#include "engine/physics2d/body2d.h"

namespace dawdle {

/// A tie between the Body2D on its object and another, or the world.
class Joint2D : public Joint {
public:
    Ref<Body2D> connected;
    Vec2 anchor{0};          ///< in this object's space
    Vec2 connectedAnchor{0}; ///< in the connected object's space, or in the world

protected:
    Ends Tied() const override;

private:
    Simulation& Home() const final;
};

/// A pin to turn about. Angles are this body's, anticlockwise, from how it stood when the joint was made.
class HingeJoint2D : public Joint2D {
public:
    bool autoAnchor = true; ///< pins the bodies where they stand, ignoring `connectedAnchor`
    bool useMotor = false;
    float motorSpeed = 0; ///< degrees a second
    float maxMotorTorque = 10000;
    bool useLimits = false;
    float minAngle = 0;
    float maxAngle = 0;

private:
    Ends Tied() const override;
    Fingerprint SettingsPrint() const override {
        return Fingerprint::Of(useMotor, motorSpeed, maxMotorTorque, useLimits, minAngle, maxAngle);
    }
};

/// A rod, or a rope, between two anchors.
class DistanceJoint2D : public Joint2D {
public:
    bool autoDistance = true; ///< measures `distance` when the joint is made
    float distance = 1;
    bool rope = false; ///< lets the anchors come closer

private:
    Fingerprint SettingsPrint() const override { return Fingerprint::Of(distance, rope); }
    void Measure(Vec3 span) override;
};

/// A spring between two anchors.
class SpringJoint2D : public Joint2D {
public:
    bool autoDistance = true; ///< measures `distance` when the joint is made
    float distance = 1;       ///< at rest
    float frequency = 1;      ///< swings a second; 0 is rigid
    float dampingRatio = 0;   ///< 1 just stops it swinging

private:
    Fingerprint SettingsPrint() const override { return Fingerprint::Of(distance, frequency, dampingRatio); }
    void Measure(Vec3 span) override;
};

} // namespace dawdle
