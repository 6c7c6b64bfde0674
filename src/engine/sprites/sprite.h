#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/sprites/sprite_collection.h"

namespace dawdle {

enum class SpriteMode { Simple, Sliced, Tiled };

/// Shows a picture in the world, with its pivot on the object's origin.
class Sprite : public Renderer {
public:
    Asset<Picture> image;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    SpriteMode mode = SpriteMode::Simple;
    Vec2 size{0};              ///< world units; 0 follows the picture. With a size and no image, a plain rectangle
    std::optional<Vec2> pivot; ///< in place of the picture's
    Blend blend = Blend::Auto;
    std::shared_ptr<const Mesh> shape; ///< flat triangles made in code, drawn in place of the rectangle

    /// The size it is drawn at, before the object's scale.
    Vec2 Size() const;
    /// Where it is drawn, in the object's space.
    Rect LocalRect() const;
    void SetAlpha(float alpha) { color.a = alpha; }
    std::string SpriteName() const { return image.Name(); }
    /// Shows another picture of the same collection. A name that it lacks is logged and changes nothing.
    void SetSpriteName(std::string_view name);
    /// The quad that it shows when it is neither sliced, tiled nor shaped.
    SpriteDefinition Definition() const;

    Bounds LocalBounds() const override;
    bool Covers(const Mat4& viewProjection) const override;
    void Draw(DrawList& list) override;

private:
    Vec2 Pivot() const { return pivot.value_or(image.get() ? image->pivot : Vec2(0.5f)); }
};

} // namespace dawdle
