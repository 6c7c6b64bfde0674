/*
 * Keeps an object's local position, rotation and scale as the source, with the world matrix and
 * rotation as a cache worked out on demand. Local setters drop unchanged or non-finite values,
 * then mark the object and everything below it stale. World setters convert into the parent's
 * space and end in the local ones, so the same checks hold for them.
 */
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace dawdle {
namespace {

/// One number that is not finite would spread to every child, body and picture, so it is refused at the door.
bool Acceptable(const Object& object, std::string_view what, float sum) {
    // A NaN or infinite component makes the sum non-finite as well, and opposite infinities give
    // NaN, so one test covers them all.
    if (!std::isfinite(sum)) Log::Error("{} was given a {} that is not a number", object.Path(), what);
    return std::isfinite(sum);
}

// Divides axis by axis: (6, 5, 4) by (2, 0, 4) with a fallback of (1, 1, 1) gives (3, 1, 1).
Vec3 Divided(Vec3 value, Vec3 divisor, Vec3 whereZero) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(divisor[axis]) < 1e-12f ? whereZero[axis] : value[axis] / divisor[axis];
    }
    return value;
}

} // namespace

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsInside(this)) throw std::logic_error(Path() + " cannot be put inside itself");
    // The world pose has to be read before Link, while the old parent still determines it.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    Lifecycle::Link(*this, newParent.get(), Lifecycle::SceneOf(*this));
    if (keep == Keep::World) {
        const Vec3 oldScale = localScale;
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of one, WorldScale() measures what the parents alone contribute along
        // the new axes, so the rotation must be set already. A wanted 6 under a parent scale of 2
        // becomes 3. An axis the parents flatten to zero keeps its old local scale.
        SetLocalScale(kOne);
        SetLocalScale(Divided(scale, WorldScale(), oldScale));
    }
    const Ref self = this;
    Lifecycle::Refresh({this});
    if (self) Lifecycle::ParentChanged(*this);
}

void Object::SetLocalPosition(Vec3 position) {
    if (position == localPosition || !Acceptable(*this, "position", position.x + position.y + position.z)) return;
    localPosition = position;
    MarkWorldStale();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation || !Acceptable(*this, "rotation", glm::dot(rotation, rotation))) return;
    // Unit length is what lets SetRotation and ToLocal use the conjugate as the inverse.
    localRotation = glm::normalize(rotation);
    MarkWorldStale();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == localScale || !Acceptable(*this, "scale", scale.x + scale.y + scale.z)) return;
    localScale = scale;
    MarkWorldStale();
}

Quat Object::Rotation() const {
    if (worldStale) UpdateWorld();
    return worldRotation;
}

Vec3 Object::WorldScale() const {
    if (!parent) return localScale;
    const Mat4& matrix = WorldMatrix();
    const glm::mat3 axes = glm::mat3_cast(worldRotation);
    // Projecting each column on its rotated axis keeps the sign of a mirrored scale, which the
    // column's length would lose.
    return {Dot(axes[0], Vec3(matrix[0])), Dot(axes[1], Vec3(matrix[1])), Dot(axes[2], Vec3(matrix[2]))};
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Object::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Local ? Rotation() * offset : offset));
}

void Object::Rotate(Vec3 degrees, Space space) {
    if (space == Space::Local) {
        // A turn multiplied on the right goes about the object's own axes, one on the left about
        // the world's.
        SetLocalRotation(localRotation * FromEuler(degrees));
    } else {
        SetRotation(FromEuler(degrees) * Rotation());
    }
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Object::LookAt(Vec3 target, Vec3 up) {
    const Vec3 forward = Normalized(target - Position());
    if (forward != kZero) SetRotation(LookRotation(forward, up));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes the parents first, then this object's position, rotation and scale in that order. A
    // flattened axis gives 0 instead of a division by zero.
    return Divided(glm::conjugate(localRotation) * (inParent - localPosition), localScale, kZero);
}

void Object::MarkWorldStale() {
    // Below a stale object all are stale already.
    if (std::exchange(worldStale, true)) return;
    for (Object* child : children) child->MarkWorldStale();
}

void Object::UpdateWorld() const {
    worldMatrix = ComposeMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // WorldMatrix() brings the parent up to date, so its worldRotation can be read directly
        // below. It also means no object turns fresh under a stale parent, which the early return
        // in MarkWorldStale relies on.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    ++worldVersion;
    worldStale = false;
}

} // namespace dawdle
