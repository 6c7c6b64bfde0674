#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/light.h"

namespace dawdle {

/// What stands in a light's way, blurred. Each texel holds how much of it is covered, and that share times the mean
/// depth of what covers it and times the spread of that depth. One read of it gives a soft shadow.
struct ShadowMap {
    Mat4 fromWorld;  ///< to texture coordinates and depth
    Vec2 limit;      ///< the texture coordinates up to which it is filled
    float texel = 0; ///< its width in the world
    unsigned texture = 0;
};

/// Draws the shadows of the meshes near the view; nothing when none can fall there. Leaves its own target bound.
std::optional<ShadowMap> DrawShadowMap(const DrawView& view, const Light& light, Vec3 toLight);

} // namespace dawdle
