/*
 * Turns the plane values of the 2D components, Vec2 and degrees, into the 3D poses, radians and
 * anchors that the shared physics classes use, and back again. A collider's shape starts as a
 * LocalFigure, goes through FigureUnder with the object's matrix, and is kept by Place in
 * `figure`. WorldFigure refreshes before handing that out, so the queries here go through it
 * first.
 */
#include <algorithm>

#include "engine/core/registry.h"
#include "engine/physics2d/figure.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/solver2d.h"

namespace dawdle {

Vec2 Body2D::Position() {
    return Vec2(TruePose().position);
}

float Body2D::Angle() {
    return PlaneAngle(TruePose().rotation) * kRadToDeg;
}

void Body2D::MovePosition(Vec2 position) {
    goalPosition = Vec3(position, TruePose().position.z);
}

void Body2D::MoveRotation(float degrees) {
    // Turns by the difference about the world's z, so a tilt out of the plane is kept. A body that
    // reads -10 and is sent to 350 makes a full 360 and ends as it stood.
    goalRotation = glm::normalize(AngleAxis(degrees - Angle(), kForward) * TruePose().rotation);
}

void Body2D::AddForceAt(Vec2 force, Vec2 point, ForceKind kind) {
    // The point takes the centre's z, so the lever lies in the plane and the force twists about z
    // alone.
    PushAt(Vec3(force, 0), Vec3(point, WorldCentre().z), kind);
}

Simulation& Body2D::Home() const {
    return Simulation2D();
}

RigidMotion Body2D::Motion() const {
    return {Vec3(velocity, 0), kForward * angularVelocity * kDegToRad};
}

void Body2D::SetMotion(const RigidMotion& motion) {
    velocity = Vec2(motion.linear);
    // Written only on a real change: going to radians and back would otherwise let the field drift
    // by rounding.
    if (motion.angular != Motion().angular) angularVelocity = motion.angular.z * kRadToDeg;
}

Ref<Body2D> Collider2D::AttachedBody() const {
    return BodyAbove<Body2D>(object);
}

bool Collider2D::Contains(Vec2 point) const {
    // WorldFigure has to run first, since it brings `figure` up to date for the right-hand side.
    return !WorldFigure().points.empty() && NearestInFigure(figure, point) == point;
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    return WorldFigure().points.empty() ? Vec2(object->Position()) : NearestInFigure(figure, point);
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    return FiguresMeet(WorldFigure(), other.WorldFigure()).has_value();
}

const Figure2D& Collider2D::WorldFigure() const {
    Refresh();
    return figure;
}

Figure2D Collider2D::FigureUnder(const Mat4& matrix) const {
    Figure2D placed = LocalFigure();
    const Vec2 x(matrix[0]), y(matrix[1]);
    placed.radius *= std::max(Length(x), Length(y));
    // A circle vanishes with its radius; other shapes do when the matrix flattens the plane to a
    // line or a point.
    const bool vanished = placed.points.size() == 1 ? placed.radius <= 0 : Cross(x, y) == 0;
    if (vanished) return {};
    for (Vec2& point : placed.points) point = Vec2(matrix * Vec4(point + offset, 0, 1));
    return placed;
}

Simulation& Collider2D::Home() const {
    return Simulation2D();
}

Collider::Extent Collider2D::Place() const {
    figure = FigureUnder(object->WorldMatrix());
    const Vec3 origin = object->Position();
    // Starts from a real point, as starting from zero would stretch the box to the world's origin.
    // A vanished shape gets an empty box at its object.
    Vec2 low = figure.points.empty() ? Vec2(origin) : figure.points.front(), high = low;
    for (const Vec2& point : figure.points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {Vec3(low - figure.radius, origin.z), Vec3(high + figure.radius, origin.z)};
}

Figure2D BoxCollider2D::LocalFigure() const {
    const Vec2 half = size / 2.f;
    return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}, 0, true};
}

Joint::Ends Joint2D::Tied() const {
    return {connected, Vec3(anchor, 0), Vec3(connectedAnchor, 0)};
}

Simulation& Joint2D::Home() const {
    return Simulation2D();
}

Joint::Ends HingeJoint2D::Tied() const {
    Ends ends = Joint2D::Tied();
    ends.autoAnchor = autoAnchor;
    return ends;
}

void DistanceJoint2D::Measure(Vec3 span) {
    // Leaves out z, so anchors at different depths measure as they look in the plane.
    if (autoDistance) distance = Length(Vec2(span));
}

void SpringJoint2D::Measure(Vec3 span) {
    if (autoDistance) distance = Length(Vec2(span));
}

REGISTER_DERIVED(Body2D, Body, velocity, angularVelocity, freezeRotation, freezeX, freezeY);
REGISTER_DERIVED(Collider2D, Collider, offset);
REGISTER_DERIVED(BoxCollider2D, Collider2D, size);
REGISTER_DERIVED(CircleCollider2D, Collider2D, radius);
REGISTER_DERIVED(PolygonCollider2D, Collider2D, points);
REGISTER_DERIVED(EdgeCollider2D, Collider2D, points, radius);
REGISTER_DERIVED(Joint2D, Joint, connected, anchor, connectedAnchor);
REGISTER_DERIVED(HingeJoint2D, Joint2D, autoAnchor, useMotor, motorSpeed, maxMotorTorque, useLimits, minAngle,
                 maxAngle);
REGISTER_DERIVED(DistanceJoint2D, Joint2D, autoDistance, distance, rope);
REGISTER_DERIVED(SpringJoint2D, Joint2D, autoDistance, distance, frequency, dampingRatio);

} // namespace dawdle
