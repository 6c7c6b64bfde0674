#include "engine/render/bitmap_font.h"

#include <pugixml.hpp>

#include "engine/core/strings.h"

namespace dawdle {
namespace {

/// Far beyond any sheet, and small enough to add without overflow.
constexpr int kMaxMeasure = 1 << 24;

/// Throws `std::bad_optional_access` unless the attribute is a sensible whole number.
int Measure(pugi::xml_node node, const char* name) {
    auto number = ParseInt(node.attribute(name).value());
    if (number && (*number < -kMaxMeasure || *number > kMaxMeasure)) number.reset();
    return number.value();
}

/// The same for a place on the sheet or a size, which lies between 0 and `most`.
int MeasureWithin(pugi::xml_node node, const char* name, float most) {
    const int number = Measure(node, name);
    if (number < 0 || number > most) throw std::bad_optional_access();
    return number;
}

BitmapGlyph ReadGlyph(pugi::xml_node node, Vec2 sheet) {
    // A glyph lies on the sheet: one of a negative size, or past an edge, would draw turned over or another's part.
    const int x = MeasureWithin(node, "x", sheet.x), y = MeasureWithin(node, "y", sheet.y);
    const int width = MeasureWithin(node, "width", sheet.x - x), height = MeasureWithin(node, "height", sheet.y - y);
    const int xOffset = Measure(node, "xoffset"), yOffset = Measure(node, "yoffset");
    const Vec2 low = Vec2(x, sheet.y - y - height) / sheet;
    const Vec2 high = low + Vec2(width, height) / sheet;
    return {
        .index = Measure(node, "id"),
        .uvBottomLeft = low,
        .uvBottomRight = {high.x, low.y},
        .uvTopLeft = {low.x, high.y},
        .uvTopRight = high,
        .minX = xOffset,
        .maxX = xOffset + width,
        .minY = -yOffset - height,
        .maxY = -yOffset,
        .advance = Measure(node, "xadvance"),
        .glyphWidth = width,
        .glyphHeight = height,
    };
}

} // namespace

std::optional<std::vector<BitmapGlyph>> ParseBitmapGlyphs(std::string_view descriptor) {
    pugi::xml_document document;
    if (!document.load_buffer(descriptor.data(), descriptor.size())) return {};
    const pugi::xml_node common = document.child("font").child("common");
    const pugi::xml_node characters = document.child("font").child("chars");
    try {
        const Vec2 sheet(Measure(common, "scaleW"), Measure(common, "scaleH"));
        if (!characters || sheet.x <= 0 || sheet.y <= 0) return {};
        std::vector<BitmapGlyph> glyphs;
        for (const pugi::xml_node node : characters.children()) {
            if (node.first_attribute()) glyphs.push_back(ReadGlyph(node, sheet));
        }
        return glyphs;
    } catch (const std::bad_optional_access&) {
        return {};
    }
}

REGISTER_ASSET(BitmapFont);

} // namespace dawdle
