#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace dawdle {

/// Shows a mesh: lit, unless its material says otherwise. Opaque renderers that share a mesh and a material are
/// drawn together, so give each its own `color` rather than its own material.
class MeshRenderer : public Renderer {
public:
    Asset<Mesh> mesh;
    Color color{1, 1, 1, 1};    ///< multiplies the material's and the mesh's colours; alpha below 1 lets light through
    std::vector<float> weights; ///< of the blend shapes, in order: 100 is the whole shape, and more goes further
    bool castShadows = true;
    bool receiveShadows = true;

    int BlendShapeCount() const;
    float Weight(int shape) const;
    /// A shape that the mesh lacks is ignored.
    void SetWeight(int shape, float weight);
    /// The mesh with the blend shapes applied; null without a mesh.
    const Mesh* Posed() const;
    /// Its own colour times its material's.
    Color Tint() const;
    /// Never Auto.
    Blend Blending() const;

    Bounds LocalBounds() const override;
    DrawPass Pass() const override;
    void Draw(DrawList& list) override;

private:
    mutable Mesh posed;
    mutable std::vector<float> posedWeights;
    mutable std::uint64_t posedFrom = 0; ///< the version of the mesh that `posed` was made from
};

} // namespace dawdle
