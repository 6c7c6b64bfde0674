#pragma once

#include <optional>
#include <vector>

#include "engine/physics2d/collider2d.h"

namespace dawdle {

/// A point on a figure's outline, and the way out there.
struct FigurePoint {
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0; ///< along a ray
};

/// The point itself if it is inside. The figure must have points.
Vec2 NearestInFigure(const Figure2D& figure, Vec2 point);
/// `direction` has length 1, or 0. A ray that starts inside hits at once.
std::optional<FigurePoint> CastAtFigure(const Figure2D& figure, Vec2 origin, Vec2 direction, float length);
/// Where two figures overlap; the normal points from the second to the first.
std::optional<FigurePoint> FiguresMeet(const Figure2D& first, const Figure2D& second);
/// Cuts an outline into anticlockwise convex pieces of at most `maxCorners`, leaving out edges under `minEdge`.
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline, std::size_t maxCorners, float minEdge);

} // namespace dawdle
