#include "engine/render/drawing_support.h"
#include "engine/render/text.h"
#include "engine/sprites/sprite.h"

// Last, since Xlib's macros would rename some of what the headers above declare.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace dawdle::test {
namespace {

/// What the desktop shows of the window, at `box` within it.
Snapshot WindowPicture(const PixelRect& box) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    EXPECT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info));
    ::Display* desktop = info.info.x11.display;
    XSync(desktop, False);
    XImage* image = XGetImage(desktop, info.info.x11.window, box.x, box.y, box.width, box.height, AllPlanes, ZPixmap);
    Snapshot shot{box.width, box.height, std::vector<Pixel>(static_cast<std::size_t>(box.width) * box.height)};
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const unsigned long value = XGetPixel(image, x, y);
            const auto channel = [&](unsigned long mask) {
                return static_cast<std::uint8_t>((value & mask) >> std::countr_zero(mask));
            };
            shot.pixels[y * box.width + x] = {channel(image->red_mask), channel(image->green_mask),
                                              channel(image->blue_mask), 255};
        }
    }
    XDestroyImage(image);
    return shot;
}

void AwaitShown() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info);
    XWindowAttributes attributes{};
    for (int wait = 0; wait < 500; ++wait) {
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes);
        if (attributes.map_state == IsViewable) return;
        SDL_Delay(10);
    }
    FAIL() << "the window never showed";
}

/// In a window of a desktop of its own, each frame shows in the window just as the same frame swapped in whole would,
/// also where only its changed parts are copied to the window, and with bars round the screen.
TEST(WindowCopy, TheWindowShowsTheWholeFrame) {
    // Another window over this one would spoil what is read back.
    if (!SDL_getenv("DAWDLE_OWN_DESKTOP")) GTEST_SKIP() << "takes a desktop of its own (tests/app/window_test.sh)";
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(640, 960)}) {
        Display display{{.width = size.x, .height = size.y, .vsync = false}};
        AwaitShown();
        const Ref<Object> scene = Spawn(R"({children: [
            {use: camera2d, with: {background: '#204060'}},
            {use: settings/wall},
            {name: moving, position: [-1, 2], Sprite: {image: ui/disc, size: 1, sortingOrder: 2}},
            {name: glass, Sprite: {size: [4, 3], color: [white, 0.4], sortingOrder: 3}},
            {name: count, position: [0, -3], Text: {text: "7", style: counter}},
            {name: far, position: [2, -4], Sprite: {image: ui/disc, size: 0.5, sortingOrder: 5}}]})");
        const int left = (size.x - 540) / 2;
        const auto shownAsDrawn = [&](const std::string& change) {
            const Snapshot drawn = display.Capture();
            const Snapshot shown = WindowPicture({left, 0, drawn.width, drawn.height});
            EXPECT_EQ(drawn.width, 540) << size.x;
            EXPECT_TRUE(shown.pixels == drawn.pixels) << change << " in a window " << size.x << " wide";
        };
        const auto draw = [&] {
            Step();
            if (display.Draw()) display.Present();
        };
        for (int frame = 0; frame < 3; ++frame) draw();
        shownAsDrawn("the first frames");

        const long inPart = display.FramesShownInPart();
        const std::vector<std::pair<std::string, std::function<void()>>> changes{
            {"a sprite moves under a translucent one",
             [&] { scene->Find("moving")->SetLocalPosition({-0.8f, 1.6f, 0}); }},
            {"a text grows", [&] { scene->Find("count")->Get<Text>()->SetText("77"); }},
            {"two far apart change colour",
             [&] {
                 scene->Find("far")->Get<Sprite>()->color = kGreen;
                 scene->Find("moving")->Get<Sprite>()->color = kBlue;
             }},
        };
        for (const auto& [change, make] : changes) {
            make();
            draw();
            shownAsDrawn(change);
        }
        EXPECT_EQ(display.FramesShownInPart(), inPart + std::ssize(changes));

        // Two frames drawn before the window is shown either.
        scene->Find("moving")->SetLocalPosition({-1.5f, 2.5f, 0});
        Step();
        EXPECT_TRUE(display.Draw());
        scene->Find("far")->SetLocalPosition({1.5f, -3.5f, 0});
        draw();
        shownAsDrawn("two frames at once");
        EXPECT_EQ(display.FramesShownInPart(), inPart + std::ssize(changes) + 1);
    }
}

} // namespace
} // namespace dawdle::test
