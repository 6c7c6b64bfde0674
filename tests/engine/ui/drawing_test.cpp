/*
 * Draws small UI scenes offscreen and checks single pixels of the result. Draw puts a test's
 * elements under one canvas, steps, draws and captures, so it has to run before RedAt has a
 * picture to read. Most points sit close to an expected edge, so that a shifted edge changes the
 * value.
 */
#include "engine/render/display.h"
#include "engine/ui/pointer.h"
#include "support/support.h"

namespace dawdle {
namespace {

/// Draws elements over black, and reads the picture at offsets from the middle of the screen.
class UiDrawing : public testing::Test {
protected:
    void Draw(const std::string& elements, const std::string& canvas = "{}") {
        test::Spawn("{tag: MainCamera, position: [0, 0, -10], Camera: {background: '#000000'}}");
        test::Spawn("{Canvas: " + canvas + ", children: [" + elements + "]}");
        test::Step();
        display.Draw();
        picture = display.Capture();
    }
    // Offsets run right and up in screen units, while picture rows run down at half the
    // resolution: (100, 0) reads pixel (320, 480).
    int RedAt(int x, int y) const { return picture.At((540 + x) / 2, (960 - y) / 2).r; }

    Display display{{.offscreen = true}};
    Snapshot picture;
};

TEST_F(UiDrawing, TreeOrderNestedOrderAndGroupAlpha) {
    Draw(R"({CanvasGroup: {alpha: 0.5}, children: [{Canvas: {sortingOrder: 1}, UiRect: {size: 100}, Image: {}}]},
            {UiRect: {size: 600}, Image: {}},
            {UiRect: {size: 300}, Image: {color: "#000000"}})",
         "{mode: camera}");
    // The nested canvas sorts above its later siblings, so white at half alpha over black gives
    // 128; in plain tree order the black square would hide it.
    EXPECT_NEAR(RedAt(0, 0), 128, 2);
    EXPECT_EQ(RedAt(100, 0), 0);
    EXPECT_EQ(RedAt(296, 0), 255);
    EXPECT_EQ(RedAt(304, 0), 0);
}

TEST_F(UiDrawing, PlainShapedAndTurnedMasks) {
    Draw(R"({position: [0, 500], UiRect: {size: 200}, UiMask: {}, children: [{UiRect: {size: 400}, Image: {}}]},
            {UiRect: {size: 200}, Image: {image: ui/disc}, UiMask: {shaped: true, showImage: false},
             children: [{UiRect: {size: 400}, Image: {color: "#800000"}}]},
            {position: [0, -500], rotation: 45, UiRect: {size: 200}, UiMask: {},
             children: [{UiRect: {size: 400}, Image: {}}]})");
    EXPECT_EQ(RedAt(90, 590), 255);
    EXPECT_EQ(RedAt(110, 500), 0);
    EXPECT_EQ(RedAt(90, 0), 128);
    EXPECT_EQ(RedAt(90, 90), 0);
    // Turned by 45 degrees, the square reaches 141 from its centre sideways, so 130 is inside. The
    // point (90, 90) from the centre is outside, as 90 + 90 exceeds 141.
    EXPECT_EQ(RedAt(130, -500), 255);
    EXPECT_EQ(RedAt(90, -410), 0);
}

TEST_F(UiDrawing, Fills) {
    Draw(R"({position: [0, 500], UiRect: {size: 400}, Image: {fill: fromRight, fillAmount: 0.25}},
            {UiRect: {size: 400}, Image: {fill: clockwise, fillAmount: 0.375}},
            {position: [0, -500], UiRect: {size: 400}, Image: {fill: counterClockwise, fillStart: 180, fillAmount: 0.25}})");
    EXPECT_EQ(RedAt(110, 500), 255);
    EXPECT_EQ(RedAt(90, 500), 0);
    EXPECT_EQ(RedAt(194, 194), 255);
    // 0.375 of a turn is 135 degrees clockwise from the top: this point lies at about 131 degrees,
    // the next at about 139.
    EXPECT_EQ(RedAt(150, -130), 255);
    EXPECT_EQ(RedAt(130, -150), 0);
    EXPECT_EQ(RedAt(-10, 150), 0);
    EXPECT_EQ(RedAt(190, -690), 255);
    EXPECT_EQ(RedAt(190, -490), 0);
}

TEST_F(UiDrawing, TheAlphaHitTestFollowsTheSlices) {
    Draw("{UiRect: {size: [800, 400]}, Image: {image: ui/rounded, alphaThreshold: 0.5}}");
    // Both points are 6 units below the top edge, but the second is only 4 from the right edge, in
    // the rounded corner. Picture and hit test must agree on each.
    for (const auto& [x, solid] : {std::pair{340, true}, {396, false}}) {
        EXPECT_EQ(RedAt(x, 194) > 128, solid);
        EXPECT_EQ(Ui::TopHitAt(Vec2(540 + x, 960 + 194)) != nullptr, solid);
    }
}

} // namespace
} // namespace dawdle
