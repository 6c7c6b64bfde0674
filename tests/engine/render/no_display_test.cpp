/*
 * Covers what rendering code can work out without a Display: camera conversions, sprite bounds,
 * text layout and snapshots in memory. Objects are spawned from text and asked for their geometry,
 * which is compared with values worked out by hand. Nothing here draws a scene.
 */
#include "engine/core/files.h"
#include "engine/core/language.h"
#include "engine/render/camera.h"
#include "engine/render/drawing_support.h"
#include "engine/render/text.h"
#include "engine/render/text_layout.h"
#include "engine/sprites/sprite.h"

namespace dawdle::test {
namespace {

TEST(Camera, ConvertsBetweenScreenAndWorld) {
    const auto flat = Spawn("use: camera2d")->Get<Camera>();
    EXPECT_EQ(Camera::Main(), flat.get());
    // The top right corner of a 1080 by 1920 screen: half the height is 5 units, and half the
    // width 5 * 1080 / 1920 = 2.8125.
    EXPECT_LT(Distance(flat->ScreenToWorld(Vec2(1080, 1920)), Vec3(2.8125f, 5, -10)), 1e-4f);

    const auto deep =
        Spawn("{position: [1, 2, 3], rotation: [20, 30, 0], scale: 2, Camera: {orthographic: false}}")->Get<Camera>();
    // A point behind the camera must also survive the way there and back, though the camera does
    // not see it.
    for (const float depth : {7.f, -7.f}) {
        const Vec3 point{200, 1500, depth};
        EXPECT_LT(Distance(deep->WorldToScreen(deep->ScreenToWorld(point)), point), 0.01f);
        EXPECT_EQ(deep->Sees({deep->ScreenToWorld(point), Vec3(0.1f)}), depth > 0);
    }
    const Vec3 onRay = deep->ScreenRay({200, 1500}).At(9);
    // Projects by hand, without WorldToScreen: dividing by w gives -1 to 1, which is then
    // stretched to the screen's size.
    const Vec4 clip = deep->ProjectionMatrix() * deep->ViewMatrix() * Vec4(onRay, 1);
    EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size(), Vec2(200, 1500)), 0.01f);
}

TEST(Sprite, HasBoundsWithNoDisplay) {
    Spawn("use: camera2d");
    const auto sprite = Spawn("{position: [3.5, 0], Sprite: {}}")->Get<Sprite>();
    sprite->image = Baked(R"(<picture id="p" box="0 0 384 192" pivot="0 192"><rect width="9" height="9"/></picture>)");
    // The box of 384 by 192 pixels measures 2 by 1 units. Its pivot is the bottom left corner, so
    // from x = 3.5 it reaches 5.5.
    EXPECT_EQ(sprite->WorldBounds().Max(), Vec3(5.5f, 1, 0));
    EXPECT_FALSE(sprite->IsVisible());
    // Until now the sprite began at 3.5, beyond the view's edge at 2.8125. Flipping turns it about
    // its pivot to span 1.5 to 3.5, partly in view.
    sprite->flipX = true;
    EXPECT_TRUE(sprite->IsVisible());
    // A width of zero follows from the height and the picture's shape: 3 * 384 / 192 = 6.
    sprite->size = {0, 3};
    EXPECT_EQ(sprite->Size(), Vec2(6, 3));
}

TEST(Text, BreaksLines) {
    // The numbers are glyphs per line from the top; spaces have none, and a width of 0 does not
    // wrap. The Chinese full stop may not begin a line, so it takes the character before it along.
    // Of the broken bytes, the stray one and the cut-off sequence make one glyph apiece.
    const std::tuple<std::string, float, std::vector<int>> cases[] = {
        {"one two three", 420, {6, 5}}, {"one\n\ntwo", 0, {3, 3}},   {"WWWWW", 300, {3, 2}},
        {"一二三四五", 310, {3, 2}},    {"一二三。四", 310, {2, 3}}, {"안녕 하세요", 310, {2, 3}},
        {"a\xff\xe4\xb8", 0, {3}},
    };
    for (const auto& [words, width, expected] : cases) {
        std::map<float, int> lines;
        // The height is negated so that the map runs from the top line down. An empty line has no
        // glyphs and so no entry.
        for (const auto& glyph : LayOutText(words, {.size = 100, .box = {width, 0}}).glyphs) ++lines[-glyph.pen.y];
        EXPECT_TRUE(std::ranges::equal(lines | std::views::values, expected)) << words;
    }
}

TEST(Text, KernsWhatTheFontKerns) {
    const auto width = [](const char* words) { return LayOutText(words, {.size = 100}).extent.x; };
    // In pixels at 100: from both kinds of pair table of the font's kern feature.
    const std::pair<const char*, float> pairs[] = {{"To", -12}, {"AV", -9.2f}, {"VA", -3.4f}, {"Ty", -1}, {"oo", 0}};
    for (const auto& [pair, kerning] : pairs) {
        const std::string first(pair, 1), second(pair + 1);
        EXPECT_NEAR(width(pair) - width(first.c_str()) - width(second.c_str()), kerning, 0.01f) << pair;
    }
    EXPECT_EQ(width("一二"), 2 * width("一"));
    // The glyphs after a pair move with it, and a box that fits the kerned line keeps it on one line.
    const TextLayout kerned = LayOutText("AVAV", {.size = 100});
    // Twice "AV" already holds both of its kernings; only the -3.4 between V and A is missing.
    EXPECT_NEAR(kerned.extent.x, 2 * width("AV") - 3.4f, 0.01f);
    EXPECT_NEAR(kerned.glyphs[3].pen.x, kerned.extent.x - width("V"), 0.01f);
    EXPECT_EQ(LayOutText("AVAV", {.size = 100, .box = {kerned.extent.x, 0}}).lineCount, 1);
}

TEST(Text, FitsItsBoxAndFollowsTheLanguage) {
    const auto text =
        Spawn("Text: {text: Extraordinary calm, zh: 静, style: title, box: [384, 400], bestFit: true}")->Get<Text>();
    EXPECT_LT(text->FittedSize(), 100);
    EXPECT_NEAR(text->Measure().x, 1.98f, 0.021f);
    EXPECT_EQ(text->color, TextStyle().color);
    SetInterfaceLanguage(ContentLanguage::Chinese);
    EXPECT_EQ(text->Shown(), "静");
    EXPECT_EQ(text->FittedSize(), 100);
    // Text set by hand takes the place of the translation as well.
    text->SetText("12");
    EXPECT_EQ(text->Shown(), "12");
    EXPECT_EQ(Spawn("Text: {color: white}")->Get<Text>()->color, kWhite);
}

TEST(Snapshot, MakesSheetsAndSurvivesPng) {
    const Snapshot red{40, 80, std::vector(40 * 80, Pixel::From(kRed))};
    const Snapshot sheet = ContactSheet(std::vector<LabelledSnapshot>(3, {"a long label", red}), 2, 20);
    // The pictures shrink to 20 by 40. Counting pure red shows that neither scaling nor the long
    // label has spoilt any of their pixels.
    EXPECT_EQ(std::ranges::count(sheet.pixels, Pixel::From(kRed)), 3 * 20 * 40);
    const TemporaryFolder folder;
    sheet.SavePng(folder.Path() / "sheet.png");
    EXPECT_EQ(Snapshot::LoadPng(folder.Path() / "sheet.png").pixels, sheet.pixels);
}

} // namespace
} // namespace dawdle::test
