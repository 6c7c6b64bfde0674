#pragma once

#include "engine/core/component.h"
#include "engine/physics/pose.h"

#include <cstdint>
#include <optional>

namespace dawdle {

class Simulation;

/// What moves a body: forces and contacts, only code, or nothing.
enum class BodyType { Dynamic, Kinematic, Static };

/// How to read a push: over one step or at once, and against the body's mass or regardless of it.
enum class ForceKind { Force, Acceleration, Impulse, VelocityChange };

/// What 2D and 3D bodies share. The object is shown between the last two physics steps; moving it teleports the body.
class Body : public Component {
public:
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float drag = 0; ///< share of the velocity lost each second
    float angularDrag = 0.05f;
    bool useGravity = true;
    float gravityScale = 1;
    bool continuous = false; ///< never passes through other dynamic bodies either, at some cost

    /// `mass`, kept above zero.
    float SafeMass() const;
    float GravityShare() const { return useGravity ? gravityScale : 0; }

    bool IsDynamic() const { return type == BodyType::Dynamic; }
    bool IsKinematic() const { return type == BodyType::Kinematic; }
    /// Switches between kinematic and dynamic.
    void SetKinematic(bool kinematic) { type = kinematic ? BodyType::Kinematic : BodyType::Dynamic; }

    bool IsSleeping() const { return asleep; }
    /// Stops the body and rests it until something disturbs it.
    void Sleep();
    void Wake();

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

protected:
    virtual Simulation& Home() const = 0;
    /// The velocity fields, in common terms.
    virtual RigidMotion Motion() const = 0;
    virtual void SetMotion(const RigidMotion& motion) = 0;

    /// Where the simulation has the body, which is up to a step ahead of where it is shown.
    const RigidPose& TruePose();
    Vec3 WorldCentre() { return TruePose().ToWorld(centre); }
    void Push(Vec3 force, ForceKind kind);
    void PushAt(Vec3 force, Vec3 point, ForceKind kind);
    void Twist(Vec3 torque, ForceKind kind);

    std::optional<Vec3> goalPosition; ///< to be reached in the next step
    std::optional<Quat> goalRotation;

private:
    friend class Simulation;
    friend struct PhysicsRig;

    /// Takes over whatever code did to the object's transform.
    void NoticeMoves();
    /// Puts the object `share` of the way from the previous step's pose to the last one's.
    void Show(float share);
    void RememberShown();

    int serial = 0; ///< its number in the simulation; 0 while disabled
    RigidPose pose, previous, shown;
    std::uint32_t shownVersion = 0;
    bool lagging = false; ///< the object is not at `pose`
    bool asleep = false;
    bool roused = false;
    int plainPositionSteps = 0; ///< steps left without smoothing, because code is moving the object too
    int plainRotationSteps = 0;
    Vec3 centre{0};         ///< of mass, from the pose
    RigidMotion boost;      ///< velocity gained in the next step
    Vec3 angularImpulse{0}; ///< likewise, but still to be divided by the inertia
};

} // namespace dawdle
