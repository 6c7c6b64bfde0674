#include <chrono>

#include "engine/render/display.h"
#include "support/support.h"

namespace dawdle {
namespace {

constexpr int kFrames = 60;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Times are printed, not judged, since tests share the machine; the draw calls show when batching breaks.
TEST(Crowd, FortyWalkingFiguresTakeAFewDrawCalls) {
    Display display({.offscreen = true});
    test::Spawn(R"(
children:
  - use: camera3d
    position: [0, 7, -11]
    Camera: {fieldOfView: 55}
    Sky: {fogStart: 30, fogEnd: 110}
  - use: lights
  - {scale: 300, MeshRenderer: {mesh: plane, material: matte, color: paper, castShadows: false}}
  - use: figure/figure
    with: {start: walk, shirt: $item}
    position: [-2.8, 0, 0]
    rotation: [0, $(i * 47), 0]
    repeat: {grid: [5, 8], step: [1.4, 2.2], flat: true, each: [teal, coral, yellow]}
)");
    double floor = 1e9, crowd = 1e9;
    for (int frame = 0; frame < kFrames; ++frame) {
        floor = std::min(floor, Milliseconds([&] {
                             display.DrawFloor();
                             display.Finish();
                         }));
        crowd = std::min(crowd, Milliseconds([&] {
                             test::Step();
                             display.Draw();
                             display.Finish();
                         }));
    }
    fmt::print("Best frames: floor {:.1f} ms, crowd {:.1f} ms, {:.1f} times the floor\n", floor, crowd, crowd / floor);
    EXPECT_LE(display.DrawCalls(), 24);
}

} // namespace
} // namespace dawdle
