/*
 * Spawns the benchmark figures, steps two frames and checks that one offscreen draw needs at most
 * 24 calls.
 */
#include "engine/render/display.h"
#include "support/support.h"

namespace dawdle {
namespace {

TEST(Crowd, FortyWalkingFiguresTakeAFewDrawCalls) {
    Display display({.offscreen = true});
    test::Spawn("use: benchmarks/figures");
    test::Step(2);
    display.Draw();
    EXPECT_LE(display.DrawCalls(), 24);
}

} // namespace
} // namespace dawdle
