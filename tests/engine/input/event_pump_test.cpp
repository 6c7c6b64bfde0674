/*
 * Pushes SDL events through the pump and checks what the input and the program's state make of
 * them: clicks, minimising, restoring and quitting.
 */
#include "engine/input/event_pump.h"

#include <SDL2/SDL.h>

#include "engine/core/loop.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "support/support.h"

namespace dawdle {
namespace {

// The step is needed because input takes effect with the next frame, not when the event is pumped.
void Deliver(SDL_Event event) {
    SDL_PushEvent(&event);
    PumpEvents();
    test::Step();
}

TEST(EventPump, AClickLandsInLogicalPixelsAndMinimisingCancelsIt) {
    const Display display({.width = 940, .height = 960, .offscreen = true}); // bars of 200 at both sides
    SDL_MouseButtonEvent press{
        .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 300, .y = 60};
    // SDL marks mouse events that it makes up from touches with this id.
    press.which = SDL_TOUCH_MOUSEID;
    Deliver({.button = press});
    EXPECT_EQ(Input::TouchCount(), 0) << "a real finger would count twice";
    press.which = 0;
    Deliver({.button = press});
    // Beyond the left bar x is 300 - 200 = 100, and y counts from the bottom: 960 - 60 = 900. Two
    // logical pixels to one of the window give 200 and 1800.
    EXPECT_LT(Distance(Input::TouchAt(0).position, {200, 1800}), 2);

    Deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(AppPaused());
    EXPECT_FALSE(Input::PointerHeld());
    Deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(AppPaused());
    Deliver({.type = SDL_QUIT});
    EXPECT_TRUE(QuitRequested());
}

} // namespace
} // namespace dawdle
