#include "engine/sprites/polygon.h"

#include <algorithm>
#include <optional>

namespace dawdle {
namespace {

using Ring = std::vector<std::uint32_t>;

constexpr float kNoArea = 1e-10f;

/// Positive for a left turn at `b`.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

bool EdgesCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (a == c || a == d || b == c || b == d) return false;
    return Turn(a, b, c) * Turn(a, b, d) <= 0 && Turn(c, d, a) * Turn(c, d, b) < 0;
}

/// Adds the corners to `points` and gives their indices, without repeats, in the wanted direction.
Ring AddRing(Polygon& points, std::span<const Vec2> corners, bool anticlockwise) {
    Ring ring;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (corners[i] != corners[(i + 1) % corners.size()]) ring.push_back(static_cast<std::uint32_t>(points.size()));
        points.push_back(corners[i]);
    }
    if ((SignedArea(corners) > 0) != anticlockwise) std::ranges::reverse(ring);
    return ring;
}

bool CrossesRing(const Polygon& points, const Ring& ring, Vec2 from, Vec2 to) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (EdgesCross(from, to, points[ring[i]], points[ring[(i + 1) % ring.size()]])) return true;
    }
    return false;
}

/// Whether the way from a ring's corner to `target` starts on the filled side.
bool OpensTowards(const Polygon& points, const Ring& ring, std::size_t corner, Vec2 target) {
    const Vec2 before = points[ring[(corner + ring.size() - 1) % ring.size()]];
    const Vec2 at = points[ring[corner]];
    const Vec2 after = points[ring[(corner + 1) % ring.size()]];
    const bool leftOfIn = Turn(before, at, target) > 0, leftOfOut = Turn(at, after, target) > 0;
    return Turn(before, at, after) > 0 ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
}

/// Makes a hole part of the outline by a slit from its first corner, which is its rightmost.
void Bridge(const Polygon& points, Ring& outline, const Ring& hole) {
    const Vec2 from = points[hole.front()];
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 to = points[outline[i]];
        if (to.x < from.x || (nearest && Distance(from, to) >= Distance(from, points[outline[*nearest]]))) continue;
        if (OpensTowards(points, outline, i, from) && !CrossesRing(points, outline, from, to)) nearest = i;
    }
    if (!nearest) return;
    Ring slit{outline[*nearest]};
    slit.insert(slit.end(), hole.begin(), hole.end());
    slit.push_back(hole.front());
    outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(*nearest), slit.begin(), slit.end());
}

bool IsEar(const Polygon& points, const Ring& ring, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](std::uint32_t index) {
               const Vec2 p = points[index];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

std::vector<std::uint32_t> ClipEars(const Polygon& points, Ring ring) {
    std::vector<std::uint32_t> triangles;
    std::size_t corner = 0, misses = 0;
    while (ring.size() >= 3) {
        corner %= ring.size();
        const auto a = ring[(corner + ring.size() - 1) % ring.size()], b = ring[corner];
        const auto c = ring[(corner + 1) % ring.size()];
        const float turn = Turn(points[a], points[b], points[c]);
        // An outline that touches or crosses itself can run out of ears: then ever worse corners have to go.
        const bool forced = (misses > ring.size() && turn >= 0) || misses > 2 * ring.size();
        if (forced || IsEar(points, ring, points[a], points[b], points[c])) {
            if (turn > 0) triangles.insert(triangles.end(), {c, b, a});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(corner));
            misses = 0;
        } else {
            ++misses;
        }
        ++corner;
    }
    return triangles;
}

/// A corner of the polygon being cut, or a place where the cut's line crosses its edge.
struct CutNode {
    Vec2 point;
    std::optional<std::size_t> across; ///< the other end of the stretch of the cut that starts here
    bool used = false;                 ///< a piece has already gone on from here along the edge
};

/// An edge that lies on the line counts for the side that it has the shape on.
std::vector<bool> CornersLeftOf(std::span<const Vec2> polygon, Vec2 from, Vec2 cut) {
    const auto side = [&](std::size_t corner) { return Cross(cut, polygon[corner] - from); };
    const float area = SignedArea(polygon);
    std::vector<bool> left(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const std::size_t next = (i + 1) % polygon.size();
        if (side(i) > 0) left[i] = true;
        if (side(i) == 0 && side(next) == 0 && Dot(polygon[next] - polygon[i], cut) * area > 0)
            left[i] = left[next] = true;
    }
    return left;
}

Polygon TracePiece(std::vector<CutNode>& nodes, std::size_t start) {
    Polygon piece;
    const auto add = [&](Vec2 point) {
        if (piece.empty() || piece.back() != point) piece.push_back(point);
    };
    for (std::size_t at = start; !nodes[at].used;) {
        nodes[at].used = true;
        add(nodes[at].point);
        at = (at + 1) % nodes.size();
        if (!nodes[at].across) continue;
        add(nodes[at].point);
        at = *nodes[at].across;
    }
    if (piece.size() > 1 && piece.front() == piece.back()) piece.pop_back();
    return piece;
}

} // namespace

float SignedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) twice += Turn(polygon[0], polygon[i - 1], polygon[i]);
    return twice / 2;
}

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline, std::span<const Polygon> holes) {
    if (!(std::abs(SignedArea(outline)) > kNoArea)) return {};
    Polygon points;
    Ring ring = AddRing(points, outline, true);
    const auto x = [&](std::uint32_t index) { return points[index].x; };
    std::vector<Ring> inner;
    for (const Polygon& hole : holes) {
        Ring corners = AddRing(points, hole, false);
        if (corners.size() < 3) continue;
        std::ranges::rotate(corners, std::ranges::max_element(corners, {}, x));
        inner.push_back(std::move(corners));
    }
    // From right to left, so that no slit can meet a hole that is still to come.
    std::ranges::sort(inner, std::greater(), [&](const Ring& hole) { return x(hole.front()); });
    for (const Ring& hole : inner) Bridge(points, ring, hole);
    return ClipEars(points, std::move(ring));
}

std::vector<Polygon> SlicePolygon(std::span<const Vec2> polygon, Vec2 from, Vec2 to) {
    const Vec2 cut = to - from;
    const std::vector<bool> left = CornersLeftOf(polygon, from, cut);
    std::vector<CutNode> nodes;
    std::vector<std::size_t> crossings;
    std::vector<std::pair<float, float>> places; // for each node: how far along the cut, and a tie-breaker
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        nodes.push_back({a});
        const float sideA = Cross(cut, a - from), sideB = Cross(cut, b - from);
        if (left[i] == left[(i + 1) % polygon.size()]) continue;
        const Vec2 point = sideB == 0 ? b : a + (b - a) * (sideA / (sideA - sideB));
        crossings.push_back(nodes.size());
        nodes.push_back({point});
        places.resize(nodes.size());
        // Two edges that meet on the line are ordered as if the line lay a hair to the left.
        places.back() = {Dot(point - from, cut) / Dot(cut, cut), Dot(b - a, cut) / (sideB - sideA)};
    }
    std::ranges::sort(crossings, {}, [&](std::size_t node) { return places[node]; });
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const auto in = crossings[i], out = crossings[i + 1];
        if (places[in].first < 0 || places[out].first > 1) continue;
        nodes[in].across = out;
        nodes[out].across = in;
    }

    const float sliver = std::max(kNoArea, std::abs(SignedArea(polygon)) * 1e-6f);
    std::vector<Polygon> pieces;
    for (std::size_t start = 0; start < nodes.size(); ++start) {
        Polygon piece = TracePiece(nodes, start);
        if (std::abs(SignedArea(piece)) > sliver) pieces.push_back(std::move(piece));
    }
    if (pieces.size() < 2) pieces.clear();
    return pieces;
}

} // namespace dawdle
