/*
 * Draws the pictures of a canvas and decides which of their points take the pointer. `Graphic`
 * supplies the box, the paint and the picture's size in canvas units, and `Image` and `RawImage`
 * build on these. `Image::Draw` first settles the rectangle, then picks whole, straight or round
 * filling; the whole and straight ways also depend on `ResolvedMode`. `Solid` goes the other way,
 * from a point back to a place in the picture, so it has to mirror the geometry of `DrawWhole`.
 */
#include "engine/ui/image.h"

#include "engine/core/registry.h"
#include "engine/render/draw_list.h"

namespace dawdle {
namespace {

/// Canvas units for each pixel of a picture, which may be baked finer than the screen.
float UnitsPerPixel(const Picture& picture) {
    // A picture with twice `kPixelsPerUnit` gets half a unit per pixel, so finer baking leaves its
    // size unchanged.
    return kPixelsPerUnit / picture.pixelsPerUnit;
}

/// The part of `rect` that `share` is of the unit square.
Rect PartOf(const Rect& rect, const Rect& share) {
    return Rect::FromCorners(rect.Min() + share.Min() * rect.Size(), rect.Min() + share.Max() * rect.Size());
}

/// Where a hand pointing `degrees` clockwise from the top leaves the unit square.
Vec2 OnSquare(float degrees) {
    const Vec2 direction(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
    // Dividing by the larger component stretches the direction to the edge: 90 degrees gives (1,
    // 0.5), and 45 degrees gives the corner (1, 1).
    return Vec2(0.5f) + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

/// A place along a sliced side of `length`, as a share of the picture's side of `whole`.
float Unsliced(float at, float length, float low, float high, float whole) {
    // For a picture 30 wide with borders of 10, drawn 100 long: 5 gives 5/30, 95 gives 25/30, and
    // 50, halfway along the stretched middle, gives 15/30.
    if (at < low) return at / whole;
    if (at > length - high) return 1 - (length - at) / whole;
    return Lerp(low, whole - high, InverseLerp(low, length - high, at)) / whole;
}

} // namespace

Vec2 Graphic::NativeSize() const {
    const Picture* picture = image.get();
    return picture ? picture->PixelSize() * UnitsPerPixel(*picture) : Vec2(0);
}

void Graphic::SetNativeSize() {
    RectOf(*object).SetSize(NativeSize());
}

Bounds Graphic::LocalBounds() const {
    const Rect box = Box();
    return {{box.Center(), 0}, {box.Size(), 0}};
}

void Graphic::OnCreate() {
    box = &RectOf(*object);
    // A rectangle whose anchors lie apart keeps its size of zero.
    if (box->size == Vec2(0) && box->AnchorMin() == box->AnchorMax()) SetNativeSize();
}

Rect Graphic::Box() const {
    return box ? box->LocalRect() : Rect{};
}

Paint Graphic::MakePaint() const {
    // The paint points at this graphic's own properties, so it must not outlive the graphic.
    return {.picture = image.get(),
            .color = color * tint,
            .blend = blend,
            .material = material.get(),
            .properties = &properties};
}

bool Graphic::Invisible() const {
    // An `image` that is set but yields no picture hides the graphic, whereas one that was never
    // set leaves a plain coloured rectangle.
    return color.a <= 0 || (image && !image.get());
}

ImageMode Image::ResolvedMode() const {
    const Picture* picture = image.get();
    // This holds even when `mode` asks for slices or tiles, and `DrawWhole` and `Solid` rely on
    // it: they use the picture unchecked in those modes.
    if (!picture) return ImageMode::Simple;
    if (mode != ImageMode::Auto) return mode;
    return picture->border == Vec4(0) ? ImageMode::Simple : ImageMode::Sliced;
}

Rect Image::DrawnRect() const {
    const Rect whole = Box();
    if (!preserveAspect || !image.get() || ResolvedMode() != ImageMode::Simple) return whole;
    // A picture of 100 by 100 in a box of 200 by 100 has ratios of 2 and 1; the smaller one wins,
    // so it is drawn 100 by 100 in the middle.
    const Vec2 ratio = whole.Size() / NativeSize();
    const Vec2 half = NativeSize() * std::min(ratio.x, ratio.y) / 2.f;
    return Rect::FromCorners(whole.Center() - half, whole.Center() + half);
}

bool Image::Solid(Vec2 localPoint) const {
    if (alphaThreshold <= 0 || !image.get()) return true;
    const Rect rect = DrawnRect();
    // The bars that `preserveAspect` leaves empty take no pointer.
    if (!rect.Contains(localPoint)) return false;
    const Vec2 at = localPoint - rect.Min();
    const Vec2 whole = NativeSize() * borderScale;
    Vec2 uv = at / rect.Size();
    // With tiles 40 wide, a point 100 from the edge is 2.5 tiles in and reads the picture at 0.5.
    if (ResolvedMode() == ImageMode::Tiled) uv = glm::fract(at / whole);
    if (ResolvedMode() == ImageMode::Sliced) {
        // Borders need the same scale as in `DrawWhole`, or hits would drift from what is seen.
        const Vec4 border = image->border * UnitsPerPixel(*image) * borderScale;
        uv = {Unsliced(at.x, rect.width, border.x, border.z, whole.x),
              Unsliced(at.y, rect.height, border.y, border.w, whole.y)};
    }
    return image->AlphaAt(uv) >= alphaThreshold;
}

void Image::Draw(DrawList& list) {
    const Rect rect = DrawnRect();
    if (Invisible() || rect.width <= 0 || rect.height <= 0) return;
    if (fill == ImageFill::None || fillAmount >= 1) return DrawWhole(list, rect);
    if (fillAmount <= 0) return;
    if (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise) return DrawRoundFill(list, rect);
    DrawStraightFill(list, rect);
}

void Image::DrawWhole(DrawList& list, const Rect& rect) const {
    const Mat4& matrix = object->WorldMatrix();
    switch (ResolvedMode()) {
        case ImageMode::Sliced:
            return list.Sliced(matrix, rect, MakePaint(), UnitsPerPixel(*image) * borderScale);
        case ImageMode::Tiled:
            return list.Tiled(matrix, rect, MakePaint(), NativeSize() * borderScale);
        default:
            return list.Rectangle(matrix, rect, MakePaint());
    }
}

void Image::DrawStraightFill(DrawList& list, const Rect& rect) const {
    Rect share{0, 0, 1, 1};
    (fill == ImageFill::FromLeft || fill == ImageFill::FromRight ? share.width : share.height) = fillAmount;
    if (fill == ImageFill::FromRight) share.x = 1 - fillAmount;
    if (fill == ImageFill::FromTop) share.y = 1 - fillAmount;
    // A simple picture is cut by giving the same share to its texture coordinates, so it is
    // uncovered rather than squeezed. Slices and tiles are laid out for the full rectangle, so
    // they are drawn whole under a clip, which has to be popped again.
    if (ResolvedMode() == ImageMode::Simple) {
        return list.Rectangle(object->WorldMatrix(), PartOf(rect, share), MakePaint(), share);
    }
    list.PushClip(object->WorldMatrix(), PartOf(rect, share));
    DrawWhole(list, rect);
    list.PopClip();
}

void Image::DrawRoundFill(DrawList& list, const Rect& rect) const {
    const float sweep = 360 * fillAmount;
    // The fan is built clockwise in both cases; a counter-clockwise fill just begins earlier. A
    // quarter from 0 runs from -90 to 0.
    const float from = fill == ImageFill::Clockwise ? fillStart : fillStart - sweep;
    std::vector<Vertex> fan;
    const auto add = [&](Vec2 uv) { fan.push_back({{rect.Min() + uv * rect.Size(), 0}, uv}); };
    add(Vec2(0.5f));
    add(OnSquare(from));
    // Adds the rectangle's corners, at 45, 135 and so on, that lie strictly inside the sweep;
    // without them the outline would cut straight across. From 0 over 180 degrees it adds 45 and
    // 135, which makes five vertices and three triangles.
    for (int quarter = FloorToInt((from + 45) / 90); quarter * 90 + 45 < from + sweep; ++quarter) {
        add(OnSquare(static_cast<float>(quarter * 90 + 45)));
    }
    add(OnSquare(from + sweep));

    std::vector<std::uint32_t> indices;
    for (std::uint32_t corner = 2; corner < fan.size(); ++corner)
        indices.insert(indices.end(), {0, corner - 1, corner});
    list.Triangles(object->WorldMatrix(), fan, indices, MakePaint());
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    // Passing null removes the picture, which leaves plain colour.
    image = texture ? Picture::Of(std::move(texture)) : nullptr;
}

void RawImage::Draw(DrawList& list) {
    if (Invisible()) return;
    Paint paint = MakePaint();
    // A `uv` with a negative width or height has its corners swapped, so they are sorted before
    // the range test.
    const Vec2 low = glm::min(uv.Min(), uv.Max()), high = glm::max(uv.Min(), uv.Max());
    paint.repeat = low.x < 0 || low.y < 0 || high.x > 1 || high.y > 1;
    list.Rectangle(object->WorldMatrix(), Box(), paint, uv);
}

REGISTER_DERIVED(Graphic, Renderer, image, color, blend, touchable, SetAlpha, SetNativeSize);
REGISTER_DERIVED(Image, Graphic, mode, preserveAspect, borderScale, fill, fillAmount, fillStart, alphaThreshold);
REGISTER_DERIVED(RawImage, Graphic, uv);

} // namespace dawdle
