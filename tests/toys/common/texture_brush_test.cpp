/*
 * Spawns the chalkboard toy and checks its brush by counting the canvas pixels whose alpha is
 * above zero. Some strokes come from simulated fingers, others from direct calls of Paint, and
 * both are measured in stamps of 14 by 14 pixels.
 */
#include "toys/common/texture_brush.h"

#include "support/fingers.h"

namespace dawdle::test {
namespace {

Ref<TextureBrush> Chalkboard() {
    const auto brush = Spawn("use: toy", "toys/chalkboard")->Get<TextureBrush>();
    Step();
    return brush;
}

int Marked(const TextureBrush& brush) {
    return static_cast<int>(std::ranges::count_if(brush.CanvasTexture()->Pixels(), [](Pixel p) { return p.a > 0; }));
}

constexpr int kStampSide = 14, kStamp = kStampSide * kStampSide;

TEST(TextureBrush, StampsByTheMovementAndLeavesNoGaps) {
    const auto brush = Chalkboard();
    PressAt({900, 1400});
    SlideTo({600, 1400}, 1);
    EXPECT_EQ(brush->precisione, 100);
    // A 300-pixel slide sweeps 300 + 14 = 314 columns of 14 pixels, 4396 in all; the slack is two
    // columns.
    EXPECT_NEAR(Marked(*brush), (300 + kStampSide) * kStampSide, 2 * kStampSide);
}

TEST(TextureBrush, AStrokeFromAButtonIsNotJoinedToTheLast) {
    const auto brush = Chalkboard();
    PressAt({900, 1400});
    LiftFinger();
    PressAt({300, 190});
    EXPECT_EQ(Marked(*brush), kStamp);
    SlideTo({300, 600}, 1);
    EXPECT_EQ(Marked(*brush), 2 * kStamp);
}

TEST(TextureBrush, TintsAndDropsWhatSticksOut) {
    const auto brush = Chalkboard();
    brush->Paint(-1, 10);
    // One pixel of the 14 would lie past the right edge, as one did past the left at -1, and such
    // a stamp is dropped whole.
    brush->Paint(brush->resX - kStampSide + 1, 10);
    EXPECT_EQ(Marked(*brush), 0);
    brush->CambiaColore(2);
    brush->Paint(0, 0);
    EXPECT_EQ(Pixel::From(brush->CanvasTexture()->GetPixel(5, 5)), Pixel::From(brush->colori[2]));
}

} // namespace
} // namespace dawdle::test
