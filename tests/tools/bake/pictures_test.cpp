/*
 * Bakes small SVG drawings and examines the resulting pixels, sizes and error messages. Most
 * comparisons are between two bakes, a shorthand against its long form or one bake against a
 * repeat, so no stored reference images are needed. PixelsOf puts a drawing into a picture of 100
 * by 100, after any shared pieces that the drawing refers to.
 */
#include <gmock/gmock.h>

#include "engine/render/drawing_support.h"

namespace dawdle::test {
namespace {

std::vector<Pixel> PixelsOf(const std::string& drawing, const std::string& pieces = {}) {
    return Baked(pieces + R"(<picture id="p" size="100">)" + drawing + "</picture>")->DecodeLevel(0).pixels;
}

TEST(Pictures, ShorthandsDrawWhatTheLongFormDoes) {
    const std::string pieces = R"(<rect id="dot" params="c=#f00 side=10" size="$side" fill="$c"/>
        <picture id="dot_$name" each="red:#f00 blue:#00f" as="name c"><rect size="10" fill="$c"/></picture>)";
    // Shapes are placed by their centre in the shorthands, but a plain rect by its corner, hence
    // the 5 taken off a side of 10.
    const auto dot = [](int x, int y, const char* fill = "#f00") {
        return fmt::format(R"(<rect x="{}" y="{}" width="10" height="10" fill="{}"/>)", x - 5, y - 5, fill);
    };
    // In the grid case the cells are 40 and 20 apart and counted row by row, so i = 1 is the one
    // at (20, -10), and the long form lacks just that dot. In the ring case two dots stand 30
    // above and below the centre (10, 0).
    const std::pair<std::string, std::string> cases[] = {
        {R"x(<use href="#dot(#00f)" x="20"/>)x", dot(20, 0, "#00f")},
        {R"(<use href="#dot" side="5" scale="2" at="20 10"/>)", dot(20, 10)},
        {R"(<use href="#dot_blue"/>)", dot(0, 0, "#00f")},
        {R"(<use href="#dot" ring="2 30" at="10 0"/>)", dot(10, -30) + dot(10, 30)},
        {R"(<use href="#dot" grid="2 2 40 20" if="i != 1"/>)", dot(-20, -10) + dot(-20, 10) + dot(20, 10)},
        {R"(<use href="#dot" each="#f00 #00f" c="$item" step="20 0"/>)", dot(0, 0) + dot(20, 0, "#00f")},
        {R"x(<g repeat="2" as="k"><use href="#dot" repeat="1" x="$(20 * k + i)"/></g>)x", dot(0, 0) + dot(20, 0)},
        {R"(<use href="#dot" x="20" mirror="x"/>)", dot(20, 0) + dot(-20, 0)},
        {R"(<use href="#dot" at="20 10" mirror="xy"/>)", dot(20, 10) + dot(-20, 10) + dot(20, -10) + dot(-20, -10)},
        {R"x(<rect size="90" fill="#00f mix(#f00, #f00)" clip-path="#dot"/>)x", dot(0, 0)},
        {R"x(<use href="look.svg#star(20)"/>)x", R"(<use href="#star" r="20"/>)"},
    };
    for (const auto& [shorthand, longForm] : cases) {
        const auto expected = PixelsOf(longForm);
        // Guards against a long form that draws nothing, which would let a broken shorthand pass
        // by being blank too.
        EXPECT_NE(expected, PixelsOf(""));
        EXPECT_TRUE(PixelsOf(shorthand, pieces) == expected) << shorthand;
    }
}

TEST(Pictures, AFaintSurfaceFillsAPictureSmallerThanItsTile) {
    const auto pixels = PixelsOf(R"x(<rect size="100" fill="wood(0, .5)"/>)x");
    // The first pixels of the four quarters, each 50 by 50, in rows of 100: 5050 is row 50, column
    // 50.
    for (const int corner : {0, 50, 5000, 5050}) {
        int covered = 0;
        // Maps a count within the quarter to a pixel of the whole: i = 120 is row 2, column 20, so
        // 220 is added to the corner.
        for (int i = 0; i < 2500; ++i) covered += pixels[corner + i / 50 * 100 + i % 50].a > 0;
        // Over a fifth of each quarter must be covered, so a surface drawn in only one part fails.
        EXPECT_GT(covered, 500) << corner;
    }
}

TEST(Pictures, ChanceIsTheSameAtEveryBake) {
    const std::string drawing = R"x(<circle scatter="9 80 80" r="$(random(2, 6))"/>)x";
    // The second bake has another picture in front that draws random numbers too, and these must
    // not shift the ones used for p.
    EXPECT_TRUE(PixelsOf(drawing) == PixelsOf(drawing, R"(<picture id="q">)" + drawing + "</picture>"));
}

TEST(Pictures, NeitherFiltersNorAutomaticSizesCutAnythingOff) {
    const auto line = Baked(
        R"x(<picture id="p"><path d="M-40 0H40" stroke="ink" stroke-width="8" filter="shadow(10, 1)"/></picture>)x");
    // The stroke reaches only 4 from the middle, so any alpha found 20 below it belongs to the
    // shadow. The bottom edge must be empty, or the shadow would be cut off there.
    EXPECT_GT(line->AlphaAt({0.5f, 0.5f - 20.f / line->height}), 0.1f);
    EXPECT_EQ(line->AlphaAt({0.5f, 0}), 0);
    // The arc has radius 50 around (0, -40), so it reaches up to -90. The quarter turn lays that
    // reach sideways, and since the picture stays centred on its origin it needs 2 * 90 across and
    // 2 * 50 down, plus a small margin.
    const auto arc = Baked(R"(<picture id="p"><path d="M-30 0a50 50 0 1 1 60 0z" turn="90"/></picture>)");
    EXPECT_NEAR(arc->width, 184, 4);
    EXPECT_NEAR(arc->height, 104, 4);
}

TEST(Pictures, AMapGivesTheStraightColourAtAPlaceFromTheBottomLeft) {
    const auto map = Baked(
        R"x(<picture id="p" size="100 60" density=".1"><rect size="50 30" at="-25 -15" fill="fade(#f00, .5)"/></picture>)x");
    // SVG counts y downwards and ColorAt upwards, so the rect at (-25, -15) is found at a height
    // of 0.8. Its red stays 1 although it is half transparent, as the colour is not multiplied by
    // alpha.
    const Color upperLeft = map->ColorAt({0.2f, 0.8f});
    EXPECT_NEAR(upperLeft.r, 1, 0.02f);
    EXPECT_EQ(upperLeft.g, 0);
    EXPECT_NEAR(upperLeft.a, 0.5f, 0.02f);
    EXPECT_EQ(map->ColorAt({0.2f, 0.2f}).a, 0);
    EXPECT_EQ(map->ColorAt({0.8f, 0.8f}).a, 0);
    // Places outside the picture are held to its edge, here the upper left corner.
    EXPECT_EQ(map->ColorAt({-1, 2}), upperLeft);
}

TEST(Pictures, DensityLeavesTheSizeAlone) {
    const auto picture = Baked(
        R"(<picture id="p" size="100 60" density=".5" units="10" border="8 4"><rect size="200" fill="#f00"/></picture>)");
    // 100 by 60 at 10 to the unit is 10 by 6, whatever the density; only the stored level shrinks,
    // to 50 by 30.
    EXPECT_EQ(picture->Size(), Vec2(10, 6));
    EXPECT_EQ(picture->LevelSize(0), glm::ivec2(50, 30));
    EXPECT_EQ(picture->border, Vec4(8, 4, 8, 4));
    EXPECT_TRUE(picture->opaque);
    EXPECT_EQ(picture->CopyPixels()->GetPixel(99, 59), kRed);
}

TEST(Pictures, FaultsNameFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<circle r="5" fill="corral"/>)", "corral"},
        {R"(<circle r="$radius"/>)", "radius"},
        {R"(<cirle r="5"/>)", "cirle"},
        {R"(<path d="M0 0C1 2 3"/>)", "lacks a number"},
        {R"x(<use href="#star(1, 2)"/>)x", "takes"},
        {R"(<g id="a"><use href="#a"/></g>)", "uses itself"},
        {R"(<circle r="5" r2=3/>)", "attribute"},
    };
    for (const auto& [drawing, fault] : cases) {
        EXPECT_THAT([&] { PixelsOf("\n\n" + drawing); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("sample.svg:3"), testing::HasSubstr(fault))));
    }
}

} // namespace
} // namespace dawdle::test
