/*
 * Implements the vector, angle, rotation, curve and noise helpers as functions without shared
 * state. The public overloads for two and three dimensions lean on common templates, and most
 * angles come from `Heading`, so its range and its handling of zero carry over to them. Degenerate
 * input such as a zero vector or an empty span mostly gets a fixed answer instead of a division by
 * zero.
 */
#include "engine/core/math.h"

namespace dawdle {
namespace {

constexpr float kTiny = 1e-5f;

template <class Vector>
Vector Unit(Vector v) {
    const float length = glm::length(v);
    // Gives exactly zero for a vector too short to have a direction; `AngleAxis` and
    // `LookRotation` test for that.
    return length > kTiny ? v / length : Vector(0);
}

template <class Vector>
Vector Limited(Vector v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <class Vector>
Vector Towards(Vector from, Vector to, float maxStep) {
    const float distance = glm::distance(from, to);
    // Returns `to` itself at the end, not a rounded sum, so callers can compare for equality.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// An angle in [0, 360), with rounding noise on either side of 0 read as 0.
float PositiveDegrees(double radians) {
    const float degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    // Without this, a rounding error of -0.00001 would wrap to almost 360.
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

// The slope at a grid point: hashes the cell to one of 256 directions and takes the dot product
// with the offset from that point. Unsigned arithmetic lets negative cells wrap harmlessly.
float NoiseSlope(int cellX, int cellY, float x, float y) {
    std::uint32_t hash =
        static_cast<std::uint32_t>(cellX) * 0x9E3779B1u ^ static_cast<std::uint32_t>(cellY) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    const float angle = (hash >> 24) * (2 * kPi / 256);
    return std::cos(angle) * x + std::sin(angle) * y;
}

} // namespace

bool Bounds::Contains(Vec3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), Extents()));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), Extents() + other.Extents()));
}

// A default box already holds the origin: including (2, 0, 0) gives a box from 0 to 2, not a point
// at 2. Start from the first point instead.
void Bounds::Include(Vec3 point) {
    *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Include(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 span{};
    // Adds up how far each turned edge reaches along each axis, which avoids transforming eight
    // corners. A size of (2, 4, 0) turned by 90 degrees about z becomes (4, 2, 0).
    for (int axis = 0; axis < 3; ++axis) span += glm::abs(Vec3(matrix[axis]) * size[axis]);
    return {matrix * Vec4(center, 1), span};
}

std::optional<float> Ray::HitPlane(Vec3 point, Vec3 normal) const {
    const float approach = Dot(direction, normal);
    // A ray parallel to the plane misses, even when it starts in it. `normal` may have any length,
    // since its scale cancels in the division below.
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    const float distance = Dot(point - origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Curve Curve::Linear(float time0, float value0, float time1, float value1) {
    const float slope = time1 == time0 ? 0 : (value1 - value0) / (time1 - time0);
    return {{{time0, value0, slope, slope}, {time1, value1, slope, slope}}};
}

Curve Curve::EaseInOut(float time0, float value0, float time1, float value1) {
    return {{{time0, value0}, {time1, value1}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Needs keys sorted by time. It finds the first key later than `time`, so `span` below is
    // above 0 even where two keys share a time; there the later key in the list wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    const float span = next->time - last.time;
    const float t = (time - last.time) / span, rest = 1 - t;
    // A cubic Hermite blend. Tangents are value per unit of time, hence the factor `span`. With
    // flat tangents from 0 to 1, t = 0.25 gives 0.15625.
    return rest * rest * ((1 + 2 * t) * last.value + t * span * last.outTangent) +
           t * t * ((3 - 2 * t) * next->value - rest * span * next->inTangent);
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    float wrapped = std::fmod(value, length);
    if (wrapped < 0) wrapped += length;
    // A tiny negative value plus `length` can round to `length` itself, which lies outside the
    // range.
    return wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 5, the value 7 gives 5 - |7 - 5| = 3.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = std::fmod(to - from, 360.f);
    // From 350 to 10, the turn of -340 becomes 20.
    return turn > 180 ? turn - 360 : turn <= -180 ? turn + 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Towards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Towards(from, to, maxStep);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 carried{velocity, 0, 0};
    const Vec3 next = SmoothDamp(Vec3{from, 0, 0}, Vec3{to, 0, 0}, carried, smoothTime, deltaTime, maxSpeed);
    velocity = carried.x;
    return next.x;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The closed form of a critically damped spring: offset(t) = (offset + push * t) * exp(-rate * t).
    smoothTime = std::max(smoothTime, 1e-4f);
    const float rate = 2 / smoothTime;
    const float decay = std::exp(-rate * deltaTime);
    // Caps the speed by pulling the target closer: from here the spring aims at `from - offset`,
    // which is `to` unless the cap applies.
    const Vec3 offset = Limited(from - to, maxSpeed * smoothTime);
    const Vec3 push = (velocity + offset * rate) * deltaTime;
    const Vec3 next = from - offset + (offset + push) * decay;
    // True once the step has passed `to`; stopping there prevents overshoot.
    if (Dot(to - from, next - to) > 0) {
        velocity = kZero;
        return to;
    }
    velocity = (velocity - push * rate) * decay;
    return next;
}

float PerlinNoise(float x, float y) {
    const int cellX = FloorToInt(x), cellY = FloorToInt(y);
    const float u = x - cellX, v = y - cellY;
    const auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const auto row = [&](int up) {
        return Lerp(NoiseSlope(cellX, cellY + up, u, v - up), NoiseSlope(cellX + 1, cellY + up, u - 1, v - up),
                    fade(u));
    };
    // With slopes of length 1 the blend stays within ±0.707, which this factor brings to ±0.5. At
    // whole coordinates the result is exactly 0.5.
    return 0.5f + Lerp(row(0), row(1), fade(v)) * (std::numbers::sqrt2_v<float> / 2);
}

Vec2 Normalized(Vec2 v) {
    return Unit(v);
}

Vec3 Normalized(Vec3 v) {
    return Unit(v);
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return Limited(v, maxLength);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Limited(v, maxLength);
}

float Angle(Vec2 a, Vec2 b) {
    return std::abs(SignedAngle(a, b));
}

float Angle(Vec3 a, Vec3 b) {
    // The arctangent needs no unit vectors and, unlike an arccosine, stays accurate near 0 and
    // 180.
    return Heading({Dot(a, b), Length(Cross(a, b))});
}

float SignedAngle(Vec2 from, Vec2 to) {
    return Heading({Dot(from, to), Cross(from, to)});
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float Heading(Vec2 v) {
    // Also catches a negative zero, for which `atan2` could give -180.
    if (v.y == 0) return v.x < 0 ? 180 : 0;
    return std::atan2(v.y, v.x) * kRadToDeg;
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * kDegToRad), cosine = std::cos(degrees * kDegToRad);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    const Quat roll = glm::angleAxis(radians.z, kForward);
    if (degrees.x == 0 && degrees.y == 0) return roll;
    // The rightmost rotation applies first.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * roll;
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the turned z axis, which nears 0 when it points straight up or
    // down.
    const double level = std::hypot(m[2][0], m[2][2]);
    const float pitch = PositiveDegrees(std::atan2(-m[2][1], level));
    // Pointing straight up or down, y and z turn about the same axis: y takes it all.
    if (level < 1e-5) return {m[2][1] < 0 ? 90 : 270, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, PositiveDegrees(std::atan2(m[2][0], m[2][2])), PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Unit(axis);
    return unit == kZero ? Quat{} : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Unit(forward);
    const Vec3 x = Unit(Cross(Unit(up), z));
    // `forward` is zero or parallel to `up`, so no sideways axis exists. A zero `forward` ends up
    // as the identity.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Unit(from);
    to = Unit(to);
    Vec3 axis = Cross(from, to);
    // Opposite directions turn about any axis across them.
    if (Length(axis) <= kTiny) axis = std::abs(from.y) < 0.9f ? kUp - from * from.y : kRight - from * from.x;
    // For equal directions the substitute axis does no harm, as the angle is about 0.
    return AngleAxis(Angle(from, to), axis);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, 0 to 180.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    // Scales the columns of the rotation, so a point is scaled first, then turned, then moved.
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace dawdle
