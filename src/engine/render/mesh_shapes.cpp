/*
 * Builds meshes from a few parameters, nearly all by one route: a flat path becomes a contour of
 * knots with normals, and AddSheet spans a grid of corners from it. Revolve turns a contour about
 * the y axis for the round shapes, Extrusion runs a wall round an outline and closes it with two
 * faces, and Sweep threads hoops along a path in space. Detail decides how finely curves and long
 * edges are split. AddTriangle settles the winding by the normals, so the builders need correct
 * normals but may add corners in either direction.
 */
#include "engine/render/mesh_shapes.h"

#include "engine/sprites/polygon.h"
#include "engine/sprites/ramp.h"

namespace dawdle::shapes {
namespace {

// Caps what the tolerance asks for; `fewestSides` can still ask for more.
constexpr int kMostSides = 96;
constexpr int kMostPieces = 128;
constexpr float kCrease = 40; ///< degrees; a gentler corner is shaded as a curve
// Points closer than this count as one, and it also keeps divisors above 0.
constexpr float kSamePlace = 1e-5f;

/// A point of a flat outline, with the way its surface faces.
struct Knot {
    // Two knots at one point with different normals make a hard edge; a single knot there is
    // shaded smoothly.
    Vec2 point, normal;
};
using Contour = std::vector<Knot>;

struct Corner {
    Vec3 position, normal;
    Vec2 uv;
};

// The callers see to it that `whole` is at least 1.
float Share(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// (0, 1) gives (1, 0). Along an anticlockwise outline the right-hand side is the outside.
Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

/// The steps of a rounded edge. Its shading hides the facets, so it takes fewer than an outline would.
int EdgeSteps(float radius, float degrees, Detail detail) {
    // `detail` is a copy, so halving its minimum does not reach the caller. If a full circle would
    // take 24 sides, a quarter turn gets 6 steps.
    detail.fewestSides /= 2;
    return std::max(1, RoundToInt(static_cast<float>(detail.Sides(radius)) * std::abs(degrees) / 360));
}

void AddCorner(Mesh& mesh, const Corner& corner) {
    mesh.positions.push_back(corner.position);
    mesh.normals.push_back(corner.normal);
    mesh.uvs.push_back(corner.uv);
}

/// Winds the triangle to agree with its normals, and leaves it out if it has no area.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 ab = mesh.positions[b] - mesh.positions[a], ac = mesh.positions[c] - mesh.positions[a];
    // A row of corners may share one point, as at a sphere's pole, and half of the triangles there
    // collapse.
    if (std::min({Length(ab), Length(ac), Distance(ab, ac)}) < kSamePlace) return;
    if (Dot(Cross(ab, ac), mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Adds a sheet of `columns` by `rows` corners.
template <class At>
void AddSheet(Mesh& mesh, std::size_t columns, std::size_t rows, At at) {
    // Corners are added row by row, after whatever the mesh already holds. Each one past the first
    // row and column closes a square with its three earlier neighbours: in an empty mesh with 3
    // columns, corner 4 adds the triangles 0, 3, 4 and 0, 4, 1.
    const auto width = static_cast<std::uint32_t>(columns);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const auto index = static_cast<std::uint32_t>(mesh.positions.size());
            AddCorner(mesh, at(column, row));
            if (row == 0 || column == 0) continue;
            AddTriangle(mesh, index - width - 1, index - 1, index);
            AddTriangle(mesh, index - width - 1, index, index - width);
        }
    }
}

template <class Point>
std::vector<Point> Distinct(std::span<const Point> points, bool closed) {
    // Drops only repeats that follow one another, and for a closed path also a last point that
    // repeats the first. Bend divides by the distances between neighbours, so it relies on this.
    std::vector<Point> kept;
    for (const Point& point : points) {
        if (kept.empty() || Distance(kept.back(), point) > kSamePlace) kept.push_back(point);
    }
    if (closed && kept.size() > 1 && Distance(kept.front(), kept.back()) <= kSamePlace) kept.pop_back();
    return kept;
}

// Gives `steps` + 1 knots, both ends included. A negative radius puts the points opposite their
// normals, which is how Bend rounds an inward corner.
Contour Arc(Vec2 centre, float radius, Vec2 firstNormal, float degrees, int steps) {
    Contour arc;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Rotated(firstNormal, degrees * Share(step, steps));
        arc.push_back({centre + normal * radius, normal});
    }
    return arc;
}

// Replaces one corner by a single smooth knot, by two knots for a hard edge, or by an arc.
// `before` and `after` must differ from `at`.
Contour Bend(Vec2 before, Vec2 at, Vec2 after, float round, const Detail& detail) {
    const float inLength = Distance(before, at), outLength = Distance(at, after);
    const Vec2 in = (at - before) / inLength, out = (after - at) / outLength;
    const float turn = SignedAngle(in, out);
    // The longer side has the greater say, so that a flat stretch stays flat where it meets a curve.
    if (std::abs(turn) < kCrease) return {{at, Normalized(RightOf(in * inLength + out * outLength))}};
    if (round <= 0) return {{at, RightOf(in)}, {at, RightOf(out)}};
    // The arc starts this far before the corner, where it touches the side. At 90 degrees the
    // slope is 1, so the set-back equals the radius. The limit of 179 degrees keeps the tangent
    // finite when a path doubles back.
    const float slope = std::tan(std::min(std::abs(turn), 179.f) * kDegToRad / 2);
    // Taking at most half of each side keeps neighbouring arcs from overlapping: with a `round` of
    // 3 and sides 4 long, both the set-back and the radius become 2.
    const float setBack = std::min({round * slope, inLength / 2, outLength / 2});
    const float radius = setBack / slope * Sign(turn);
    const Vec2 centre = at - in * setBack - RightOf(in) * radius;
    return Arc(centre, radius, RightOf(in), turn, EdgeSteps(std::abs(radius), turn, detail));
}

/// The surface lies to the right of the path. A closed contour ends with its first knot again.
Contour Trace(std::span<const Vec2> path, bool closed, float round, const Detail& detail) {
    const Path points = Distinct(path, closed);
    const std::size_t count = points.size();
    // Too few distinct points give an empty contour, from which Revolve makes an empty mesh.
    if (count < (closed ? 3 : 2)) return {};
    Contour contour;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = points[(i + count - 1) % count], at = points[i], after = points[(i + 1) % count];
        if (!closed && (i == 0 || i == count - 1)) {
            // An open end has only one neighbour, so its normal comes from that side alone.
            Vec2 normal = RightOf(Normalized(i == 0 ? after - at : at - before));
            // A dome has no point where it meets the axis.
            if (at.x == 0 && std::abs(normal.x) < 0.35f) normal = {0, Sign(normal.y)};
            contour.push_back({at, normal});
        } else {
            std::ranges::copy(Bend(before, at, after, round, detail), std::back_inserter(contour));
        }
    }
    // The sheet's last column has to meet its first, yet needs texture coordinates of its own.
    if (closed) contour.push_back(contour.front());
    return contour;
}

Contour Subdivided(const Contour& contour, const Detail& detail) {
    Contour fine;
    for (const Knot& knot : contour) {
        // The first knot is measured from itself, which gives one piece and so adds it once. In
        // the same way, the twin knots of a hard edge both survive.
        const Knot from = fine.empty() ? knot : fine.back();
        const int pieces = detail.Pieces(Distance(from.point, knot.point));
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = Share(piece, pieces);
            fine.push_back({Lerp(from.point, knot.point, t), Normalized(Lerp(from.normal, knot.normal, t))});
        }
    }
    return fine;
}

/// How far along the whole each item lies, from 0 to 1.
template <class Items, class Place>
std::vector<float> Progress(const Items& items, Place place) {
    // Points 1 and then 3 apart give 0, 0.25 and 1. The floor on the total avoids dividing by 0
    // when they all coincide.
    std::vector<float> shares{0};
    for (std::size_t i = 1; i < items.size(); ++i) {
        shares.push_back(shares.back() + Distance(std::invoke(place, items[i - 1]), std::invoke(place, items[i])));
    }
    const float whole = std::max(shares.back(), kSamePlace);
    for (float& share : shares) share /= whole;
    return shares;
}

// The profile's x is the distance from the axis and its y the height. A turn of less than 360
// degrees leaves the shape open at its two ends.
Mesh Revolve(const Contour& profile, const Detail& detail, float degrees = 360) {
    const Contour contour = Subdivided(profile, detail);
    float widest = 0;
    for (const Knot& knot : contour) widest = std::max(widest, knot.point.x);
    // The widest ring sets the count for all of them, since the sheet needs equally many corners
    // in each row.
    const int around = std::max(detail.Sides(widest), detail.Pieces(2 * kPi * widest));
    const int sides = std::max(1, CeilToInt(static_cast<float>(around) * degrees / 360));
    const auto progress = Progress(contour, &Knot::point);
    Mesh mesh;
    AddSheet(mesh, sides + 1, contour.size(), [&](std::size_t column, std::size_t row) {
        // The middle of the texture faces the viewer, and the seam is at the back.
        const float u = Share(column, sides), angle = (u - 0.5f) * degrees * kDegToRad;
        const Vec3 outwards{std::sin(angle), 0, -std::cos(angle)};
        const auto& [point, normal] = contour[row];
        return Corner{outwards * point.x + kUp * point.y, outwards * normal.x + kUp * normal.y, {u, progress[row]}};
    });
    return mesh;
}

/// The way each knot moves when the outline grows by 1: further than 1 at a sharp corner.
Path Mitres(const Contour& contour) {
    // At a right angle with normals (1, 0) and (0, 1), both twin knots move by (1, 1), so the two
    // walls stay joined and each moves out by exactly 1. The floor of 0.2 keeps very sharp corners
    // from shooting far out.
    Path mitres;
    for (const Knot& knot : contour) mitres.push_back(knot.normal);
    for (std::size_t i = 1; i < contour.size(); ++i) {
        if (contour[i - 1].point != contour[i].point) continue;
        const Vec2 a = contour[i - 1].normal, b = contour[i].normal;
        mitres[i - 1] = mitres[i] = (a + b) / std::max(1 + Dot(a, b), 0.2f);
    }
    // The closing knot has no twin beside it, so it takes the first knot's mitre; otherwise the
    // seam would gape at a hard corner.
    if (!mitres.empty()) mitres.back() = mitres.front();
    return mitres;
}

/// Adds the wall round an outline or a hole, and gives the rim that it leaves for the faces.
Path AddWall(Mesh& mesh, const Contour& contour, const Contour& section) {
    // The contour gives the columns and the section the rows; a section's x moves a corner along
    // the mitre, and its y is the z.
    const Path mitres = Mitres(contour);
    AddSheet(mesh, contour.size(), section.size(), [&](std::size_t column, std::size_t row) {
        const auto& [offset, facing] = section[row];
        return Corner{Vec3(contour[column].point + mitres[column] * offset.x, offset.y),
                      Vec3(contour[column].normal * facing.x, facing.y)};
    });
    // The section starts and ends at the same x, so this one rim fits both the front and the back
    // face.
    Path rim;
    for (std::size_t i = 0; i < contour.size(); ++i) rim.push_back(contour[i].point + mitres[i] * section[0].point.x);
    return Distinct<Vec2>(rim, true);
}

/// The edge of a slab seen from the side: (how far out, z).
Contour SlabSection(float depth, float bevel, const Detail& detail) {
    // Without a bevel the wall is straight, with hard edges where it meets the faces.
    if (bevel <= 0) return Subdivided({{{0, -depth / 2}, {1, 0}}, {{0, depth / 2}, {1, 0}}}, detail);
    const int steps = EdgeSteps(bevel, 90, detail);
    // With a depth of 2 and a bevel of 0.5, this arc runs from (-0.5, -1) to (0, -0.5). The second
    // mirrors it, and the gap between the two is the flat part of the wall.
    Contour section = Arc({-bevel, bevel - depth / 2}, bevel, {0, -1}, 90, steps);
    std::ranges::copy(Arc({-bevel, depth / 2 - bevel}, bevel, {1, 0}, 90, steps), std::back_inserter(section));
    return Subdivided(section, detail);
}

/// A ring of a tube.
struct Hoop {
    // `across` is at right angles to `ahead` and marks where the hoop's first corner lies.
    Vec3 centre, ahead, across;
    float radius = 0;
    float lean = 0; ///< how far the normals tip ahead, from -1 to 1
    float progress = 0;
};

/// The hoops of a round end, from its base to its tip.
std::vector<Hoop> Dome(const Hoop& end, float outwards, int steps) {
    std::vector<Hoop> dome(steps, end);
    for (int i = 0; i < steps; ++i) {
        // Starts one step past the base, because `end` itself is already a hoop; two steps give 45
        // and 90 degrees, the last shrinking to the tip.
        const float angle = kPi / 2 * Share(i + 1, steps);
        dome[i].lean = outwards * std::sin(angle);
        dome[i].centre += end.ahead * dome[i].lean * end.radius;
        dome[i].radius *= std::cos(angle);
    }
    return dome;
}

std::vector<Hoop> PlaceHoops(const std::vector<Vec3>& points, const std::vector<float>& radii, bool closed) {
    // Needs at least two points. In a closed path the last repeats the first, so the neighbours
    // across the seam are `last - 1` and 1.
    const std::size_t last = points.size() - 1;
    const auto progress = Progress(points, std::identity());
    std::vector<Hoop> hoops;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 before = points[i > 0 ? i - 1 : closed ? last - 1 : 0];
        const Vec3 after = points[i < last ? i + 1 : closed ? 1 : last];
        Vec3 ahead = Normalized(Normalized(points[i] - before) + Normalized(after - points[i]));
        // Where the path turns straight back, the two directions cancel out, so the way onwards is
        // taken.
        if (ahead == kZero) ahead = Normalized(after - points[i]);
        // Only the first hoop chooses its own `across`, by an axis that is not nearly parallel to
        // the path. Later ones turn the previous hoop's with the path, which keeps the tube from
        // twisting.
        const Vec3 across = hoops.empty() ? Normalized(Cross(ahead, std::abs(ahead.z) < 0.9f ? kForward : kUp))
                                          : FromToRotation(hoops.back().ahead, ahead) * hoops.back().across;
        hoops.push_back({points[i], ahead, across, Ramp(radii, progress[i], 0.1f), 0, progress[i]});
    }
    if (closed) {
        // After a round trip the last hoop may be turned against the first. The difference is
        // spread along the path, so a hoop halfway round takes half of it and the seam closes.
        const float twist = SignedAngle(hoops.back().across, hoops.front().across, hoops.front().ahead);
        for (Hoop& hoop : hoops) hoop.across = AngleAxis(twist * hoop.progress, hoop.ahead) * hoop.across;
    }
    return hoops;
}

} // namespace

int Detail::Sides(float radius) const {
    // The middle of a side lies radius * (1 - cos(pi / sides)) inside the true circle, and this
    // solves for the tolerance. Radius 1 and tolerance 0.01 need 22.2 sides, hence 23, which is
    // made even as 24 unless `fewestSides` is higher.
    const float needed = radius > tolerance ? kPi / std::acos(1 - tolerance / radius) : 0;
    const int sides = CeilToInt(std::min<float>(needed, kMostSides));
    return (std::max({sides, fewestSides, 4}) + 1) / 2 * 2;
}

int Detail::Pieces(float length) const {
    // A `longestEdge` of 0 turns splitting off. With 1, a length of 2.5 gets 3 pieces.
    return longestEdge > 0 ? Clamp(CeilToInt(length / longestEdge), 1, kMostPieces) : 1;
}

Mesh Box(Vec3 size, float round, const Detail& detail) {
    const Vec2 half = Vec2(size) / 2.f;
    // A rounding larger than half of the smallest side would make opposite edges cross.
    round = std::min({round, half.x, half.y, size.z / 2});
    return Extrusion(Path{-half, {half.x, -half.y}, half, {-half.x, half.y}}, {}, size.z, round, round, detail);
}

Mesh Sphere(float radius, const Detail& detail) {
    // Half a circle from the bottom pole to the top one, on the side where x is positive.
    return Revolve(Arc({0, 0}, radius, {0, -1}, 180, std::max(detail.Sides(radius) / 2, detail.Pieces(kPi * radius))),
                   detail);
}

Mesh Capsule(float radius, float height, const Detail& detail) {
    // `height` includes both round ends, so radius 0.5 and height 2 put the shoulders at -0.5 and
    // 0.5. A height below two radii gives a plain sphere.
    const float shoulder = std::max(0.f, height / 2 - radius);
    const int steps = (detail.Sides(radius) + 3) / 4;
    Contour profile = Arc({0, -shoulder}, radius, {0, -1}, 90, steps);
    std::ranges::copy(Arc({0, shoulder}, radius, {1, 0}, 90, steps), std::back_inserter(profile));
    return Revolve(profile, detail);
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, float round, const Detail& detail) {
    const float y = height / 2;
    // The profile starts and ends on the axis, which adds the flat ends; at a radius of 0 the end
    // collapses and its triangles are left out.
    if (topRadius > 0 || round <= 0)
        return Lathe(Path{{0, -y}, {bottomRadius, -y}, {topRadius, y}, {0, y}}, round, detail);
    // A cone's tip is a corner only of the whole cross-section; the half of its arc up to the axis is kept.
    Contour profile = Trace(Path{{0, -y}, {bottomRadius, -y}, {0, y}}, false, round, detail);
    if (profile.empty()) return {};
    const Vec2 normal = profile.back().normal;
    // The sharp tip makes way for the arc that follows.
    profile.pop_back();
    const float radius = std::min(round, bottomRadius / 3), turn = SignedAngle(normal, {0, 1});
    // The ball inside the tip must touch the slope, whose normal has the sine of the cone's half
    // angle as its y. With a bottom radius of 3 and a height of 4 the normal is (0.8, 0.6), so a
    // radius of 0.6 puts the centre 1 below the tip.
    const Vec2 centre{0, y - radius / normal.y};
    std::ranges::copy(Arc(centre, radius, normal, turn, EdgeSteps(radius, turn, detail)), std::back_inserter(profile));
    return Revolve(profile, detail);
}

Mesh Torus(float radius, float thickness, const Detail& detail) {
    // `thickness` is the radius of the tube, not its width. The circle starts on the inner side,
    // which hides the texture's seam there.
    return Revolve(Arc({radius, 0}, thickness, {-1, 0}, 360, detail.Sides(thickness)), detail);
}

Mesh Plane(Vec2 size, const Detail& detail) {
    const int columns = detail.Pieces(size.x), rows = detail.Pieces(size.y);
    Mesh mesh;
    AddSheet(mesh, columns + 1, rows + 1, [&](std::size_t column, std::size_t row) {
        const Vec2 uv{Share(column, columns), Share(row, rows)};
        return Corner{{(uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y}, kUp, uv};
    });
    return mesh;
}

Mesh Lathe(std::span<const Vec2> profile, float round, const Detail& detail, float degrees) {
    // A repeated first point closes the profile into a ring, as long as there are at least three
    // others.
    const bool closed = profile.size() > 3 && profile.front() == profile.back();
    return Revolve(Trace(profile, closed, round, detail), detail, degrees);
}

Mesh Extrusion(std::span<const Vec2> outline, std::span<const Path> holes, float depth, float bevel, float corner,
               const Detail& detail) {
    const Contour section = SlabSection(depth, std::min(bevel, depth / 2), detail);
    Mesh mesh;
    const auto addWall = [&](Path path, bool anticlockwise) {
        // The outline runs anticlockwise and holes clockwise, so the right-hand side, where
        // normals point, is away from the solid in both. `path` is a copy, so the caller's points
        // keep their order.
        if ((SignedArea(path) > 0) != anticlockwise) std::ranges::reverse(path);
        return AddWall(mesh, Subdivided(Trace(path, true, corner, detail), detail), section);
    };
    Path rim = addWall({outline.begin(), outline.end()}, true);
    std::vector<Path> holeRims;
    for (const Path& hole : holes) holeRims.push_back(addWall(hole, false));
    // The triangles number the rim's points first and then those of each hole in turn, so the
    // holes are appended in that order, and only after this call.
    const auto triangles = Triangulate(rim, holeRims);
    for (const Path& hole : holeRims) rim.insert(rim.end(), hole.begin(), hole.end());
    // Both faces use the same triangles; the opposite normals make AddTriangle wind them opposite
    // ways.
    for (const float side : {-1.f, 1.f}) {
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Vec2& point : rim) AddCorner(mesh, {Vec3(point, side * depth / 2), kForward * side});
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            AddTriangle(mesh, first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
        }
    }
    // Replaces the walls' empty coordinates too: the picture is projected along z and stretched
    // over the bounds.
    const Bounds bounds = mesh.LocalBounds();
    for (std::size_t i = 0; i < mesh.uvs.size(); ++i) {
        mesh.uvs[i] = Vec2(mesh.positions[i] - bounds.Min()) / glm::max(Vec2(bounds.size), kSamePlace);
    }
    return mesh;
}

Mesh Sweep(std::span<const Vec3> path, const std::vector<float>& radii, const Detail& detail) {
    std::vector<Vec3> points;
    for (const Vec3& point : Distinct(path, false)) {
        const Vec3 from = points.empty() ? point : points.back();
        // A path of two points is split so that each radius gets a hoop: 4 radii need 3 pieces.
        // Longer paths are split by length alone.
        const int forRadii = points.empty() || path.size() > 2 ? 1 : static_cast<int>(radii.size()) - 1;
        const int pieces = std::max(detail.Pieces(Distance(from, point)), forRadii);
        for (int piece = 1; piece <= pieces; ++piece) points.push_back(Lerp(from, point, Share(piece, pieces)));
    }
    if (points.size() < 2) return {};
    const bool closed = points.size() > 3 && Distance(points.front(), points.back()) <= kSamePlace;
    std::vector<Hoop> hoops = PlaceHoops(points, radii, closed);
    const int sides = detail.Sides(std::ranges::max(hoops, {}, &Hoop::radius).radius);
    if (!closed) {
        // Both domes are made before either is inserted. The start's is reversed because the sheet
        // must run from its tip to its base.
        const auto start = Dome(hoops.front(), -1, (sides + 2) / 4), end = Dome(hoops.back(), 1, (sides + 2) / 4);
        hoops.insert(hoops.begin(), start.rbegin(), start.rend());
        hoops.insert(hoops.end(), end.begin(), end.end());
    }
    Mesh mesh;
    AddSheet(mesh, sides + 1, hoops.size(), [&](std::size_t column, std::size_t row) {
        const Hoop& hoop = hoops[row];
        const Vec3 outwards = AngleAxis(360 * Share(column, sides), hoop.ahead) * hoop.across;
        // The two parts are at right angles and their squares add up to 1, so the normal keeps its
        // length of 1.
        const Vec3 normal = outwards * std::sqrt(1 - hoop.lean * hoop.lean) + hoop.ahead * hoop.lean;
        return Corner{hoop.centre + outwards * hoop.radius, normal, {hoop.progress, Share(column, sides)}};
    });
    return mesh;
}

Path Circle(Vec2 centre, float radius, const Detail& detail) {
    // The first point is not repeated at the end.
    const int sides = std::max(detail.Sides(radius), 10);
    Path circle;
    for (int side = 0; side < sides; ++side) circle.push_back(centre + Rotated({radius, 0}, 360 * Share(side, sides)));
    return circle;
}

std::vector<Vec3> Spline(std::span<const Vec3> points, bool closed, const Detail& detail) {
    const int count = static_cast<int>(points.size());
    if (count < 3) return {points.begin(), points.end()};
    // Closed curves wrap round, and open ones repeat their end point, so an end's heading follows
    // its only side.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    const auto heading = [&](int i) {
        return Normalized(Normalized(at(i) - at(i - 1)) + Normalized(at(i + 1) - at(i)));
    };
    // Each stretch adds its points after its start, so none is doubled; a closed curve ends on its
    // first point again.
    std::vector<Vec3> curve{points.front()};
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 from = at(i), to = at(i + 1), chord = to - from;
        if (from == to) continue;
        const float reach = Length(chord) * 0.36f;
        // The curve leaves and reaches each point along that point's heading, so neighbouring
        // stretches join without a kink.
        const Vec3 pullFrom = from + heading(i) * reach, pullTo = to - heading(i + 1) * reach;
        const float turn = Angle(heading(i), chord) + Angle(chord, heading(i + 1));
        // Treats the stretch as an arc to judge its steps: a chord of 1 that turns 90 degrees has
        // a radius of about 0.64. The floor avoids dividing by 0 on a straight stretch, which gets
        // a single step.
        const float radius = Length(chord) / std::max(turn * kDegToRad, 0.01f);
        const int steps = std::max(1, CeilToInt(static_cast<float>(std::max(detail.Sides(radius), 9)) * turn / 320));
        for (int step = 1; step <= steps; ++step) {
            const float t = Share(step, steps), s = 1 - t;
            curve.push_back(s * s * s * from + 3 * s * s * t * pullFrom + 3 * s * t * t * pullTo + t * t * t * to);
        }
    }
    return curve;
}

} // namespace dawdle::shapes
