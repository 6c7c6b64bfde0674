#pragma once

#include "bake/baker.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_shaders.h"
#include "engine/render/picture.h"

namespace dawdle::bake {

/// How a model sits for a picture.
struct Portrait {
    glm::ivec2 size{384, 384};
    Vec2 view{22, -28};            ///< degrees: how far the camera looks down, and turns right, from straight ahead
    float zoom = 0.8f;             ///< the share of the picture that the model fills
    Vec2 shift{0};                 ///< moves it by a share of the picture
    float shadow = 0.3f;           ///< how dark its shadow on the ground is
    std::vector<Color> background; ///< from the top down; none leaves it clear
    Finish finish;

    FIELDS(size, view, zoom, shift, shadow, background, finish);
};

/// Draws a model without a GPU, lit as games light it: premultiplied pixels, rows from the bottom.
std::vector<Pixel> DrawPortrait(const Mesh& mesh, const Portrait& portrait);
/// The same as a baked picture.
Bytes BakePortrait(const Mesh& mesh, const Portrait& portrait);

/// Bakes a picture of each wanted model of the job's file, whether or not it asks for one.
void BakePortraits(BakeJob& job, const std::function<bool(const std::string&)>& wanted);

/// Replaces each `href="model:name"` of an SVG text with that model's portrait.
std::string InlinePortraits(std::string svg, BakeJob& job);

} // namespace dawdle::bake
