#include "minigames/tuYa/line_drawing.h"
#include "engine/input/inject.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "support/fingers.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

TEST(LineDrawing, LinesRunFromStartToEndWithoutGaps) {
    struct Case {
        PixelPoint start, end;
    };
    for (const auto& [start, end] :
         {Case{{0, 0}, {9, 0}}, Case{{9, 0}, {0, 0}}, Case{{3, 0}, {3, 7}}, Case{{3, 7}, {3, 0}}, Case{{0, 0}, {3, 9}},
          Case{{3, 9}, {0, 0}}, Case{{0, 0}, {9, 4}}, Case{{9, 4}, {0, 0}}, Case{{2, 2}, {2, 2}}}) {
        const auto points = BresenhamLine(start, end);
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.front(), start);
        EXPECT_EQ(points.back(), end);
        EXPECT_EQ(static_cast<int>(points.size()), std::max(std::abs(end.x - start.x), std::abs(end.y - start.y)) + 1);
        for (std::size_t i = 1; i < points.size(); ++i) {
            const PixelPoint step = points[i] - points[i - 1];
            EXPECT_LE(std::abs(step.x), 1);
            EXPECT_LE(std::abs(step.y), 1);
        }
    }
}

/// A sheet of 64 by 64 pixels at the screen's corner, as the game lays its own out over the whole screen.
Ref<tuYa_DrawLines> Sheet() {
    return Spawn(R"(
        use: ui/canvas
        children:
          - name: sheet
            UiRect: {anchor: bottomLeft, pivot: [0, 0], size: [64, 64]}
            RawImage: {}
            tuYa_DrawLines: {drawingImage: "@."}
    )")
        ->GetInChildren<tuYa_DrawLines>();
}

float At(const tuYa_DrawLines& sheet, int x, int y) {
    return sheet.canvasColors[x + y * 64].ToColor().a;
}

TEST(LineDrawing, StrokesAreOneLineAndWhatLeavesTheSheetIsLeftOut) {
    const auto sheet = Sheet();
    TapAt({10, 20});
    Step(3);
    EXPECT_TRUE(sheet->isDrawing);
    EXPECT_EQ(At(*sheet, 10, 20), 0) << "one point draws nothing";

    // Off the right edge: nothing wraps round into the next row.
    PressAt({10, 10});
    SlideTo({90, 10});
    LiftFinger();
    Step(3);
    EXPECT_EQ(At(*sheet, 63, 10), 1);
    EXPECT_EQ(At(*sheet, 10, 15), 1) << "the new stroke goes on from the tap";
    for (int x = 11; x < 40; ++x) EXPECT_EQ(At(*sheet, x, 11), 0) << x;
    EXPECT_EQ(sheet->canvasTexture->GetPixel(63, 10).a, 1) << "uploaded";
}

TEST(LineDrawing, TheRubberClearsASquareInsideTheSheetOnly) {
    const auto sheet = Sheet();
    PressAt({0, 31});
    SlideTo({63, 31});
    LiftFinger();
    Step(3);
    sheet->EraseLine({62.0f / 64, 30.0f / 64});
    EXPECT_EQ(At(*sheet, 62, 31), 0);
    EXPECT_EQ(At(*sheet, 59, 31), 0);
    EXPECT_EQ(At(*sheet, 58, 31), 1);
    EXPECT_EQ(At(*sheet, 0, 31), 1) << "the square's right side does not wrap into the next row";
    EXPECT_EQ(At(*sheet, 1, 31), 1);

    // By the right button, on the sheet; the line under it is drawn again at once.
    Inject::MouseMove({20, 40});
    Inject::MouseDown(MouseButton::Right);
    Step(2);
    Inject::MouseUp(MouseButton::Right);
    Step(2);
    EXPECT_EQ(At(*sheet, 20, 31), 1);
}

TEST(LineDrawing, ALineIsWholeBlackPixelsOfTheFrameWhateverItsScale) {
    Display display{{.offscreen = true}}; // 540 x 960: a frame pixel for every two of the screen's
    Spawn("{tag: MainCamera, position: [0, 0, -10], Camera: {background: '#FFFFFF'}}");
    const auto sheet = Spawn(R"(
        use: ui/canvas
        children: [{name: sheet, UiRect: {anchor: stretch}, RawImage: {}, tuYa_DrawLines: {drawingImage: "@."}}]
    )")
                           ->GetInChildren<tuYa_DrawLines>();
    for (const int y : {801, 1200}) {
        PressAt({100, static_cast<float>(y)});
        SlideTo({900, static_cast<float>(y)});
        LiftFinger();
    }
    Step(3);
    display.Draw();
    const Snapshot picture = display.Capture();
    ASSERT_EQ(picture.width, 540);
    // Along the stroke, the darkest pixel of each column across it is black, and the line is one pixel wide.
    for (const int y : {801, 1200}) {
        const int row = 959 - y / 2;
        for (int x = 100; x < 430; x += 7) {
            int darkest = 255, dark = 0;
            for (int r = row - 4; r <= row + 4; ++r) {
                const Pixel at = picture.At(x, r);
                darkest = std::min<int>(darkest, std::max({at.r, at.g, at.b}));
                dark += at.r < 128;
            }
            EXPECT_LE(darkest, 8) << x << ", " << y;
            EXPECT_EQ(dark, 1) << x << ", " << y;
        }
    }
    EXPECT_EQ(sheet->canvasTexture->Width(), 540);
}

} // namespace
} // namespace dawdle::test
