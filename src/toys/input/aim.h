#pragma once

#include <optional>

#include "engine/game_kit.h"

/// From screen pixels into the scene, through the main camera. Without one, nothing is hit.
namespace dawdle::Aim {

/// From 0 to 1 across the view, clamped, with z 0.
Vec3 Viewport(Vec2 pixel);
/// Where the ray meets `object`, if the first 3D collider on `layers` is its own or its body's.
std::optional<Vec3> At3D(Ref<Object> object, Vec2 pixel, float length, LayerMask layers);
/// The same among 2D colliders.
std::optional<Vec3> At2D(Ref<Object> object, Vec2 pixel, float length, LayerMask layers);

} // namespace dawdle::Aim
