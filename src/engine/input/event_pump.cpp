/*
 * Turns SDL's queued events into calls on `Inject`, the app loop and the current display.
 * `PumpEvents` drains the queue through `Handle`, which picks a handler by type; positions become
 * logical ones before they are injected. The numbers given to fingers are the one thing remembered
 * from event to event. `AwaitEvent` only waits and removes nothing, so a pump has to follow it.
 */
#include "engine/input/event_pump.h"

#include <map>
#include <string_view>
#include <thread>
#include <utility>

#include <SDL2/SDL.h>

#include "engine/core/loop.h"
#include "engine/input/inject.h"
#include "engine/render/display.h"

namespace dawdle {
namespace {

// Relies on the letters and the digits standing in unbroken order in `Key`: C is 2 past A in both
// SDL's codes and ours.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return KeyAfter(Key::Digit0, code - SDLK_0);
    static const std::map<SDL_Keycode, Key> named{
        {SDLK_SPACE, Key::Space},   {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_TAB, Key::Tab},        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
        {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift},   {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control}, {SDLK_LALT, Key::Alt},       {SDLK_RALT, Key::Alt},
    };
    const auto found = named.find(code);
    return found == named.end() ? Key::None : found->second;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    if (event.state == SDL_RELEASED) return Inject::KeyUp(key);
    // Auto-repeat is no new press, but it does reach the two lines below, so a held Backspace
    // keeps typing. SDL sends no text event for these two keys.
    if (!event.repeat) Inject::KeyDown(key);
    if (key == Key::Backspace) Inject::Type("\b");
    if (key == Key::Enter) Inject::Type("\n");
}

void HandleButton(const SDL_MouseButtonEvent& event, const Display& display) {
    // SDL also reports touches as a mouse, which would double what `HandleFinger` injects. Side
    // buttons are numbered past the right one and dropped.
    if (event.which == SDL_TOUCH_MOUSEID || event.button > SDL_BUTTON_RIGHT) return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    // `Inject::MouseDown` presses at the last position moved to, so the move has to come first.
    Inject::MouseMove(display.WindowToLogical(Vec2(event.x, event.y)));
    if (event.state == SDL_PRESSED) {
        Inject::MouseDown(button);
    } else {
        Inject::MouseUp(button);
    }
}

void HandleFinger(const SDL_TouchFingerEvent& event, const Display& display) {
    // A touchpad's fingers move the mouse, and the mouse's own stand-in finger would count twice.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    // Finger ids are unique only within one touch device, hence the pair.
    static std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> contacts;
    static int nextContact = 0;
    const std::pair finger{event.touchId, event.fingerId};
    // SDL gives finger positions as fractions of the window: (0.5, 0.25) in a window of 800 by 600
    // is (400, 150) before the conversion.
    const Vec2 position = display.WindowToLogical(Vec2(event.x, event.y) * display.WindowSize());
    if (event.type == SDL_FINGERDOWN) {
        // A finger already in the map keeps its number; the counter moves on even then, so numbers
        // may have gaps.
        return Inject::TouchDown(contacts.try_emplace(finger, nextContact++).first->second, position);
    }
    const auto found = contacts.find(finger);
    if (found == contacts.end()) return;
    // `TouchUp` carries no position, so the place of the lift is sent as a move first.
    Inject::TouchMove(found->second, position);
    if (event.type == SDL_FINGERUP) {
        Inject::TouchUp(found->second);
        contacts.erase(found);
    }
}

void SetMinimised(bool minimised, Display& display) {
    // What the window showed may be lost while it is away.
    display.ShowAgain();
    if (minimised) Inject::ReleaseAll();
    // One return can bring several events, such as restored and focus gained; only a change
    // reaches `SetAppPaused`.
    if (AppPaused() != minimised) SetAppPaused(minimised);
}

void HandleWindow(const SDL_WindowEvent& event, Display& display) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The desktop may have lost what the window showed.
            return display.ShowAgain();
        case SDL_WINDOWEVENT_MINIMIZED:
            return SetMinimised(true, display);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return SetMinimised(false, display);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Key releases now go to another window, so held keys would otherwise stay down. The
            // app is not paused.
            return Inject::ReleaseAll();
        case SDL_WINDOWEVENT_CLOSE:
            return RequestQuit();
        default:
            return;
    }
}

void Handle(const SDL_Event& event, Display& display) {
    switch (event.type) {
        case SDL_QUIT:
            return RequestQuit();
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window, display);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return Inject::Type(event.text.text);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return Inject::MouseMove(display.WindowToLogical(Vec2(event.motion.x, event.motion.y)));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleButton(event.button, display);
        case SDL_MOUSEWHEEL:
            return Inject::Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event.tfinger, display);
        default:
            return;
    }
}

} // namespace

bool PumpEvents() {
    Display* display = Display::Current();
    if (!display) return false;
    bool came = false;
    // `came` is set after each event, even one that `Handle` ignores.
    for (SDL_Event event; SDL_PollEvent(&event); came = true) Handle(event, *display);
    return came;
}

bool AwaitEvent(std::chrono::steady_clock::time_point until) {
    using namespace std::chrono;
    // These wait on the desktop's connection; on other drivers SDL would look for events every millisecond.
    const char* driver = Display::Current() ? SDL_GetCurrentVideoDriver() : nullptr;
    // A string view must not be made from null; the empty name leads to the plain sleep.
    const std::string_view name = driver ? driver : "";
    if (name != "x11" && name != "wayland") {
        std::this_thread::sleep_until(until);
        return false;
    }
    // Rounds down to whole milliseconds: 0.7 ms left gives 0, and the queue is looked at once
    // without waiting. The null event pointer leaves the event queued.
    const auto left = duration_cast<milliseconds>(until - steady_clock::now()).count();
    return left > 0 ? SDL_WaitEventTimeout(nullptr, static_cast<int>(left)) == 1 : SDL_PollEvent(nullptr) == 1;
}

} // namespace dawdle
