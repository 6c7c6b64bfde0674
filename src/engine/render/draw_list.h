#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace dawdle {

class Camera;
class Batcher;
struct GlyphImageKey;

/// A corner of flat geometry.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};              ///< 0..1 across the picture, from the bottom left
    Color color{1, 1, 1, 1}; ///< straight alpha
};

/// What geometry is filled with.
struct Paint {
    const Picture* picture = nullptr; ///< null means the material's, or else plain white
    Color color{1, 1, 1, 1};          ///< multiplies the vertex colours
    Blend blend = Blend::Auto;        ///< Auto means the material's, or else Alpha
    bool repeat = false;              ///< texture coordinates leave 0..1 and wrap round
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;
};

/// The point of view of what is being drawn.
struct DrawView {
    const Camera* camera = nullptr; ///< null in the overlay pass
    Mat4 view{1};                   ///< world to eye: x right, y up, z ahead
    Mat4 projection{1};
    Mat4 viewProjection{1};
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    PixelRect viewport; ///< real pixels of the target

    /// The height in the world of one real pixel at a point.
    float PixelSizeAt(Vec3 point) const {
        const float distance = projection[2][3] != 0 ? Distance(position, point) : 1;
        return distance * 2 / (std::abs(projection[1][1]) * static_cast<float>(viewport.height));
    }
};

/// Takes what renderers draw, in order, and batches it. Every `matrix` goes from the given points to the world.
class DrawList {
public:
    explicit DrawList(Batcher& batcher) : batcher(batcher) {}

    const DrawView& View() const;

    void Triangles(const Mat4& matrix, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   const Paint& paint);
    /// Four vertices each: bottom left, bottom right, top left, top right.
    void Quads(const Mat4& matrix, std::span<const Vertex> vertices, const Paint& paint);
    /// The part `uv` of the picture stretched over `rect`. Transparent margins are trimmed away.
    void Rectangle(const Mat4& matrix, const Rect& rect, const Paint& paint, const Rect& uv = {0, 0, 1, 1});
    /// Stretches the middle of the picture and keeps its borders, each pixel of which takes `unitsPerPixel`.
    void Sliced(const Mat4& matrix, const Rect& rect, const Paint& paint, float unitsPerPixel, bool fillCenter = true);
    /// Repeats the picture from the bottom left of `rect`.
    void Tiled(const Mat4& matrix, const Rect& rect, const Paint& paint, Vec2 tileSize);

    /// One glyph of the fonts with its origin at `pen`; `size` is the em in the units of `matrix`.
    void Glyph(const Mat4& matrix, const GlyphImageKey& glyph, Vec2 pen, float size, const Color& color);
    /// How many real pixels a unit of `matrix` takes near `point`.
    float PixelsPerUnit(const Mat4& matrix, Vec2 point) const;

    /// Multiplies the alpha of everything that follows; the caller puts the old value back.
    void SetOpacity(float opacity);
    float Opacity() const;

    /// Confines drawing to the screen rectangle around `rect`. Cheap, and nests.
    void PushClip(const Mat4& matrix, const Rect& rect);
    void PopClip();
    /// Confines drawing to where `shape` draws at least half opaque. Nests; `shape` is called again by PopMask.
    void PushMask(std::function<void()> shape);
    void PopMask();

    /// Draws what is pending and leaves the GPU to the caller (see gpu.h), with the target, viewport, clip and
    /// mask in force. The caller sets its own program, vertex array, blending, depth and culling.
    void BeginCustom();

private:
    Batcher& batcher;
};

} // namespace dawdle
