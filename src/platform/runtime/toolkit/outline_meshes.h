#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "platform/runtime/point.h"

namespace dawdle::QZCommon {

/// Where a strip lies: astride its line, to the right of the way it runs, or to the left.
enum class LineOffset { Centered, Inner, Outer };

/// Flat, textured strips along lines in the xy plane.
namespace QZTool {

/// Two vertices a point; the texture repeats about `uvScale` times per unit of length.
Mesh CreateLineMesh(std::span<const Vec3> pos, float lineWidth, float uvScale, bool flipY, bool closed,
                    LineOffset offset);
/// Turns each right angle of a closed line, whose last point repeats its first, into three points.
std::vector<Vec3> MakeRound(std::span<const Vec3> vec, float radius);
Mesh CreateBoundMeshFromRect(Rect rc, float lineWidth, float radius, float uvScale, LineOffset offset);
/// The outlines of square blocks centred at `blockSize` times their places, and of their holes. `border` has no effect.
Mesh CreateBoundMeshFromBlocks(std::span<const Point> blks, float blockSize, float border, float round, float lineWidth,
                               float lineUVScale, LineOffset outsideLineOffset, LineOffset insideLineOffset);

} // namespace QZTool
} // namespace dawdle::QZCommon
