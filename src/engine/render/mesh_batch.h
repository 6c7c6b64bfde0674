#pragma once

#include <array>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace dawdle {

/// One placing of a mesh, as the shaders read it.
struct MeshInstance {
    MeshInstance(const Mat4& matrix, const Color& tint);

    std::array<Vec4, 3> rows;
    Color tint;
};

/// The coarsest copy of a mesh that, placed by `matrix`, strays no further than `tolerance` world units.
const Mesh& LevelOfDetail(const Mesh& mesh, const Mat4& matrix, float tolerance);

/// Draws the copies in one call, with the program and state in force. The mesh stays on the GPU while it is in use.
void DrawInstances(const Mesh& mesh, std::span<const MeshInstance> instances);

/// Draws one triangle over the whole viewport, for a vertex shader that works from gl_VertexID.
void DrawOverViewport();

/// Frees what has not been drawn for a while. Call once for each camera pass.
void ForgetIdleMeshes();

} // namespace dawdle
