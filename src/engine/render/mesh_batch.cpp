/*
 * Draws many placings of a mesh in one instanced call, from GPU buffers kept under the mesh's
 * version. The first draw uploads vertices and indices, while later ones send only the instances.
 * An edited mesh has a new version and so gets new buffers, and the old ones go once enough camera
 * passes have gone by without them.
 */
#include "engine/render/mesh_batch.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/gpu.h"

namespace dawdle {
namespace {

// Counted in camera passes, not frames: with two cameras drawing, 120 passes are 60 frames.
constexpr int kIdlePasses = 120;

/// The locations that the mesh shaders declare.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kFirstOfInstance };
// Three matrix rows and a tint make 4 vectors, which take locations 4 to 7.
constexpr GLuint kInstanceVectors = sizeof(MeshInstance) / sizeof(Vec4);

struct MeshVertex {
    Vec3 position, normal;
    Vec2 uv;
    Color color;
};

/// A mesh on the GPU.
struct MeshBuffers {
    gpu::Name layout{gpu::Kind::VertexArray};
    gpu::Name vertices{gpu::Kind::Buffer}, indices{gpu::Kind::Buffer}, instances{gpu::Kind::Buffer};
    GLsizei indexCount = 0;
    int lastPass = 0;
};

std::unordered_map<std::uint64_t, MeshBuffers> buffersByVersion;
int passCount = 0;

template <class Items>
void Fill(GLenum target, gpu::Name& buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer.Get());
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

void PointAttribute(GLuint location, GLint floats, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void Upload(const Mesh& mesh, MeshBuffers& buffers) {
    // Making the layout before the check marks the mesh as uploaded, so a faulty one is reported
    // once and then skipped for its zero `indexCount`, not reported at every draw.
    glBindVertexArray(buffers.layout.Get());
    if (!mesh.IsValid()) return Log::Error("A mesh is not drawn: its lists do not fit together");
    std::vector<MeshVertex> vertices;
    vertices.reserve(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        vertices.push_back({mesh.positions[i], mesh.normals.empty() ? kBack : mesh.normals[i],
                            mesh.uvs.empty() ? Vec2(0) : mesh.uvs[i], mesh.colors.empty() ? kWhite : mesh.colors[i]});
    }
    Fill(GL_ARRAY_BUFFER, buffers.vertices, vertices, GL_STATIC_DRAW);
    PointAttribute(kPosition, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    PointAttribute(kNormal, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    PointAttribute(kUv, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    PointAttribute(kColor, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
    // The attribute pointers record which buffer is bound now, though it has no contents yet.
    // DrawInstances refills that same buffer, so the pointers stay good.
    glBindBuffer(GL_ARRAY_BUFFER, buffers.instances.Get());
    for (GLuint i = 0; i < kInstanceVectors; ++i) {
        PointAttribute(kFirstOfInstance + i, 4, sizeof(MeshInstance), i * sizeof(Vec4));
        // Steps on once per copy instead of once per vertex.
        glVertexAttribDivisor(kFirstOfInstance + i, 1);
    }
    // The vertex array remembers its index buffer, so this must happen while the layout is bound.
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, mesh.indices, GL_STATIC_DRAW);
    buffers.indexCount = static_cast<GLsizei>(mesh.indices.size());
}

} // namespace

MeshInstance::MeshInstance(const Mat4& matrix, const Color& tint) : tint(tint) {
    // glm indexes a matrix by column, so the rows are read from its transpose. The fourth, (0, 0,
    // 0, 1) for a placing, is left out.
    const Mat4 transposed = glm::transpose(matrix);
    rows = {transposed[0], transposed[1], transposed[2]};
}

const Mesh& LevelOfDetail(const Mesh& mesh, const Mat4& matrix, float tolerance) {
    // The longest axis gives the worst case: an error of 0.01 on an object scaled by (1, 3, 1)
    // counts as 0.03.
    const float scale = std::max({Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))});
    const Mesh* chosen = &mesh;
    for (const Mesh& level : mesh.coarser) {
        // The list runs from finest to coarsest, so the last level that passes wins. With scaled
        // errors 0.01, 0.03 and 0.09 and a tolerance of 0.05, the second is chosen.
        if (level.error * scale <= tolerance) chosen = &level;
    }
    return *chosen;
}

void DrawInstances(const Mesh& mesh, std::span<const MeshInstance> instances) {
    MeshBuffers& buffers = buffersByVersion[mesh.Version()];
    buffers.lastPass = passCount;
    // Also true after the display has been reopened, which voids the old names, so the mesh is
    // uploaded again.
    if (!buffers.layout.Exists()) Upload(mesh, buffers);
    if (buffers.indexCount == 0) return;
    glBindVertexArray(buffers.layout.Get());
    Fill(GL_ARRAY_BUFFER, buffers.instances, instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    gpu::CountDrawCall(static_cast<long>(buffers.indexCount / 3 * instances.size()));
}

void DrawOverViewport() {
    // Core OpenGL wants a vertex array bound even when a draw reads no attributes.
    static gpu::Name noVertices{gpu::Kind::VertexArray};
    glBindVertexArray(noVertices.Get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    gpu::CountDrawCall(1);
}

void ForgetIdleMeshes() {
    ++passCount;
    // A mesh last drawn in pass 10 goes in pass 131, the first with a gap above 120; erasing the
    // entry frees its GPU objects through their owners.
    std::erase_if(buffersByVersion, [](const auto& entry) { return passCount - entry.second.lastPass > kIdlePasses; });
}

} // namespace dawdle
