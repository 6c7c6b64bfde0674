/*
 * Parses arbitrary bytes as a bitmap font description and aborts if an accepted font has a glyph
 * of negative size or one outside its sheet. Input that the parser refuses ends the run quietly.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/render/bitmap_font.h"
#include "seeds.h"

using namespace dawdle;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzSeeds::Write(
        *argc, *argv,
        {R"(<?xml version="1.0"?><font><info face="digits" size="32"/>)"
         R"(<common lineHeight="32" base="26" scaleW="64" scaleH="64" pages="1"/>)"
         R"(<pages><page id="0" file="digits.png"/></pages><chars count="2">)"
         R"(<char id="48" x="0" y="0" width="16" height="24" xoffset="1" yoffset="2" xadvance="18" page="0"/>)"
         R"(<char id="49" x="16" y="0" width="10" height="24" xoffset="0" yoffset="2" xadvance="12" page="0"/>)"
         R"(</chars></font>)"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto glyphs = ParseBitmapGlyphs({reinterpret_cast<const char*>(data), size});
    if (!glyphs) return 0;
    // Every glyph lies on its sheet.
    for (const BitmapGlyph& glyph : *glyphs) {
        // The bounds are written as conditions that must hold, so a NaN coordinate fails as well.
        // In the seed, the second glyph covers pixels 16 to 26 of 64, which is 0.25 to 0.40625
        // across.
        const auto onSheet = [](Vec2 uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; };
        if (glyph.glyphWidth < 0 || glyph.glyphHeight < 0 || !onSheet(glyph.uvBottomLeft) || !onSheet(glyph.uvTopRight))
            std::abort();
    }
    return 0;
}
