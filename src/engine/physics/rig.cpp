/*
 * Carries state between a body, or a lone collider's object, and the solver around each step.
 * BeginStep takes in the poses, velocities, impulses and goals written since the last step and
 * raises flags for what changed. EndStep, after the solver has run, clears those flags and writes
 * the outcome back to the body.
 */
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/solver.h"

namespace dawdle {
namespace {

RigidMotion MotionBetween(const RigidPose& from, const RigidPose& to) {
    return {(to.position - from.position) / Time::kPhysicsStep,
            TurnBetween(from.rotation, to.rotation) / Time::kPhysicsStep};
}

} // namespace

void PhysicsRig::BeginStep(Vec3 gravity) {
    const RigidPose before = pose;
    const RigidPose now = body ? body->pose : RigidPose{object->Position(), object->Rotation()};
    // A pose with a NaN or an infinity is ignored, and the last good one stays.
    const bool moved = now != before && IsFinite(now.ToWorld(kOne));
    if (moved) {
        pose = now;
        teleported = true;
        mobile |= stepped;
    }
    if (body) ReadBody(gravity);
    // An object that is moved by hand has no velocity of its own, so contacts are given its
    // displacement over one step instead.
    apparent = moved && stepped && !IsDynamic() && motion == RigidMotion() ? MotionBetween(before, pose) : motion;
}

void PhysicsRig::ReadBody(Vec3 gravity) {
    if (std::exchange(type, body->type) != type) reshaped = true;
    mobile |= type != BodyType::Static;

    motion = type == BodyType::Static ? RigidMotion() : body->Motion();
    if (IsDynamic()) {
        motion.linear += body->boost.linear;
        motion.angular += body->boost.angular;
    }
    if (!IsFinite(motion.linear + motion.angular)) motion = {};
    angularImpulse = IsDynamic() && IsFinite(body->angularImpulse) ? body->angularImpulse : kZero;
    body->boost = {};
    body->angularImpulse = kZero;
    // `own` still holds the motion the last step ended with, so a difference means that a velocity
    // or a boost came in since.
    roused |= std::exchange(own, motion) != motion || angularImpulse != kZero;
    roused |= std::exchange(body->roused, false);
    lulled = body->asleep && !asleep && motion == RigidMotion() && !body->goalPosition && !body->goalRotation;

    const RigidPose goal{body->goalPosition.value_or(pose.position), body->goalRotation.value_or(pose.rotation)};
    if (!IsFinite(goal.ToWorld(kOne))) {
        body->goalPosition.reset();
        body->goalRotation.reset();
    }
    if (!body->goalPosition && !body->goalRotation) return;
    roused = true;
    const RigidMotion steering = MotionBetween(pose, goal);
    if (body->goalRotation) motion.angular = steering.angular;
    if (body->goalPosition) {
        // A body that is steered over the ground still drops off a ledge.
        constexpr float kLevelSlope = 1e-3f;
        fallDirection = IsDynamic() && body->useGravity ? Normalized(gravity) : kZero;
        // With gravity down, steering of (3, 0, 0) and a fall of 2 give (3, -2, 0). Steering of
        // (3, 1, 0) climbs, so the fall is dropped.
        if (std::abs(Dot(steering.linear, fallDirection)) > kLevelSlope * Length(steering.linear))
            fallDirection = kZero;
        motion.linear = steering.linear + fallDirection * Dot(motion.linear, fallDirection);
    }
}

void PhysicsRig::EndStep() {
    reshaped = teleported = roused = false;
    stepped = true;
    if (!body) return;

    solverBody->Store();
    const RigidPose reached = pose;
    // A goal lasts one step. Then a dynamic body keeps just its fall, while another type gets its
    // own velocity back and lands exactly on the goal.
    if (const auto goal = std::exchange(body->goalPosition, {})) {
        motion.linear = IsDynamic() ? fallDirection * Dot(motion.linear, fallDirection) : own.linear;
        if (!IsDynamic()) pose.position = *goal;
        roused = true;
    }
    if (const auto goal = std::exchange(body->goalRotation, {})) {
        motion.angular = IsDynamic() ? kZero : own.angular;
        if (!IsDynamic()) pose.rotation = *goal;
        roused = true;
    }
    // Set after the flags were cleared, so that the next step's Load still sees a pose the solver
    // did not reach itself.
    teleported = pose != reached;

    body->previous = std::exchange(body->pose, pose);
    body->centre = centre;
    body->asleep = asleep;
    body->plainPositionSteps = std::max(body->plainPositionSteps - 1, 0);
    body->plainRotationSteps = std::max(body->plainRotationSteps - 1, 0);
    body->SetMotion(motion);
    own = body->Motion();
}

} // namespace dawdle
