#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/picture.h"

namespace dawdle {

/// Where a character lies on a font's sheet and how it sits on the line.
struct BitmapGlyph {
    int index = 0; ///< the character's code
    Vec2 uvBottomLeft{0}, uvBottomRight{0}, uvTopLeft{0}, uvTopRight{0};
    int minX = 0, maxX = 0, minY = 0, maxY = 0; ///< in pixels from the pen, y up
    int advance = 0;
    int glyphWidth = 0, glyphHeight = 0;
};

/// A font made of a sheet of pictures. Its glyphs come from a descriptor, read with `ParseBitmapGlyphs`.
struct BitmapFont {
    static constexpr std::string_view kExtension = "font";

    Asset<Picture> sheet;
    std::vector<BitmapGlyph> glyphs;

    FIELDS(sheet);
};

/// The glyphs of a descriptor in AngelCode's XML form, in its order; nothing when any part of it is faulty.
std::optional<std::vector<BitmapGlyph>> ParseBitmapGlyphs(std::string_view descriptor);

} // namespace dawdle
