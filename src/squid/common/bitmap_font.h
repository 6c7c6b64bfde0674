#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/resources.h"
#include "engine/render/picture.h"

namespace dawdle {

/// Where a character lies on a font's sheet and how it sits on the line.
struct BitmapGlyph {
    int index = 0; ///< the character's code
    Vec2 uvBottomLeft{0}, uvBottomRight{0}, uvTopLeft{0}, uvTopRight{0};
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int advance = 0;
    int glyphWidth = 0, glyphHeight = 0;
};

/// A font made of a sheet of pictures.
struct BitmapFont {
    static constexpr std::string_view kExtension = "font";

    Asset<Picture> sheet;
    std::vector<BitmapGlyph> glyphs;

    FIELDS(sheet);
};

/// The glyphs of a descriptor in AngelCode's XML form; nothing when any part of it is faulty.
std::optional<std::vector<BitmapGlyph>> ParseBitmapGlyphs(std::string_view descriptor);

/// Fills a font's table of glyphs from a descriptor as it is created.
class CustomFontImportor : public Component {
public:
    Asset<BitmapFont> font;
    Asset<TextFile> textAsset;

    void OnCreate() override;

private:
    std::shared_ptr<BitmapFont> filled; ///< held, since a font that was let go would load again without its glyphs
};

} // namespace dawdle
