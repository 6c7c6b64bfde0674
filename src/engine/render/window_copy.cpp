#include "engine/render/window_copy.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstring>
#include <string_view>

#include "engine/core/log.h"

namespace dawdle {
namespace {

/// GLX's own, taken from the library that SDL loaded for it; a GLX drawable is the X window itself.
using GetCurrentContext = void* (*)();
using QueryExtensionsString = const char* (*)(::Display*, int);
using GetProcAddress = void* (*)(const unsigned char*);
using CopySubBuffer = void (*)(::Display*, XID, int, int, int, int);

bool HasWord(std::string_view words, std::string_view word) {
    for (std::size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
        const bool starts = at == 0 || words[at - 1] == ' ';
        const bool ends = at + word.size() == words.size() || words[at + word.size()] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

bool DrawnByTheProcessor() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer) return false;
    const std::string_view name = renderer;
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos || name.find("swrast") != name.npos;
}

/// On X through GLX, with Mesa's copy of a part of the back buffer.
class GlxCopy final : public WindowCopy {
public:
    GlxCopy(::Display* display, XID window, CopySubBuffer copy) : display(display), window(window), copy(copy) {}

    void Show(std::span<const PixelRect> boxes) override {
        // Each copy waits for the drawing before it.
        for (const PixelRect& box : boxes) copy(display, window, box.x, box.y, box.width, box.height);
    }

private:
    ::Display* display;
    XID window;
    CopySubBuffer copy;
};

std::unique_ptr<WindowCopy> FindGlx(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    // Only if SDL drew with GLX: then its library is loaded already, and its context is GLX's current one.
    void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return nullptr;
    const auto current = reinterpret_cast<GetCurrentContext>(dlsym(library, "glXGetCurrentContext"));
    const auto query = reinterpret_cast<QueryExtensionsString>(dlsym(library, "glXQueryExtensionsString"));
    const auto address = reinterpret_cast<GetProcAddress>(dlsym(library, "glXGetProcAddressARB"));
    dlclose(library); // SDL keeps it loaded
    if (!current || !query || !address || !current() || current() != SDL_GL_GetCurrentContext()) return nullptr;
    ::Display* display = info.info.x11.display;
    const char* extensions = query(display, XDefaultScreen(display));
    if (!extensions || !HasWord(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
    const auto copy =
        reinterpret_cast<CopySubBuffer>(address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    if (!copy) return nullptr;
    return std::make_unique<GlxCopy>(display, info.info.x11.window, copy);
}

} // namespace

std::unique_ptr<WindowCopy> WindowCopy::Find(SDL_Window* window) {
    if (!DrawnByTheProcessor()) return nullptr;
    auto found = FindGlx(window);
    Log::Info("The window is shown {}", found ? "only the changed parts of a frame" : "every frame whole");
    return found;
}

} // namespace dawdle
