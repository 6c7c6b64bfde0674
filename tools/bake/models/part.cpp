/*
 * Turns one part of a recipe into a finished mesh in two steps: BuildShape makes the bare shape in
 * the part's own space, then FinishPart alters, places and copies it. Lumps and blend shapes share
 * Warped, which moves points through a function and derives the new normals from it; lumps add the
 * offsets to the mesh at once, while blend shapes store them. Steps that split or drop corners go
 * through TakeCorners, which keeps the per-corner lists in step.
 */
#include "bake/models/part.h"

#include "engine/sprites/ramp.h"

namespace dawdle::bake {
namespace {

using shapes::Detail;
using shapes::Path;

constexpr float kCornerOverBevel = 1.2f; ///< a bevel needs corners a little wider than itself to turn in

Path Smoothed(const Path& path, bool closed, const Detail& detail) {
    std::vector<Vec3> points;
    for (const Vec2& point : path) points.emplace_back(point, 0);
    points = shapes::Spline(points, closed, detail);
    return {points.begin(), points.end()};
}

Mesh Lathed(const Part& part, const Detail& detail) {
    if (!part.smooth) return shapes::Lathe(part.lathe, part.round, detail, part.arc);
    return shapes::Lathe(Smoothed(part.lathe, false, detail), part.round, detail, part.arc);
}

Mesh Extruded(const Part& part, const Detail& detail) {
    std::vector<Path> holes;
    for (const Value& hole : part.holes.Items()) {
        // A list that starts with a number is a circle: [0.5, 0, 0.1] lies at (0.5, 0) with radius
        // 0.1. Anything else is read as an outline.
        if (!hole.Items().empty() && hole.Items().front().IsNumber()) {
            const auto circle = ValueAs<Vec3>(hole);
            holes.push_back(shapes::Circle(circle, circle.z, detail));
        } else {
            holes.push_back(part.smooth ? Smoothed(ValueAs<Path>(hole), true, detail) : ValueAs<Path>(hole));
        }
    }
    return shapes::Extrusion(part.smooth ? Smoothed(part.extrude, true, detail) : part.extrude, holes, part.depth,
                             part.round, part.corner.value_or(part.round * kCornerOverBevel), detail);
}

Mesh Swept(const Part& part, const Detail& detail) {
    if (!part.smooth) return shapes::Sweep(part.sweep, part.radius, detail);
    // A smooth path closes when its last point repeats its first. `closed` then counts as 1 and
    // drops the repeat: five such points become a loop of four.
    const bool closed = part.sweep.size() > 3 && part.sweep.front() == part.sweep.back();
    const auto points = std::span(part.sweep).first(part.sweep.size() - closed);
    return shapes::Sweep(shapes::Spline(points, closed, detail), part.radius, detail);
}

Mesh Ring(const Part& part, const Detail& detail) {
    const float radius = part.torus->x, thickness = part.torus->y;
    if (part.arc >= 360) return shapes::Torus(radius, thickness, detail);
    // An arc gets its share of a full ring's sides: 90 degrees of 24 sides give 6 steps, so 7
    // points from -45 to 45 degrees about the back.
    const int steps = std::max(2, CeilToInt(static_cast<float>(detail.Sides(radius)) * part.arc / 360));
    std::vector<Vec3> path;
    for (int step = 0; step <= steps; ++step) {
        path.push_back(AngleAxis(part.arc * (static_cast<float>(step) / static_cast<float>(steps) - 0.5f), kUp) *
                       kBack * radius);
    }
    return shapes::Sweep(path, {thickness}, detail);
}

Mesh Transformed(Mesh mesh, const Mat4& matrix) {
    mesh.Transform(matrix);
    return mesh;
}

/// Where a smooth warp of space takes a mesh, as offsets. Normals follow from the warp itself, so seams stay closed.
template <class Warp>
BlendShape Warped(const Mesh& mesh, Warp warp) {
    const float nudge = Length(mesh.LocalBounds().size) * 1e-3f;
    BlendShape shape;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 point = mesh.positions[i], normal = mesh.normals[i];
        // Crossing the normal with a vector nearly parallel to it would give almost nothing, so
        // steep normals use the right vector.
        const Vec3 first = Normalized(Cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight));
        const auto slope = [&](Vec3 way) { return (warp(point + way * nudge) - warp(point - way * nudge)) / nudge; };
        shape.positions.push_back(warp(point) - point);
        // The two slopes are crossed in the order that gives back the old normal when the warp
        // changes nothing. Normalizing drops their lengths, so the step that `slope` divides by
        // does not matter here.
        shape.normals.push_back(Normalized(Cross(slope(first), slope(Cross(normal, first)))) - normal);
    }
    return shape;
}

void AddLumps(Mesh& mesh, const Part& part) {
    const Bounds bounds = mesh.LocalBounds();
    // Waves stretch with the mesh, so small and large ones get equally many lumps; the seed makes
    // equal parts at different positions differ.
    const float waves = 13 / Length(bounds.size);
    const Vec3 seed = part.position * 3.7f + 1.f;
    const BlendShape lumps = Warped(mesh, [&](Vec3 point) {
        const Vec3 p = point * waves + seed;
        const Vec3 wave = glm::sin(p + 1.3f * glm::sin(Vec3(p.y, p.z, p.x) * 0.8f));
        // The three sines add up to between -3 and 3, so with `lumps` 0.1 a point 2 from the
        // centre ends between 1.8 and 2.2 from it.
        return point + (point - bounds.center) * (part.lumps * (wave.x + wave.y + wave.z) / 3);
    });
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        mesh.positions[i] += lumps.positions[i];
        mesh.normals[i] += lumps.normals[i];
    }
    mesh.Changed();
}

void AddBlendShape(Mesh& mesh, const Deformation& deformation) {
    BlendShape shape = Warped(mesh, [&](Vec3 point) {
        const Vec3 offset = point - deformation.centre;
        Vec3 away{0};
        // An axis without reach adds no distance; with no reach at all the share is 1 everywhere
        // and the whole mesh moves.
        for (int i = 0; i < 3; ++i) away[i] = deformation.reach[i] > 0 ? offset[i] / deformation.reach[i] : 0;
        // The share is 1 at the centre, 0.5 at half the reach and 0 from the full reach on. The
        // cosine is level at both ends, so the fade leaves no crease.
        const float share = 0.5f + 0.5f * std::cos(kPi * std::min(Length(away), 1.f));
        const Vec3 scaled = offset * Lerp(kOne, deformation.scale, share);
        return deformation.centre + FromEuler(deformation.rotation * share) * scaled + deformation.move * share;
    });
    shape.name = deformation.name.empty() ? std::to_string(mesh.blendShapes.size()) : deformation.name;
    mesh.blendShapes.push_back(std::move(shape));
}

/// Makes the mesh's corners, with all they carry, those at the given indices, in their order.
void TakeCorners(Mesh& mesh, std::span<const std::uint32_t> corners) {
    const auto take = [&](auto& values) {
        // Lists that are empty stay empty. An index may come up twice, which doubles its corner;
        // renumbering `indices` is left to the caller.
        if (values.empty()) return;
        const auto all = std::exchange(values, {});
        for (const std::uint32_t index : corners) values.push_back(all[index]);
    };
    take(mesh.positions);
    take(mesh.normals);
    take(mesh.uvs);
    take(mesh.colors);
    for (BlendShape& shape : mesh.blendShapes) {
        take(shape.positions);
        take(shape.normals);
    }
}

/// Leaves out every triangle that looks the given way at all, and the corners that no triangle uses any more.
void LeaveOut(Mesh& mesh, Vec3 way) {
    constexpr float kFacing = 1e-3f; ///< of a face's normal; walls at right angles to the way stay
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]];
        const Vec3 c = mesh.positions[mesh.indices[i + 2]];
        if (Dot(Normalized(Cross(b - a, c - a)), way) > kFacing) continue;
        kept.insert(kept.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(i),
                    mesh.indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    constexpr auto kUnused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> renumbered(mesh.positions.size(), kUnused);
    std::vector<std::uint32_t> used;
    // New numbers follow first use: kept indices 5, 7, 5 become 0, 1, 0, and `used` holds 5, 7.
    for (std::uint32_t& index : kept) {
        if (renumbered[index] == kUnused) {
            renumbered[index] = static_cast<std::uint32_t>(used.size());
            used.push_back(index);
        }
        index = renumbered[index];
    }
    TakeCorners(mesh, used);
    mesh.indices = std::move(kept);
    mesh.Changed();
}

/// Gives every triangle corners of its own.
void Unweld(Mesh& mesh) {
    TakeCorners(mesh, mesh.indices);
    for (std::uint32_t i = 0; i < mesh.indices.size(); ++i) mesh.indices[i] = i;
}

/// Where a point lies in a box, from 0 to 1.
Vec3 ShareOf(const Bounds& bounds, Vec3 point) {
    // On a flat axis the floor avoids 0 / 0, and the share is 0.
    return (point - bounds.Min()) / glm::max(bounds.size, 1e-6f);
}

void Map(Mesh& mesh, Mapping mapping) {
    // Each triangle picks its own side of the box, so neighbours cannot share corners. Unweld also
    // lines the corners up in threes: corner 7 takes its side from 6, 7 and 8.
    if (mapping == Mapping::Box) Unweld(mesh);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3 facing = mapping == Mapping::X ? kRight : mapping == Mapping::Y ? kUp : kBack;
        if (mapping == Mapping::Box)
            facing = mesh.normals[i / 3 * 3] + mesh.normals[i / 3 * 3 + 1] + mesh.normals[i / 3 * 3 + 2];
        const Vec3 at = ShareOf(mesh.LocalBounds(), mesh.positions[i]), most = glm::abs(facing);
        // Opposite sides run opposite ways, so that a picture reads the same way round on both.
        if (most.y >= std::max(most.x, most.z)) {
            mesh.uvs[i] = {at.x, facing.y > 0 ? at.z : 1 - at.z};
        } else if (most.x > most.z) {
            mesh.uvs[i] = {facing.x > 0 ? at.z : 1 - at.z, at.y};
        } else {
            mesh.uvs[i] = {facing.z < 0 ? at.x : 1 - at.x, at.y};
        }
    }
}

void TurnInsideOut(Mesh& mesh) {
    for (Vec3& normal : mesh.normals) normal = -normal;
    // Reversing the whole list flips the winding of each triangle; the order of the triangles
    // turns round with it.
    std::ranges::reverse(mesh.indices);
}

/// Paints only what is still white, so that a list gives its colour to the parts that have none.
void Paint(Mesh& mesh, const Part& part) {
    mesh.colors.resize(mesh.positions.size(), kWhite);
    for (std::size_t i = 0; i < mesh.colors.size(); ++i) {
        // White counts as unpainted even where a recipe asked for it. Nested parts were painted
        // earlier, so their colours win.
        if (mesh.colors[i] != kWhite) continue;
        const float t = Dot(ShareOf(mesh.LocalBounds(), mesh.positions[i]), Direction(part.along));
        mesh.colors[i] = Ramp(part.color, t, kWhite);
    }
    std::vector<std::pair<Color, Color>> swaps;
    for (const auto& [from, to] : part.recolor.Entries()) {
        const auto old = Color::Parse(from);
        if (!old) throw ContentError(to, "'" + from + "' is no colour");
        swaps.emplace_back(*old, ValueAs<Color>(to));
    }
    for (Color& color : mesh.colors) {
        // Each corner is swapped at most once, so red to blue and blue to red in one recipe
        // exchange the two.
        const auto swap = std::ranges::find(swaps, color, &std::pair<Color, Color>::first);
        if (swap != swaps.end()) color = swap->second;
    }
}

} // namespace

void Part::OnRead(const Value& value) const {
    // BuildShape tests one kind after another and takes a sweep for granted at the end, so it
    // depends on exactly one kind getting through here.
    int kinds = 0;
    for (const char* kind : {"box", "sphere", "capsule", "cylinder", "cone", "torus", "plane", "quad", "lathe",
                             "extrude", "sweep", "model", "parts"}) {
        kinds += value.Find(kind) != nullptr;
    }
    if (kinds != 1) throw ContentError(value, "a part needs exactly one shape, `model` or `parts`");
    if (detail <= 0 || around < 1) throw ContentError(value, "`detail` and `around` must be above 0");
}

Mesh BuildShape(const Part& part, const Detail& detail) {
    if (part.box) return shapes::Box(*part.box, part.round, detail);
    if (part.sphere) {
        // The ball gets the largest radius and is squeezed from there, so its error does not grow:
        // radii 2, 1, 1 scale a ball of 2 by 1, 0.5, 0.5.
        const float radius = std::max({part.sphere->x, part.sphere->y, part.sphere->z, 1e-6f});
        return Transformed(shapes::Sphere(radius, detail), glm::scale(Mat4(1), *part.sphere / radius));
    }
    if (part.capsule) return shapes::Capsule(part.capsule->x, part.capsule->y, detail);
    if (part.cylinder) {
        const float radius = part.cylinder->x;
        return shapes::Cylinder(radius, part.top.value_or(radius), part.cylinder->y, part.round, detail);
    }
    if (part.cone) return shapes::Cylinder(part.cone->x, 0, part.cone->y, part.round, detail);
    if (part.torus) return Ring(part, detail);
    if (part.plane) return shapes::Plane(*part.plane, detail);
    if (part.quad) return Transformed(shapes::Plane(*part.quad, detail), glm::mat4_cast(FromEuler(-90, 0, 0)));
    if (!part.lathe.empty()) return Lathed(part, detail);
    if (!part.extrude.empty()) return Extruded(part, detail);
    return Swept(part, detail);
}

Mesh FinishPart(Mesh mesh, const Part& part) {
    // The order matters. Sides go before lumps can tilt them, and facets need the final positions.
    // Blend shapes store one offset per corner, so they follow the steps that change corners or
    // normals. All this happens in the part's own space, before it is placed.
    for (const Side side : part.open) LeaveOut(mesh, Direction(side));
    if (part.lumps != 0) AddLumps(mesh, part);
    if (part.faceted) {
        Unweld(mesh);
        mesh.RecalculateNormals();
    }
    if (part.uv != Mapping::Own) Map(mesh, part.uv);
    if (part.inside) TurnInsideOut(mesh);
    Paint(mesh, part);
    for (const Deformation& deformation : part.shapes) AddBlendShape(mesh, deformation);
    mesh.Transform(ComposeMatrix(part.position, part.rotation, part.scale));

    Mesh copies = mesh;
    // Copies turn about the origin of the space that the part is placed in, not about its middle:
    // `around` 4 adds turns of 90, 180 and 270 degrees.
    for (int i = 1; i < part.around; ++i) {
        const float angle = 360 * static_cast<float>(i) / static_cast<float>(part.around);
        copies.Append(Transformed(mesh, glm::mat4_cast(AngleAxis(angle, Direction(part.axis)))));
    }
    // Each axis doubles all that is there: 4 copies mirrored along two axes make 16. Transformed
    // takes its mesh by value, so it works on a copy of `copies`.
    for (const Axis axis : part.mirror)
        copies.Append(Transformed(copies, glm::scale(Mat4(1), kOne - 2.f * Direction(axis))));
    return copies;
}

} // namespace dawdle::bake
