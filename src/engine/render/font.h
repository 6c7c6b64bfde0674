#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

// The fonts: Quicksand, then WenQuanYi Micro Hei for what that lacks. They need no display.
namespace dawdle {

enum class FontWeight { Bold, Medium };

/// One character at one size.
struct GlyphImageKey {
    char32_t character = 0;
    FontWeight weight = FontWeight::Bold;
    int pixelSize = 0; ///< of the em, below 1024
    int outline = 0;   ///< how far it is thickened all round, in quarter pixels, below 1024

    std::uint64_t Packed() const {
        return ((std::uint64_t{character} << 1 | static_cast<int>(weight)) << 10 | pixelSize) << 10 | outline;
    }
};

/// A drawn character, with a clear pixel all round.
struct GlyphImage {
    PixelRect box;                      ///< from the pen
    std::vector<std::uint8_t> coverage; ///< rows from the bottom; empty for a space
};

GlyphImage RasteriseGlyph(const GlyphImageKey& key);
/// How far the pen moves, in ems.
float GlyphAdvance(char32_t character, FontWeight weight);
/// What the font adds to the advance of `before` when `after` follows it, in ems: negative for pairs such as "Vo".
float GlyphKerning(char32_t before, char32_t after, FontWeight weight);

} // namespace dawdle
