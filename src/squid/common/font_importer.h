#pragma once

#include <memory>

#include "engine/content/resources.h"
#include "engine/render/bitmap_font.h"

namespace dawdle {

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
