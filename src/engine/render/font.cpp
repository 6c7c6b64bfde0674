/*
 * Draws glyph coverage with FreeType and measures advances and kerning in ems. Fonts looks a
 * character up in the face of the wanted weight and then in the fallback, and the functions at the
 * end build on what it finds. PairKerning reads kerning straight from the bytes of the GPOS table.
 * Faces and cached measurements are shared statics without a lock, so calls have to come one at a
 * time.
 */
#include "engine/render/font.h"

#include <bit>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "engine/core/log.h"

namespace dawdle {
namespace {

// The first two are indexed by the value of FontWeight and the last by kFallbackFont, so the order
// matters.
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
    // This closes the faces opened from the library as well.
    ~Fonts() { FT_Done_FreeType(library); }

    /// A character that no font has gets the fallback's empty box.
    Found Find(char32_t character, FontWeight weight) {
        if (FT_Face latin = Face(static_cast<int>(weight))) {
            // Index 0 is FreeType's answer for a character that the font lacks.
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
        // An empty optional means not tried yet and a null face means tried in vain, so a font
        // that cannot be read is logged once and not opened again.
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
    // Replaces the glyph by its bitmap and frees the outline; the reference hands the new one back
    // to DrawSlot, which frees it.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return;
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const int width = drawn.bitmap.width, height = drawn.bitmap.rows;
    if (width == 0 || height == 0) return;
    if (image.coverage.empty()) {
        // Leaves a border of one empty pixel: a bitmap of 5 x 8 with left 2 and top 10 gets the
        // box {1, 1, 7, 10}.
        image.box = {drawn.left - 1, drawn.top - height - 1, width + 2, height + 2};
        image.coverage.resize(image.box.width * image.box.height);
    }
    const PixelRect part = image.box.Intersection({drawn.left, drawn.top - height, width, height});
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x) {
            auto& value = image.coverage[(y - image.box.y) * image.box.width + x - image.box.x];
            // FreeType's rows run down from `top` and the image's run up, so y = top - 1 reads row
            // 0. Overlapping coverage adds up to at most 255.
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
        // Keeps the outer border alone, which fills as the whole grown shape. Without a stroker
        // the glyph is drawn at its own size.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    Imprint(glyph, image);
    FT_Done_Glyph(glyph);
}

/// The pair adjustments of a face's `kern` feature, which its GPOS table holds. Each of the feature's lookups adds the
/// first of its subtables that covers the pair. A table that is cut short reads as zeros beyond its end.
class PairKerning {
public:
    explicit PairKerning(FT_Face face) {
        FT_ULong length = 0;
        // With no buffer this only asks for the length. A font without the table keeps no lookups,
        // and its adjustments are 0.
        if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0) return;
        gpos.resize(length);
        if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, gpos.data(), &length) != 0) {
            gpos.clear();
            return;
        }
        const std::size_t features = U16(6), lookupList = U16(8);
        std::vector<int> indices;
        for (std::size_t i = 0, count = U16(features); i < count; ++i) {
            const std::size_t record = features + 2 + 6 * i;
            if (U32(record) != kKernTag) continue;
            const std::size_t feature = features + U16(record + 4);
            for (std::size_t j = 0, lookups = U16(feature + 2); j < lookups; ++j)
                indices.push_back(U16(feature + 4 + 2 * j));
        }
        // Several features may name the same lookup, which must count once.
        std::ranges::sort(indices);
        indices.erase(std::ranges::unique(indices).begin(), indices.end());
        for (const int index : indices) {
            const std::size_t lookup = lookupList + U16(lookupList + 2 + 2 * index);
            const int type = U16(lookup);
            std::vector<std::size_t>& subtables = lookups.emplace_back();
            for (std::size_t i = 0, count = U16(lookup + 4); i < count; ++i) {
                std::size_t subtable = lookup + U16(lookup + 6 + 2 * i);
                // An extension subtable holds a 32-bit offset, counted from itself, to the real
                // one.
                if (type == kExtension && U16(subtable + 2) == kPairAdjustment) {
                    subtable += U32(subtable + 4);
                } else if (type != kPairAdjustment) {
                    continue;
                }
                subtables.push_back(subtable);
            }
        }
    }

    /// In font units.
    int Adjustment(FT_UInt first, FT_UInt second) const {
        int total = 0;
        for (const std::vector<std::size_t>& subtables : lookups) {
            for (const std::size_t subtable : subtables) {
                if (const std::optional<int> adjustment = FromSubtable(subtable, first, second)) {
                    total += *adjustment;
                    // An adjustment of 0 also ends the lookup, since the subtable did apply.
                    break;
                }
            }
        }
        return total;
    }

private:
    static constexpr std::uint32_t kKernTag = 0x6B65726E;
    static constexpr int kPairAdjustment = 2, kExtension = 9;
    static constexpr int kXAdvance = 4;

    std::uint32_t U8(std::size_t at) const { return at < gpos.size() ? gpos[at] : 0; }
    std::uint16_t U16(std::size_t at) const { return U8(at) << 8 | U8(at + 1); }
    std::uint32_t U32(std::size_t at) const { return std::uint32_t{U16(at)} << 16 | U16(at + 2); }
    std::int16_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }

    /// The glyph's place in a coverage table.
    std::optional<std::size_t> Covered(std::size_t table, FT_UInt glyph) const {
        const std::size_t count = U16(table + 2);
        for (std::size_t i = 0; i < count; ++i) {
            if (U16(table) == 1 && U16(table + 4 + 2 * i) == glyph) return i;
            const std::size_t range = table + 4 + 6 * i;
            if (U16(table) == 2 && U16(range) <= glyph && glyph <= U16(range + 2)) {
                // A range stores the place of its first glyph: if 40 to 50 start at 7, glyph 43 is
                // at 7 + 43 - 40 = 10.
                return U16(range + 4) + glyph - U16(range);
            }
        }
        return std::nullopt;
    }

    std::size_t ClassOf(std::size_t table, FT_UInt glyph) const {
        // Format 1 lists a class per glyph from a first one on, format 2 lists ranges. A glyph
        // that is not listed has class 0.
        if (U16(table) == 1) {
            const std::size_t first = U16(table + 2);
            return glyph >= first && glyph - first < U16(table + 4) ? U16(table + 6 + 2 * (glyph - first)) : 0;
        }
        for (std::size_t i = 0, count = U16(table + 2); U16(table) == 2 && i < count; ++i) {
            const std::size_t range = table + 4 + 6 * i;
            if (U16(range) <= glyph && glyph <= U16(range + 2)) return U16(range + 4);
        }
        return 0;
    }

    /// The first glyph's advance, from a pair's first value record, or nothing where the subtable does not apply.
    std::optional<int> FromSubtable(std::size_t subtable, FT_UInt first, FT_UInt second) const {
        const std::optional<std::size_t> covered = Covered(subtable + U16(subtable + 2), first);
        if (!covered) return std::nullopt;
        const int firstFormat = U16(subtable + 4), secondFormat = U16(subtable + 6);
        // Each bit set in a value format stands for one field of two bytes.
        const std::size_t firstSize = 2 * std::popcount(firstFormat & 0xFFu);
        const std::size_t pairSize = firstSize + 2 * std::popcount(secondFormat & 0xFFu);
        const auto advanceIn = [&](std::size_t record) {
            // Fields are stored in bit order, so the advance follows those of lower bits: format 5
            // puts it 2 bytes in. Without its bit the record holds no advance.
            return firstFormat & kXAdvance ? S16(record + 2 * std::popcount(firstFormat & (kXAdvance - 1u))) : 0;
        };
        if (U16(subtable) == 1) {
            const std::size_t pairs = subtable + U16(subtable + 10 + 2 * *covered);
            for (std::size_t i = 0, count = U16(pairs); i < count; ++i) {
                const std::size_t record = pairs + 2 + i * (2 + pairSize);
                if (U16(record) == second) return advanceIn(record + 2);
            }
            // An unlisted pair leaves the lookup to its next subtable, unlike the class tables
            // below, which answer for every pair whose first glyph is covered.
            return std::nullopt;
        }
        if (U16(subtable) != 2) return std::nullopt;
        const std::size_t firstClass = ClassOf(subtable + U16(subtable + 8), first);
        const std::size_t secondClass = ClassOf(subtable + U16(subtable + 10), second);
        const std::size_t firstClasses = U16(subtable + 12), secondClasses = U16(subtable + 14);
        if (firstClass >= firstClasses || secondClass >= secondClasses) return 0;
        // There is a row for each first class: with 5 second classes, classes 2 and 3 are in cell
        // 2 * 5 + 3 = 13.
        return advanceIn(subtable + 16 + (firstClass * secondClasses + secondClass) * pairSize);
    }

    std::vector<std::uint8_t> gpos;
    std::vector<std::vector<std::size_t>> lookups;
};

bool IsHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7A3;
}

} // namespace

GlyphImage RasteriseGlyph(const GlyphImageKey& key) {
    const auto [face, index, fallback] = Fonts::Get().Find(key.character, key.weight);
    GlyphImage image;
    if (!face || FT_Set_Pixel_Sizes(face, 0, key.pixelSize) != 0) return image;
    // Ready-made bitmaps are refused because thickening and growing work on outlines.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return image;
    if (fallback && key.weight == FontWeight::Bold) {
        // At 50 pixels this is 0.028 * 50 * 64 = 89.6, rounded to 90, or 1.4 pixels.
        const FT_Pos extra = RoundToInt(kFallbackBolding * key.pixelSize * kSubpixels);
        FT_Outline_Embolden(&face->glyph->outline, extra);
        // Emboldening grows the outline to the right and up, so half of it is taken back to keep
        // the glyph centred.
        FT_Outline_Translate(&face->glyph->outline, -extra / 2, -extra / 2);
    }
    // The key counts outlines in quarter pixels: 3 becomes 48, which is 0.75 of a pixel.
    DrawSlot(face, key.outline * kSubpixels / 4, image);
    return image;
}

float GlyphAdvance(char32_t character, FontWeight weight) {
    // Some releases of the fallback give these too small an advance.
    if (IsHangul(character)) return 1;
    static std::unordered_map<std::uint64_t, float> advances;
    const auto [entry, isNew] = advances.try_emplace(GlyphImageKey{character, weight}.Packed());
    // A glyph that fails to load keeps the 0 it was entered with, and is not tried again.
    if (isNew) {
        const auto found = Fonts::Get().Find(character, weight);
        if (found.face && FT_Load_Glyph(found.face, found.index, FT_LOAD_NO_SCALE) == 0) {
            entry->second = static_cast<float>(found.face->glyph->advance.x) / found.face->units_per_EM;
        }
    }
    return entry->second;
}

float GlyphKerning(char32_t before, char32_t after, FontWeight weight) {
    static std::unordered_map<std::uint64_t, float> adjustments;
    static std::unordered_map<FT_Face, PairKerning> tables;
    // Code points fit in 21 bits and the weight takes the lowest one, so no two pairs share a key.
    const std::uint64_t key = (std::uint64_t{before} << 21 | after) << 1 | static_cast<int>(weight);
    const auto [entry, isNew] = adjustments.try_emplace(key);
    if (isNew) {
        const auto first = Fonts::Get().Find(before, weight), second = Fonts::Get().Find(after, weight);
        // Glyph indices mean something only within their own face, so a pair split between fonts
        // gets 0, as do two characters from the fallback.
        if (first.face && first.face == second.face && !first.fallback) {
            const PairKerning& kerning = tables.try_emplace(first.face, first.face).first->second;
            entry->second =
                static_cast<float>(kerning.Adjustment(first.index, second.index)) / first.face->units_per_EM;
        }
    }
    return entry->second;
}

} // namespace dawdle
