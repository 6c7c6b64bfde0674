#pragma once

#include "engine/render/picture.h"
#include "engine/ui/ui_rect.h"

namespace dawdle {

struct Paint;

/// Something that fills its object's UiRect with a picture, or with plain colour when it has none. A rectangle that
/// is created with no size takes the picture's.
class Graphic : public Renderer {
public:
    Asset<Picture> image;
    Color color{1, 1, 1, 1};
    Blend blend = Blend::Auto;
    bool touchable = true;  ///< takes pointer events, and hides what lies behind from them
    Color tint{1, 1, 1, 1}; ///< a control's shading, multiplied in

    void SetAlpha(float alpha) { color.a = alpha; }
    /// The picture's size in canvas units.
    Vec2 NativeSize() const;
    void SetNativeSize();
    /// Whether a point that is inside the rectangle, in the object's space, counts as a hit.
    virtual bool Solid(Vec2 /*localPoint*/) const { return true; }

    Bounds LocalBounds() const override;
    DrawPass Pass() const override { return DrawPass::None; }
    void OnCreate() override;

protected:
    Rect Box() const;
    Paint MakePaint() const;
    /// Fully transparent, or its picture is missing.
    bool Invisible() const;

private:
    Ref<UiRect> box;
};

enum class ImageMode {
    Auto, ///< sliced if the picture has borders, else simple
    Simple,
    Sliced,
    Tiled,
};

/// Which way an image fills up. The round ones start at `fillStart`.
enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A picture on a canvas: stretched, sliced, tiled or partly filled.
class Image : public Graphic {
public:
    ImageMode mode = ImageMode::Auto;
    bool preserveAspect = false;
    float borderScale = 1; ///< size of the slices' borders and of tiles
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;     ///< 0..1
    float fillStart = 0;      ///< degrees clockwise from the top
    float alphaThreshold = 0; ///< only pixels at least this opaque take the pointer

    bool Solid(Vec2 localPoint) const override;
    void Draw(DrawList& list) override;

private:
    Rect DrawnRect() const;
    void DrawWhole(DrawList& list, const Rect& rect) const;
    void DrawStraightFill(DrawList& list, const Rect& rect) const;
    void DrawRoundFill(DrawList& list, const Rect& rect) const;
    ImageMode ResolvedMode() const;
};

/// Shows part of a picture or of a texture that changes; the picture repeats where `uv` leaves 0..1.
class RawImage : public Graphic {
public:
    Rect uv{0, 0, 1, 1};

    void SetTexture(std::shared_ptr<Texture> texture);
    void Draw(DrawList& list) override;
};

} // namespace dawdle
