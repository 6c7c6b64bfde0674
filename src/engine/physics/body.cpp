/*
 * Keeps a simulated body and the object that shows it in step. `pose` and `previous` are the last
 * two physics poses, `Show` writes a blend of them to the object, and `shown` with `shownVersion`
 * records what the object held then. When the version differs later, something else has moved the
 * object, and `NoticeMoves` carries that move back into the poses. `Push`, `PushAt` and `Twist`
 * gather velocity changes for dynamic bodies.
 */
#include "engine/physics/body.h"

#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/physics/simulation.h"

namespace dawdle {
namespace {

/// Long enough to bridge the gap between two frames that both move the object.
constexpr int kPlainSteps = 3;
constexpr float kLeastMass = 1e-4f;

bool IsSudden(ForceKind kind) {
    return kind == ForceKind::Impulse || kind == ForceKind::VelocityChange;
}

bool HeedsMass(ForceKind kind) {
    return kind == ForceKind::Force || kind == ForceKind::Impulse;
}

Vec3 OverStep(Vec3 push, ForceKind kind) {
    return IsSudden(kind) ? push : push * Time::kPhysicsStep;
}

} // namespace

float Body::SafeMass() const {
    // The comparison is also false for NaN, so that too gives the least mass.
    return mass > kLeastMass ? mass : kLeastMass;
}

void Body::Sleep() {
    SetMotion({});
    boost = {};
    angularImpulse = kZero;
    asleep = true;
    roused = false;
}

void Body::Wake() {
    asleep = false;
    roused = true;
}

void Body::OnEnable() {
    RememberShown();
    // All three poses start equal, so that nothing blends in from where the body stood before it
    // was disabled.
    pose = previous = shown;
    lagging = false;
    Home().Add(*this);
}

void Body::OnDisable() {
    Home().Remove(*this);
    asleep = false;
}

void Body::OnParentChanged() {
    Home().TreeChanged();
}

const RigidPose& Body::TruePose() {
    if (serial) {
        NoticeMoves();
    } else {
        pose = {object->Position(), object->Rotation()};
    }
    return pose;
}

void Body::Push(Vec3 force, ForceKind kind) {
    if (!IsDynamic() || force == kZero) return;
    const Vec3 gain = OverStep(force, kind) / (HeedsMass(kind) ? SafeMass() : 1);
    // An impulse of 6 on a mass of 2 adds 3 to the velocity at once; a force waits in `boost`.
    if (IsSudden(kind)) {
        SetMotion({Motion().linear + gain, Motion().angular});
    } else {
        boost.linear += gain;
    }
    Wake();
}

void Body::PushAt(Vec3 force, Vec3 point, ForceKind kind) {
    Push(force, kind);
    // Turns the push into an impulse: a velocity change of 3 on a mass of 2 counts as 6. The
    // step's length is already in it, hence `Impulse` below, which does not multiply by it again.
    const Vec3 impulse = OverStep(force, kind) * (HeedsMass(kind) ? 1 : SafeMass());
    Twist(Cross(point - WorldCentre(), impulse), ForceKind::Impulse);
}

void Body::Twist(Vec3 torque, ForceKind kind) {
    if (!IsDynamic() || torque == kZero) return;
    (HeedsMass(kind) ? angularImpulse : boost.angular) += OverStep(torque, kind);
    Wake();
}

void Body::NoticeMoves() {
    if (object->WorldVersion() == shownVersion) return;
    const RigidPose before = shown;
    RememberShown();
    // An axis that code left alone keeps its true value, which may be ahead of the one shown.
    constexpr float kRounding = 1e-6f;
    // While lagging, a small difference is taken for rounding: at 999 units from the origin, up to
    // 0.001 passes.
    const float tolerance = lagging ? kRounding * (1 + Length(shown.position)) : 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(shown.position[axis] - before.position[axis]) <= tolerance) continue;
        pose.position[axis] = previous.position[axis] = shown.position[axis];
        plainPositionSteps = kPlainSteps;
    }
    if (shown.rotation != before.rotation) {
        pose.rotation = previous.rotation = shown.rotation;
        plainRotationSteps = kPlainSteps;
    }
}

void Body::Show(float share) {
    // A parent body that has just been shown drags a kinematic one along, but not a dynamic one.
    const bool dragged = IsDynamic() && object->WorldVersion() != shownVersion;
    RigidPose wanted = pose;
    if (share < 1 && !plainPositionSteps) wanted.position = Lerp(previous.position, pose.position, share);
    if (share < 1 && !plainRotationSteps && previous.rotation != pose.rotation) {
        wanted.rotation = Slerp(previous.rotation, pose.rotation, share);
    }
    if (!dragged && !lagging && previous == pose) return;
    if (!dragged && wanted == shown) {
        lagging = wanted != pose;
        return;
    }
    object->SetPosition(wanted.position);
    if (dragged || wanted.rotation != shown.rotation) object->SetRotation(wanted.rotation);
    lagging = wanted != pose;
    // Recorded after the write, or `NoticeMoves` would take it for a move by other code.
    RememberShown();
}

void Body::RememberShown() {
    shown = {object->Position(), object->Rotation()};
    shownVersion = object->WorldVersion();
}

REGISTER_COMPONENT(Body, type, mass, drag, angularDrag, useGravity, gravityScale, continuous, SetKinematic, IsSleeping,
                   Sleep, Wake);

} // namespace dawdle
