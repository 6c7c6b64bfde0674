#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace dawdle::bake::svg {

/// Plain SVG as premultiplied pixels, rows from the bottom.
std::vector<Pixel> Rasterise(const std::string& svg, glm::ivec2 size);

/// How much more than a tile is drawn, to be faded into its opposite edges.
inline constexpr int kTileOverlap = 64;
/// A seamless tile, as a `data:` address that an SVG image can show. Equal requests are drawn once in a run.
const std::string& RasteriseTile(const std::string& svg, glm::ivec2 size);

} // namespace dawdle::bake::svg
