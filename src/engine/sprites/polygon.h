#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dawdle {

/// The corners of a flat shape in order, either way round. Its edges must not cross.
using Polygon = std::vector<Vec2>;

/// Positive when the corners run anticlockwise.
float SignedArea(std::span<const Vec2> polygon);

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point);

/// Covers a polygon, less its holes, with triangles that face the viewer: three indices each, counting
/// through the outline's corners and then each hole's. A shape with no area gives none.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline, std::span<const Polygon> holes = {});

/// The pieces that a straight cut leaves, wound like the polygon. Only stretches of the cut that both
/// enter and leave the shape count; when nothing is severed the result is empty.
std::vector<Polygon> SlicePolygon(std::span<const Vec2> polygon, Vec2 from, Vec2 to);

} // namespace dawdle
