#include "engine/render/x_errors.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <array>
#include <string_view>

#include "engine/core/log.h"

namespace dawdle {
namespace {

int LogXError(::Display* display, XErrorEvent* error) {
    std::array<char, 256> text{};
    XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
    Log::Warning("The desktop refused a request ({}, request {}.{}); going on", text.data(), error->request_code,
                 error->minor_code);
    return 0;
}

} // namespace

void SurviveXErrors() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    // SDL's own handlers, set round a few requests of its own, put this one back after them.
    XSetErrorHandler(LogXError);
}

} // namespace dawdle
