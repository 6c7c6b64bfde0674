#pragma once

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_record.h"
#include "engine/render/renderer.h"

namespace dawdle {

/// Gathers flat triangles into as few draw calls as their order allows, and owns the GPU state they are drawn in.
class Batcher {
public:
    /// What the triangles of one draw call share.
    struct State {
        gpu::Image* image = nullptr; ///< null for plain colour
        Blend blend = Blend::Alpha;
        bool repeat = false;
        const Material* material = nullptr; ///< only one with a shader of its own
        const PropertyBlock* properties = nullptr;

        bool operator==(const State&) const = default;
    };
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Pixel tint; ///< premultiplied
    };

    /// Starts drawing to `view.viewport` of the target.
    void Begin(gpu::Target& target, const DrawView& view);
    const DrawView& View() const { return view; }
    /// Wipes the viewport's colour, its depth, or both.
    void Clear(std::optional<Color> color, bool depth);
    void SetDepthTest(bool test);

    void SetState(const State& next) {
        if (next == state) return;
        Flush();
        state = next;
    }
    const State& CurrentState() const { return state; }
    /// Bottom left, bottom right, top left, top right.
    void AddQuad(const std::array<Corner, 4>& quad);
    /// The caller fills in the corners, which the indices count from.
    std::span<Corner> AddTriangles(std::size_t cornerCount, std::span<const std::uint32_t> triangles);
    void Flush();
    /// Lays an image over the whole viewport, through the material if there is one.
    void Cover(gpu::Image& image, const Material* material, gpu::Image* previous = nullptr);

    /// From the world to real pixels of the target.
    Vec2 ToPixels(Vec3 point) const;
    void PushClip(const PixelRect& rect);
    void PopClip();
    void PushMask(std::function<void()> shape);
    void PopMask();
    /// How what follows relates to the camera's mask.
    void SetMasking(Masking next);
    /// Undoes the clips, masks and opacity that a failed renderer left behind.
    void Unwind();

    float opacity = 1;

private:
    gpu::Program* ChooseProgram() const;
    void Upload();
    void ApplyClip();
    void ApplyStencil();
    void PrepareStencil();
    void DrawMaskShape(const std::function<void()>& shape, GLenum operation);

    gpu::Target* target = nullptr;
    DrawView view;
    State state;
    /// Where a quad's or triangles' corners and indices start, for telling the frame which parts of a batch change.
    struct Piece {
        std::uint32_t firstCorner, firstIndex;
    };
    void NoteShapes();

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Piece> pieces;
    std::vector<std::byte> shapeBytes;
    std::vector<gpu::Shape> shapes;
    std::vector<PixelRect> clips;
    std::vector<std::function<void()>> masks;
    Masking masking = Masking::None;
    bool writingMask = false, stencilReady = false, depthTest = false;
    gpu::Name vertexArray{gpu::Kind::VertexArray};
    gpu::Name vertexBuffer{gpu::Kind::Buffer};
    gpu::Name indexBuffer{gpu::Kind::Buffer};
};

} // namespace dawdle
