/*
 * Works out what a mesh looks like and when it is drawn. Posed gives the shared mesh while no
 * weight counts, and otherwise a private copy, rebuilt only when the weights or the mesh's version
 * have changed. LocalBounds measures that same result, so the bounds follow the pose. Tint decides
 * the blending where the material leaves it Auto, and the blending and the masking decide the
 * pass.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh_drawing.h"

namespace dawdle {
namespace {

constexpr float kWholeShape = 100;

void AddScaled(std::vector<Vec3>& values, const std::vector<Vec3>& offsets, float share) {
    // A shape may hold fewer offsets than the mesh has values, or none; the values left over stay
    // as they are.
    for (std::size_t i = 0; i < std::min(values.size(), offsets.size()); ++i) values[i] += offsets[i] * share;
}

} // namespace

int MeshRenderer::BlendShapeCount() const {
    return mesh.get() ? static_cast<int>(mesh->blendShapes.size()) : 0;
}

float MeshRenderer::Weight(int shape) const {
    return shape >= 0 && shape < std::ssize(weights) ? weights[shape] : 0;
}

void MeshRenderer::SetWeight(int shape, float weight) {
    if (shape < 0 || shape >= BlendShapeCount()) return;
    if (shape >= std::ssize(weights)) weights.resize(shape + 1);
    weights[shape] = weight;
}

const Mesh* MeshRenderer::Posed() const {
    const Mesh* source = mesh.get();
    if (!source || std::ranges::all_of(weights, [](float weight) { return weight == 0; })) return source;
    if (posedFrom == source->Version() && posedWeights == weights) return &posed;
    // Offsets are added in place, so each rebuild starts from the source again; otherwise the last
    // pose would stay underneath.
    posed.positions = source->positions;
    posed.normals = source->normals;
    posed.uvs = source->uvs;
    posed.colors = source->colors;
    posed.indices = source->indices;
    for (std::size_t i = 0; i < std::min(weights.size(), source->blendShapes.size()); ++i) {
        if (weights[i] == 0) continue;
        // A weight of 50 adds half of each offset, and 150 adds one and a half.
        AddScaled(posed.positions, source->blendShapes[i].positions, weights[i] / kWholeShape);
        AddScaled(posed.normals, source->blendShapes[i].normals, weights[i] / kWholeShape);
    }
    for (Vec3& normal : posed.normals) normal = Normalized(normal);
    posed.Changed();
    posedFrom = source->Version();
    posedWeights = weights;
    return &posed;
}

Bounds MeshRenderer::LocalBounds() const {
    const Mesh* shown = Posed();
    return shown ? shown->LocalBounds() : Bounds{};
}

Color MeshRenderer::Tint() const {
    const Material* own = material.get();
    return own ? color * own->color : color;
}

Blend MeshRenderer::Blending() const {
    const Material* own = material.get();
    if (own && own->blend != Blend::Auto) return own->blend;
    return Tint().a < 1 ? Blend::Alpha : Blend::Opaque;
}

DrawPass MeshRenderer::Pass() const {
    if (!mesh.get()) return DrawPass::None;
    return Blending() == Blend::Opaque && masking == Masking::None ? DrawPass::Opaque : DrawPass::Sorted;
}

void MeshRenderer::Draw(DrawList& list) {
    DrawMesh(*this, list);
}

REGISTER_DERIVED(MeshRenderer, Renderer, mesh, color, weights, castShadows, receiveShadows);

} // namespace dawdle
