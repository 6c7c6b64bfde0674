#include "engine/render/text.h"

#include "engine/core/language.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_layout.h"

namespace dawdle {
namespace {

/// Glyphs are drawn a little larger than they show, which keeps them crisp between pixels, and at only a few sizes,
/// so that text which grows and shrinks does not fill the atlas.
int RasterSize(float shownSize) {
    constexpr float kOversampling = 1.2f, kSizesPerOctave = 3, kSmallest = 8, kLargest = 400;
    const float octaves = std::log2(Clamp(shownSize * kOversampling, kSmallest, kLargest));
    return RoundToInt(std::exp2(std::ceil(octaves * kSizesPerOctave) / kSizesPerOctave));
}

/// From the left and from the top, as shares.
Vec2 Shares(TextAlign align) {
    return Vec2(static_cast<int>(align) % 3, static_cast<int>(align) / 3) / 2.f;
}

/// The top left of a block of that size in the box.
Vec2 BlockCorner(const Rect& box, Vec2 extent, TextAlign align) {
    const Vec2 offset = (box.Size() - extent) * Shares(align);
    return {box.x + offset.x, box.y + box.height - offset.y};
}

} // namespace

struct Text::Cache {
    std::string words;
    std::optional<TextSetting> setting;
    TextLayout layout;
    std::optional<bool> onCanvas; ///< remembered only while parent changes are reported
    bool created = false;
};

Text::Text() : cache(std::make_unique<Cache>()) {}
Text::~Text() = default;

void Text::OnCreate() {
    color = ShownColor();
    cache->created = true;
}

void Text::OnParentChanged() {
    cache->onCanvas.reset();
}

void Text::SetText(std::string words) {
    text = std::move(words);
    zh.clear();
}

const std::string& Text::Shown() const {
    return !zh.empty() && InterfaceLanguage() == ContentLanguage::Chinese ? zh : text;
}

void Text::SetAlpha(float alpha) {
    color.a = alpha;
}

const TextStyle& Text::Style() const {
    static const TextStyle plain;
    const TextStyle* named = style.get();
    return named ? *named : plain;
}

Color Text::ShownColor() const {
    return color.WithAlpha(1) == kStyleColor ? Style().color.WithAlpha(Style().color.a * color.a) : color;
}

bool Text::OnCanvas() const {
    if (!cache->onCanvas || !cache->created) cache->onCanvas = static_cast<bool>(object->GetInParents<DrawGroup>());
    return *cache->onCanvas;
}

float Text::UnitsPerPixel() const {
    return OnCanvas() ? 1 : 1 / pixelsPerUnit;
}

Rect Text::Box() const {
    const auto layoutBox = object->Get<LayoutBox>();
    const Rect rect = layoutBox ? layoutBox->LocalRect() : Rect{};
    if (rect.Size() == Vec2(0)) return Rect::FromCorners(-box / 2.f, box / 2.f);
    return Rect::FromCorners(rect.Min() / UnitsPerPixel(), rect.Max() / UnitsPerPixel());
}

const TextLayout& Text::Layout() const {
    const TextStyle& look = Style();
    const TextSetting setting{.size = size > 0 ? size : look.size,
                              .weight = look.weight,
                              .lineSpacing = look.lineSpacing,
                              .align = Shares(align).x,
                              .box = Box().Size(),
                              .wrap = wrap,
                              .minSize = bestFit ? std::max(1.f, minSize) : 0};
    if (setting != cache->setting || Shown() != cache->words) {
        cache->setting = setting;
        cache->words = Shown();
        cache->layout = LayOutText(cache->words, setting);
    }
    return cache->layout;
}

Vec2 Text::Measure() const {
    return Layout().extent * UnitsPerPixel();
}

Vec2 Text::PreferredSize() const {
    const TextStyle& look = Style();
    return LayOutText(Shown(), {size > 0 ? size : look.size, look.weight, look.lineSpacing}).extent * UnitsPerPixel();
}

float Text::FittedSize() const {
    return Layout().size;
}

Vec2 Text::EndPosition() const {
    const TextLayout& layout = Layout();
    return (BlockCorner(Box(), layout.extent, align) + layout.end) * UnitsPerPixel();
}

Bounds Text::LocalBounds() const {
    const Vec2 extent = Layout().extent;
    const Vec2 center = BlockCorner(Box(), extent, align) + Vec2(extent.x, -extent.y) / 2.f;
    return {Vec3(center * UnitsPerPixel(), 0), Vec3(extent * UnitsPerPixel(), 0)};
}

DrawPass Text::Pass() const {
    return OnCanvas() || Shown().empty() ? DrawPass::None : DrawPass::Sorted;
}

void Text::Draw(DrawList& list) {
    const TextLayout& layout = Layout();
    const Color face = ShownColor();
    if (layout.glyphs.empty() || face.a <= 0) return;
    const TextStyle& look = Style();
    const Mat4 matrix = glm::scale(object->WorldMatrix(), Vec3(UnitsPerPixel()));
    const Vec2 corner = BlockCorner(Box(), layout.extent, align);
    const float shownSize = layout.size * list.PixelsPerUnit(matrix, corner);
    if (!(shownSize > 0)) return;

    // Outline and shadow keep their proportion to the letters at any size.
    const int pixelSize = RasterSize(shownSize);
    const int outline = Clamp(RoundToInt(look.outline / look.size * pixelSize * 4), 0, pixelSize);
    const auto layer = [&](Vec2 offset, int thickening, const Color& ink) {
        for (const auto& glyph : layout.glyphs) {
            list.Glyph(matrix, {glyph.character, look.weight, pixelSize, thickening}, corner + offset + glyph.pen,
                       layout.size, ink);
        }
    };
    const Color fade = kWhite.WithAlpha(face.a);
    if (look.shadow != Vec2(0)) layer(look.shadow * layout.size / look.size, outline, look.shadowColor * fade);
    if (outline > 0) layer({}, outline, look.outlineColor * fade);
    layer({}, 0, face);
}

REGISTER_ASSET(TextStyle);
REGISTER_DERIVED(Text, Renderer, text, zh, style, size, color, align, box, wrap, bestFit, minSize, pixelsPerUnit,
                 SetText, SetAlpha, Shown);

} // namespace dawdle
