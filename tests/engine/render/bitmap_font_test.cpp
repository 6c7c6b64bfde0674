/*
 * Feeds small XML descriptors to ParseBitmapGlyphs and checks the glyph that comes back, or that a
 * faulty descriptor gives no result at all.
 */
#include "engine/render/bitmap_font.h"

#include "support/support.h"

namespace dawdle::test {
namespace {

TEST(BitmapFont, GlyphsAreTurnedToCountFromTheBottom) {
    // Place fills the first gap and advance the second, the reverse of the parameters.
    const auto descriptor = [](std::string_view advance, std::string_view place = R"(x="16" width="16")") {
        return fmt::format(R"(<font><common scaleW="256" scaleH="128"/><chars> <!-- A -->
            <char id="65" {} y="0" height="32" xoffset="1" yoffset="4" {}/> </chars></font>)",
                           place, advance);
    };
    const auto glyphs = ParseBitmapGlyphs(descriptor("xadvance='18'"));
    ASSERT_TRUE(glyphs && glyphs->size() == 1);
    const BitmapGlyph& glyph = glyphs->front();
    // Rows count from the top in the descriptor, so y 0 and height 32 of 128 become v from 0.75 to
    // 1.
    EXPECT_EQ(glyph.uvBottomLeft, Vec2(0.0625f, 0.75f));
    EXPECT_EQ(glyph.uvTopRight, Vec2(0.125f, 1));
    // The offset of 4 runs downwards, so the top is at -4 and the bottom at -4 - 32 = -36.
    EXPECT_EQ(std::tuple(glyph.minX, glyph.maxX, glyph.minY, glyph.maxY), std::tuple(1, 17, -36, -4));
    EXPECT_FALSE(ParseBitmapGlyphs(descriptor("")));
    // A glyph that is not on its sheet is a fault too.
    for (const char* place : {R"(x="16" width="-6")", R"(x="-16" width="16")", R"(x="250" width="16")"})
        EXPECT_FALSE(ParseBitmapGlyphs(descriptor("xadvance='18'", place))) << place;
    EXPECT_FALSE(ParseBitmapGlyphs("<font"));
}

} // namespace
} // namespace dawdle::test
