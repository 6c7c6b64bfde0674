#pragma once

#include "engine/render/camera.h"

namespace dawdle {

/// What a finger touches, and where.
struct Picked {
    Ref<Object> object; ///< empty for nothing
    Vec3 worldPosition{0};
};

/// The topmost touchable UI element under a screen point, or else the nearest collider of the highest camera.
Picked PickAt(Vec2 screenPoint);
/// The nearest collider that one camera shows under a screen point.
Picked PickCollider(const Camera& camera, Vec2 screenPoint);

} // namespace dawdle
