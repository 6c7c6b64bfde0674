/*
 * Answers geometric questions about figures: the nearest point, where a ray hits, whether two
 * overlap, and how an outline splits into convex pieces. Queries work on the thin core of points
 * and lines first and bring in the radius afterwards. NearestInFigure returns its argument
 * unchanged for a point inside, and callers test for exactly that equality. Nothing here keeps
 * state.
 */
#include "engine/physics2d/figure.h"

#include <algorithm>
#include <limits>

#include "engine/sprites/polygon.h"

namespace dawdle {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

/// A circle counts as one line of no length.
template <class Visit>
void ForEachLine(const Figure2D& figure, Visit visit) {
    const std::size_t count = figure.points.size();
    // Four closed points give 4 lines, four open ones 3. A single point is joined to itself, as (0
    // + 1) % 1 is 0, and no points give no lines.
    const std::size_t lines = figure.closed || count < 2 ? count : count - 1;
    for (std::size_t i = 0; i < lines; ++i) visit(figure.points[i], figure.points[(i + 1) % count]);
}

Vec2 NearestOnLine(Vec2 a, Vec2 b, Vec2 point) {
    // The share is the point's projection on the line: from (0, 0) to (4, 0), the point (1, 3)
    // gives 4 / 16, so (1, 0). Equal ends would divide zero by zero.
    return a == b ? a : Lerp(a, b, Dot(point - a, b - a) / Dot(b - a, b - a));
}

Vec2 NearestOnLines(const Figure2D& figure, Vec2 point) {
    Vec2 nearest = figure.points.front();
    ForEachLine(figure, [&](Vec2 a, Vec2 b) {
        const Vec2 candidate = NearestOnLine(a, b, point);
        if (Distance(candidate, point) < Distance(nearest, point)) nearest = candidate;
    });
    return nearest;
}

bool Encloses(const Figure2D& figure, Vec2 point) {
    // An open chain has no inside beyond its radius.
    return figure.closed && PolygonContains(figure.points, point);
}

/// How many times `direction` it is from `origin` to the line from a to b.
std::optional<float> CastAtLine(Vec2 a, Vec2 b, Vec2 origin, Vec2 direction) {
    const float slant = Cross(direction, b - a);
    // Parallel lines never count as hit, nor does a circle's line of no length; CastAtFigure finds
    // circles by their round ends.
    if (slant == 0) return {};
    // From (0, 0) along (1, 0) to the line from (3, -1) to (3, 3): slant is 4, along 12 / 4 = 3,
    // and share 1 / 4, which is the point (3, 0).
    const float along = Cross(a - origin, b - a) / slant, share = Cross(a - origin, direction) / slant;
    return along >= 0 && share >= 0 && share <= 1 ? std::optional(along) : std::nullopt;
}

Vec2 Middle(const Figure2D& figure) {
    Vec2 sum{0};
    for (const Vec2& point : figure.points) sum += point;
    return sum / static_cast<float>(figure.points.size());
}

bool IsConvex(const Polygon& corners) {
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % count], c = corners[(i + 2) % count];
        // Expects anticlockwise corners. A straight corner fails as well, so merged pieces have no
        // corner in the middle of an edge.
        if (Cross(b - a, c - b) <= 0) return false;
    }
    return true;
}

/// Adds a triangle to a piece that it shares an edge with, if that stays convex.
bool Absorb(Polygon& piece, const Polygon& triangle) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        for (std::size_t k = 0; k < 3; ++k) {
            // Both are wound the same way, so a shared edge runs in opposite directions in the
            // two. Exact comparison works because the corners are copies from one list.
            if (piece[i] != triangle[(k + 1) % 3] || piece[(i + 1) % piece.size()] != triangle[k]) continue;
            Polygon grown = piece;
            // The triangle's third corner goes between the ends of the shared edge: (0, 0), (1,
            // 0), (1, 1) with (0, 0), (1, 1), (0, 1) becomes a square.
            grown.insert(grown.begin() + static_cast<std::ptrdiff_t>(i) + 1, triangle[(k + 2) % 3]);
            if (!IsConvex(grown)) return false;
            piece = std::move(grown);
            return true;
        }
    }
    return false;
}

} // namespace

Vec2 NearestInFigure(const Figure2D& figure, Vec2 point) {
    if (Encloses(figure, point)) return point;
    const Vec2 core = NearestOnLines(figure, point);
    return Distance(core, point) <= figure.radius ? point : core + Normalized(point - core) * figure.radius;
}

std::optional<FigurePoint> CastAtFigure(const Figure2D& figure, Vec2 origin, Vec2 direction, float length) {
    if (figure.points.empty()) return {};
    // Comes before the test for a zero direction, so that a ray without one still finds what it
    // starts in.
    if (NearestInFigure(figure, origin) == origin) return FigurePoint{origin, -direction, 0};
    if (direction == Vec2(0)) return {};

    std::optional<FigurePoint> best;
    const auto consider = [&](float distance, Vec2 normal) {
        // The limit shrinks to the best hit so far, so lines and round ends can be tried in any
        // sequence.
        if (distance < 0 || distance > (best ? best->distance : length)) return;
        best = {origin + direction * distance, normal, distance};
    };
    ForEachLine(figure, [&](Vec2 a, Vec2 b) {
        Vec2 normal = Normalized(Vec2(a.y - b.y, b.x - a.x));
        // The normal faces the ray's origin, which makes a line solid from both sides and shifts
        // it by the radius towards the ray.
        if (Dot(normal, direction) > 0) normal = -normal;
        const Vec2 shift = normal * figure.radius;
        if (const auto distance = CastAtLine(a + shift, b + shift, origin, direction)) consider(*distance, normal);
    });
    if (figure.radius <= 0) return best;
    for (const Vec2& centre : figure.points) {
        const float miss = Cross(direction, centre - origin);
        if (std::abs(miss) > figure.radius) continue;
        // Enters the circle round a corner. With radius 5, a ray that misses the centre by 3
        // enters 4 before its closest approach: at 6 if that lies at 10.
        const float distance = Dot(centre - origin, direction) - std::sqrt(figure.radius * figure.radius - miss * miss);
        consider(distance, Normalized(origin + direction * distance - centre));
    }
    return best;
}

std::optional<FigurePoint> FiguresMeet(const Figure2D& first, const Figure2D& second) {
    if (first.points.empty() || second.points.empty()) return {};
    float gap = kFar;
    Vec2 onFirst{0}, onSecond{0};
    const auto consider = [&](Vec2 a, Vec2 b) {
        if (Distance(a, b) >= gap) return;
        gap = Distance(a, b);
        onFirst = a;
        onSecond = b;
    };
    for (const Vec2& point : first.points)
        consider(point, Encloses(second, point) ? point : NearestOnLines(second, point));
    for (const Vec2& point : second.points)
        consider(Encloses(first, point) ? point : NearestOnLines(first, point), point);
    // Crossing shapes can meet with no corner inside the other, like the bars of a plus sign. The
    // direction is the whole line from a to b, so a share up to 1 lies on it.
    ForEachLine(first, [&](Vec2 a, Vec2 b) {
        ForEachLine(second, [&](Vec2 c, Vec2 d) {
            const auto share = CastAtLine(c, d, a, b - a);
            if (share && *share <= 1) consider(Lerp(a, b, *share), Lerp(a, b, *share));
        });
    });
    if (gap > first.radius + second.radius) return {};
    // Coinciding points give no direction, so the middles of the figures stand in for it.
    if (gap == 0) return FigurePoint{onFirst, Normalized(Middle(first) - Middle(second))};
    const Vec2 normal = (onFirst - onSecond) / gap;
    // Circles of radius 1 at (1.5, 0) and (0, 0) have a gap of 1.5 and meet at (1, 0). The smaller
    // of radius and gap keeps the point from passing the first's core.
    return FigurePoint{onSecond + normal * std::min(second.radius, gap), normal};
}

std::vector<Polygon> ConvexPieces(const Polygon& outline, std::size_t maxCorners, float minEdge) {
    Polygon corners;
    for (const Vec2& point : outline) {
        if (corners.empty() || Distance(point, corners.back()) >= minEdge) corners.push_back(point);
    }
    while (corners.size() > 1 && Distance(corners.front(), corners.back()) < minEdge) corners.pop_back();
    const float minArea = minEdge * minEdge;
    if (corners.size() < 3 || std::abs(SignedArea(corners)) < minArea) return {};
    // IsConvex and Absorb need anticlockwise corners.
    if (SignedArea(corners) < 0) std::ranges::reverse(corners);
    if (corners.size() <= maxCorners && IsConvex(corners)) return {corners};

    std::vector<Polygon> pieces;
    const auto indices = Triangulate(corners);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Polygon triangle{corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]};
        if (SignedArea(triangle) < 0) std::ranges::reverse(triangle);
        if (SignedArea(triangle) < minArea) continue;
        // Absorbing adds a corner, so a full piece is passed over. The test itself changes the
        // piece, and none_of stops at the first success, so a triangle is used once.
        const auto absorbs = [&](Polygon& piece) { return piece.size() < maxCorners && Absorb(piece, triangle); };
        if (std::ranges::none_of(pieces, absorbs)) pieces.push_back(std::move(triangle));
    }
    return pieces;
}

} // namespace dawdle
