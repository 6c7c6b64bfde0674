#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

/// Smooth solids with normals and texture coordinates, centred on the origin and upright along y.
namespace dawdle::shapes {

/// How finely curves are cut into flat faces.
struct Detail {
    float tolerance = 0.002f; ///< how far a face may stray from the true surface
    int fewestSides = 16;     ///< of a whole circle, however small
    float longestEdge = 0;    ///< also cuts straight stretches, so that they can bend; 0 leaves them whole

    int Sides(float radius) const;
    /// The pieces that a straight stretch is cut into.
    int Pieces(float length) const;
};

using Path = std::vector<Vec2>;

/// `round` is the radius of the edges, here and below.
Mesh Box(Vec3 size, float round = 0, const Detail& detail = {});
Mesh Sphere(float radius, const Detail& detail = {});
/// The height includes the ends.
Mesh Capsule(float radius, float height, const Detail& detail = {});
/// A top radius of 0 makes a cone.
Mesh Cylinder(float bottomRadius, float topRadius, float height, float round = 0, const Detail& detail = {});
/// Lies flat, like a ring on a table.
Mesh Torus(float radius, float thickness, const Detail& detail = {});
/// Faces up; the size is along x and z.
Mesh Plane(Vec2 size, const Detail& detail = {});
/// Turns a profile of (radius, y) points about the y axis. It runs up the outside, and down any inside.
Mesh Lathe(std::span<const Vec2> profile, float round = 0, const Detail& detail = {}, float degrees = 360);
/// An outline in the xy plane made `depth` thick. `corner` rounds the outline and `bevel` the two faces' edges.
Mesh Extrusion(std::span<const Vec2> outline, std::span<const Path> holes, float depth, float bevel = 0,
               float corner = 0, const Detail& detail = {});
/// A tube with round ends, or a loop if the path ends where it starts. The radii are spread evenly along it.
/// Its texture's x runs along the path.
Mesh Sweep(std::span<const Vec3> path, const std::vector<float>& radii, const Detail& detail = {});

Path Circle(Vec2 centre, float radius, const Detail& detail = {});
/// A smooth curve through the points. A point given twice stays a corner.
std::vector<Vec3> Spline(std::span<const Vec3> points, bool closed, const Detail& detail = {});

} // namespace dawdle::shapes
