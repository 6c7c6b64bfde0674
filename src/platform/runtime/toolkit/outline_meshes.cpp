/*
 * Builds flat strips along lines, and from them the outlines of rectangles and of groups of
 * blocks. A block outline is labelled and traced on the grid, scaled to world lengths, rounded at
 * its corners and only then widened into triangles. Closed lines must repeat their first point at
 * the end, because both the rounding and the strip rely on it.
 */
#include "platform/runtime/toolkit/outline_meshes.h"

#include "platform/runtime/debugger.h"
#include "platform/runtime/toolkit/block_grid.h"

namespace dawdle::QZCommon::QZTool {
namespace {

/// Below this cosine a corner counts as a right angle.
constexpr float kRightAngleCosine = 0.1f;
/// How far a rounded corner's middle is drawn in, as a share of the radius.
constexpr float kCornerInset = 0.3f;

// Gives the unit vector to the left of the line, averaged from the two segments that meet at a
// point. The first point of a closed line takes the last segment as its previous one. Shorter
// lines leave early, since size() - 2 would wrap round.
Vec3 DirectionAt(std::span<const Vec3> line, std::size_t point, bool closed) {
    if (line.size() < 2) return kZero;
    const auto normalOf = [&](std::size_t segment) {
        return Normalized(Cross(line[segment + 1] - line[segment], kBack));
    };
    const std::size_t lastSegment = line.size() - 2;
    if (point > lastSegment) return normalOf(lastSegment);
    const Vec3 previous = point > 0 ? normalOf(point - 1) : closed ? normalOf(lastSegment) : kZero;
    return Normalized(previous + normalOf(point));
}

/// The labels that reach the edge of the grid.
std::set<int> LabelsOnRim(const BlockGrid& labels) {
    std::set<int> open;
    for (int x = 0; x < labels.xmax; ++x) open.insert({Grid(labels, x, 0), Grid(labels, x, labels.ymax - 1)});
    for (int y = 0; y < labels.ymax; ++y) open.insert({Grid(labels, 0, y), Grid(labels, labels.xmax - 1, y)});
    return open;
}

} // namespace

// `closed` affects only the sideways direction at the first point; it adds no segment back to the
// start.
Mesh CreateLineMesh(std::span<const Vec3> pos, float lineWidth, float uvScale, bool flipY, bool closed,
                    LineOffset offset) {
    Debugger::Assert(pos.size() > 1, fmt::format("QZTool.CreateLineMesh pos lenth fail : {}", pos.size()));
    std::vector<float> lengths{0};
    for (std::size_t point = 1; point < pos.size(); ++point) {
        lengths.push_back(lengths.back() + Distance(pos[point - 1], pos[point]));
    }
    const float total = lengths.back();
    const float leftShare = offset == LineOffset::Centered ? 0.5f : offset == LineOffset::Outer ? 1 : 0;

    Mesh mesh;
    for (std::uint32_t point = 0; point < pos.size(); ++point) {
        const Vec3 across = DirectionAt(pos, point, closed) * lineWidth;
        // Right vertex first, then left. A width of 2 spans -1 to 1 when centred, 0 to 2 for Outer
        // and -2 to 0 for Inner.
        mesh.positions.insert(mesh.positions.end(),
                              {pos[point] + across * (leftShare - 1), pos[point] + across * leftShare});
        // The length is rounded to whole units so that a whole `uvScale` ends on a whole repeat:
        // 9.6 units at scale 1 run from 0 to 10.
        const float u = total > 0 ? std::floor(total + 0.5f) * uvScale * lengths[point] / total : 0;
        mesh.uvs.insert(mesh.uvs.end(), {Vec2(u, flipY ? 1 : 0), Vec2(u, flipY ? 0 : 1)});
        if (point + 1 == pos.size()) break;
        // Corners 0 and 1 belong to this point, 2 and 3 to the next. Point 2 gives 4, 7, 6 and 4,
        // 5, 7.
        for (const std::uint32_t corner : {0, 3, 2, 0, 1, 3}) mesh.indices.push_back(2 * point + corner);
    }
    mesh.Changed();
    return mesh;
}

std::vector<Vec3> MakeRound(std::span<const Vec3> vec, float radius) {
    if (vec.size() < 2) return {vec.begin(), vec.end()};
    std::vector<Vec3> rounded;
    for (std::size_t index = 0; index < vec.size(); ++index) {
        const Vec3 corner = vec[index];
        // The first and last points coincide, so each skips the other and takes the neighbour
        // beyond; the duplicate would give no direction.
        const Vec3 back = Normalized(vec[index == 0 ? vec.size() - 2 : index - 1] - corner);
        const Vec3 ahead = Normalized(vec[index + 1 == vec.size() ? 1 : index + 1] - corner);
        if (std::abs(Dot(back, ahead)) < kRightAngleCosine) {
            rounded.push_back(corner + back * radius);
            // With directions (-1, 0) and (0, 1) and radius 1, the points are (-1, 0), (-0.3, 0.3)
            // and (0, 1), close to a quarter circle.
            rounded.push_back(corner + (back + ahead) * radius * kCornerInset);
            rounded.push_back(corner + ahead * radius);
        } else {
            rounded.push_back(corner);
        }
    }
    return rounded;
}

Mesh CreateBoundMeshFromRect(Rect rc, float lineWidth, float radius, float uvScale, LineOffset offset) {
    const Vec2 min = rc.Min(), max = rc.Max();
    const Vec3 corners[] = {{min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}, {min, 0}};
    return CreateLineMesh(MakeRound(corners, radius), lineWidth, uvScale, false, true, offset);
}

Mesh CreateBoundMeshFromBlocks(std::span<const Point> blks, float blockSize, float, float round, float lineWidth,
                               float lineUVScale, LineOffset outsideLineOffset, LineOffset insideLineOffset) {
    int xmax = 0, ymax = 0;
    for (const Point block : blks) {
        xmax = std::max(xmax, block.x + 1);
        ymax = std::max(ymax, block.y + 1);
    }
    Mesh combined;
    for (const bool holes : {false, true}) {
        // The second pass swaps the values, so the empty cells become the groups to trace.
        const BlockGrid cells = CreateBitMapFromBlocks(blks, !holes, holes, xmax, ymax);
        BlockGrid labels(xmax, ymax);
        // Blocks join across corners but gaps do not; otherwise a hole could leak out between two
        // blocks that touch diagonally.
        const int count = ConnectedComponentLabeling(cells, labels, xmax, ymax, !holes);
        // A gap that reaches the rim is the surroundings, not a hole.
        const std::set<int> notEnclosed = holes ? LabelsOnRim(labels) : std::set<int>();
        for (int label = 1; label <= count; ++label) {
            // Numbers lost in merging have no cell and come back empty.
            const auto border = notEnclosed.contains(label) ? std::nullopt : CreateEdgePointsForLabel(labels, label);
            if (!border) continue;
            std::vector<Vec3> line;
            // A window's middle is the corner its four cells share. For one block of size 2 at (0,
            // 0) the line runs from -1 to 1.
            for (const Point window : *border) line.emplace_back((Vec2(window.x, window.y) + 0.5f) * blockSize, 0);
            // Both kinds of border run counter-clockwise, with blocks on the left of an outline
            // but on the right of a hole's. Flipping the texture for holes keeps v = 1 on the
            // blocks' side.
            combined.Append(CreateLineMesh(MakeRound(line, round), lineWidth, lineUVScale, holes, true,
                                           holes ? insideLineOffset : outsideLineOffset));
        }
    }
    combined.Changed();
    return combined;
}

} // namespace dawdle::QZCommon::QZTool
