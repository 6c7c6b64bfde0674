/*
 * Spawns the block game's box at two screen heights and checks that its sides move in x alone, and
 * just once.
 */
#include "support/support.h"

namespace dawdle::test {
namespace {

TEST(Blocks, TheSidesFitTheScreenOnceAndKeepTheirHeight) {
    for (const auto [height, left, right] : {std::tuple{1920, -3.316f, 3.313f}, {2400, -2.75f, 2.749f}}) {
        Screen::SetHeight(height);
        const auto box = Spawn(R"(
            enterGame_muKuai: {leftSide: "@left", rightSide: "@right"}
            children:
              - {name: left, position: [-9, 2, 1]}
              - {name: right, position: [9, -1, 3]}
        )");
        // The taller screen brings the sides closer to the middle, from about 3.3 to 2.75.
        EXPECT_NEAR(box->Find("left")->Position().x, left, 0.0011f);
        EXPECT_NEAR(box->Find("right")->Position().x, right, 0.0011f);
        EXPECT_EQ(box->Find("left")->Position().y, 2);
        EXPECT_EQ(box->Find("right")->Position().z, 3);

        // Shown again on another screen, it stays as it was fitted.
        Screen::SetHeight(2160);
        box->SetActive(false);
        box->SetActive(true);
        // A second fit, at 2160, would have moved the side away from this value.
        EXPECT_NEAR(box->Find("left")->Position().x, left, 0.0011f);
        Destroy(box);
    }
}

} // namespace
} // namespace dawdle::test
