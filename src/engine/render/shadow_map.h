#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/light.h"

namespace dawdle {

/// The depths that a light sees, for one camera's pass.
struct ShadowMap {
    Mat4 fromWorld;  ///< to texture coordinates and depth
    float texel = 0; ///< its width in the world
    int size = 0;
    unsigned texture = 0;
};

/// Draws the casters near the view into a map whose texels are a few screen pixels wide, which is what makes the
/// shadows soft as well as cheap. Nothing when no shadow can fall in view. Leaves its own target bound.
std::optional<ShadowMap> DrawShadowMap(const DrawView& view, const Light& light, Vec3 toLight);

} // namespace dawdle
