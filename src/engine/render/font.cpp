#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/core/log.h"

namespace dawdle {
namespace {

constexpr std::array kFontFiles{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
                                "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
constexpr int kFallbackFont = 2;
/// The fallback has one weight, and is thickened by this share of the em to stand beside the bold.
constexpr float kFallbackBolding = 0.028f;
constexpr int kSubpixels = 64;

/// FreeType and the faces, each opened when first needed.
class Fonts {
public:
    struct Found {
        FT_Face face = nullptr;
        FT_UInt index = 0;
        bool fallback = false;
    };

    static Fonts& Get() {
        static Fonts fonts;
        return fonts;
    }
    ~Fonts() { FT_Done_FreeType(library); }

    /// A character that no font has gets the fallback's empty box.
    Found Find(char32_t character, FontWeight weight) {
        if (FT_Face latin = Face(static_cast<int>(weight))) {
            if (const FT_UInt index = FT_Get_Char_Index(latin, character)) return {latin, index};
        }
        FT_Face fallback = Face(kFallbackFont);
        return {fallback, fallback ? FT_Get_Char_Index(fallback, character) : 0, true};
    }

    FT_Library library = nullptr;

private:
    Fonts() { FT_Init_FreeType(&library); }

    FT_Face Face(int font) {
        auto& face = faces[font];
        if (!face && FT_New_Face(library, kFontFiles[font], 0, &face.emplace()) != 0) {
            Log::Error("The font {} cannot be read", kFontFiles[font]);
            face = nullptr;
        }
        return *face;
    }

    std::array<std::optional<FT_Face>, kFontFiles.size()> faces;
};

/// Lays the glyph over what `image` holds.
void Imprint(FT_Glyph& glyph, GlyphImage& image) {
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return;
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const int width = drawn.bitmap.width, height = drawn.bitmap.rows;
    if (width == 0 || height == 0) return;
    if (image.coverage.empty()) {
        image.box = {drawn.left - 1, drawn.top - height - 1, width + 2, height + 2};
        image.coverage.resize(image.box.width * image.box.height);
    }
    const PixelRect part = image.box.Intersection({drawn.left, drawn.top - height, width, height});
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x) {
            auto& value = image.coverage[(y - image.box.y) * image.box.width + x - image.box.x];
            value =
                std::min(255, value + drawn.bitmap.buffer[(drawn.top - 1 - y) * drawn.bitmap.pitch + x - drawn.left]);
        }
    }
}

/// Draws the glyph in the face's slot, grown all round by `radius`.
void DrawSlot(FT_Face face, FT_Fixed radius, GlyphImage& image) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return;
    if (FT_Stroker stroker = nullptr; radius > 0 && FT_Stroker_New(Fonts::Get().library, &stroker) == 0) {
        FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    Imprint(glyph, image);
    FT_Done_Glyph(glyph);
}

bool IsHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7A3;
}

} // namespace

GlyphImage RasteriseGlyph(const GlyphImageKey& key) {
    const auto [face, index, fallback] = Fonts::Get().Find(key.character, key.weight);
    GlyphImage image;
    if (!face || FT_Set_Pixel_Sizes(face, 0, key.pixelSize) != 0) return image;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return image;
    if (fallback && key.weight == FontWeight::Bold) {
        const FT_Pos extra = RoundToInt(kFallbackBolding * key.pixelSize * kSubpixels);
        FT_Outline_Embolden(&face->glyph->outline, extra);
        FT_Outline_Translate(&face->glyph->outline, -extra / 2, -extra / 2);
    }
    DrawSlot(face, key.outline * kSubpixels / 4, image);
    return image;
}

float GlyphAdvance(char32_t character, FontWeight weight) {
    // Some releases of the fallback give these too small an advance.
    if (IsHangul(character)) return 1;
    static std::unordered_map<std::uint64_t, float> advances;
    const auto [entry, isNew] = advances.try_emplace(GlyphImageKey{character, weight}.Packed());
    if (isNew) {
        const auto found = Fonts::Get().Find(character, weight);
        if (found.face && FT_Load_Glyph(found.face, found.index, FT_LOAD_NO_SCALE) == 0) {
            entry->second = static_cast<float>(found.face->glyph->advance.x) / found.face->units_per_EM;
        }
    }
    return entry->second;
}

} // namespace dawdle
