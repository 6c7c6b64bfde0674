/*
 * Parses the descriptor before touching the font, so a missing asset or a faulty descriptor is
 * logged and leaves the font's glyphs as they were.
 */
#include "squid/common/font_importer.h"

#include "engine/game_kit.h"

namespace dawdle {

void CustomFontImportor::OnCreate() {
    if (!font || !textAsset) return Log::Error("请设置font和textAsset.");
    auto glyphs = ParseBitmapGlyphs(textAsset->text);
    if (!glyphs) return Log::Error("The font descriptor {} is faulty", textAsset.Name());
    font->glyphs = std::move(*glyphs);
    filled = font.Share();
    Log::Info("生成成功.");
}

REGISTER_COMPONENT(CustomFontImportor, font, textAsset);

} // namespace dawdle
