#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

// What the simulation, which knows objects and events, asks of a physics library.
namespace dawdle {

struct PhysicsRig;

/// An enabled collider.
struct PhysicsPiece {
    int serial = 0;
    Collider* collider = nullptr;
    PhysicsRig* rig = nullptr;
    Mat4 local{1}; ///< from the collider's object to the rig's frame
    Fingerprint print;
    std::uint32_t worldVersion = 0;
    bool listened = false;  ///< something wants its events
    Fingerprint components; ///< those there were when `listened` was worked out
};

/// A rig's counterpart in the library.
class SolverBody {
public:
    virtual ~SolverBody() = default;
    /// Takes over the rig's state before a step.
    virtual void Load() = 0;
    /// Writes the pose, motion and sleep back after it.
    virtual void Store() = 0;
};

/// What moves as one: a body with its colliders, or a collider that has no body.
struct PhysicsRig {
    Object* object = nullptr;
    Body* body = nullptr;
    std::vector<PhysicsPiece*> pieces;

    BodyType type = BodyType::Static;
    RigidPose pose;
    RigidMotion motion;
    Vec3 angularImpulse{0};
    Vec3 centre{0}; ///< of mass, from the pose
    bool asleep = false;
    // What has happened since the last step.
    bool reshaped = true, teleported = true, roused = true;
    bool lulled = false; ///< code has put it to sleep

    bool mobile = false;  ///< it has a body that is not static, or has been moved
    RigidMotion apparent; ///< how it was moving as the step began, also when by its transform
    int shapeEpoch = 0;   ///< counts reshapings
    std::unique_ptr<SolverBody> solverBody;

    bool IsDynamic() const { return type == BodyType::Dynamic; }
    /// Reads what code has done to the object and body since the last step.
    void BeginStep(Vec3 gravity);
    /// Hands the step's result to the body.
    void EndStep();

private:
    void ReadBody(Vec3 gravity);

    RigidMotion own;       ///< the body's velocity fields, as last read or written
    Vec3 fallDirection{0}; ///< along which it goes on falling while it is steered
    bool stepped = false;
};

/// A link's counterpart in the library.
class SolverJoint {
public:
    virtual ~SolverJoint() = default;
    virtual void BeforeStep() {}
};

/// An enabled joint. Anchors are in each rig's pose, or in the world where there is no other rig.
struct PhysicsLink {
    Joint* joint = nullptr;
    PhysicsRig* rig = nullptr;
    PhysicsRig* other = nullptr;
    Vec3 anchor{0}, otherAnchor{0};
    Quat restTurn;       ///< the rig's rotation in the other's pose when the joint was made
    Vec3 foundAnchor{0}; ///< an automatic anchor, in the other object's space
    Fingerprint tie, tuning;
    std::unique_ptr<SolverJoint> solverJoint;
};

/// Two pieces that meet, by their serials.
struct PhysicsTouch {
    int first = 0, second = 0;
    Vec3 point{0};
    Vec3 normal{0};     ///< from the second towards the first
    bool loose = false; ///< near enough to go on touching, but not to begin
};

/// A physics library's world.
class Solver {
public:
    virtual ~Solver() = default;

    virtual std::unique_ptr<SolverBody> MakeBody(PhysicsRig& rig) = 0;
    virtual std::unique_ptr<SolverJoint> MakeJoint(const PhysicsLink& link) = 0;
    /// Moves everything on by one step, and gives the contacts of dynamic bodies, perhaps several for a pair.
    virtual std::vector<PhysicsTouch> Step() = 0;
    /// Whether two pieces overlap as they stand; for the pairs that push nothing.
    virtual std::optional<PhysicsTouch> Probe(const PhysicsPiece& first, const PhysicsPiece& second) = 0;

    Vec3 gravity{0};
};

} // namespace dawdle
