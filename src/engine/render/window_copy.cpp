#include "engine/render/window_copy.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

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

    bool ReadsFrame() const override { return false; }
    void Show(std::span<const PixelRect> boxes, glm::ivec2, int) override {
        // Each copy waits for the drawing before it.
        for (const PixelRect& box : boxes) copy(display, window, box.x, box.y, box.width, box.height);
    }

private:
    ::Display* display;
    XID window;
    CopySubBuffer copy;
};

/// On X, where the window's pixels are bytes of blue, green and red in a word: the frame's pixels are read back and
/// put into the window as they are, without a pass of the rasteriser that copies them into the back buffer first.
class XPut final : public WindowCopy {
public:
    XPut(::Display* display, XID window, const XWindowAttributes& attributes)
        : display(display),
          window(window),
          visual(attributes.visual),
          depth(attributes.depth),
          gc(XCreateGC(display, window, 0, nullptr)) {}
    ~XPut() override { XFreeGC(display, gc); }

    bool ReadsFrame() const override { return true; }
    void Show(std::span<const PixelRect> boxes, glm::ivec2 at, int height) override {
        for (const PixelRect& part : boxes) {
            if (part.Empty()) continue;
            const auto size = static_cast<std::size_t>(part.width) * part.height;
            pixels.resize(size);
            glReadPixels(part.x - at.x, part.y - at.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                         pixels.data());
            // Rows from the top, each pixel a word of red, green and blue from the high byte down.
            words.resize(size);
            for (int y = 0; y < part.height; ++y) {
                const Pixel* row = pixels.data() + static_cast<std::size_t>(part.height - 1 - y) * part.width;
                std::uint32_t* into = words.data() + static_cast<std::size_t>(y) * part.width;
                for (int x = 0; x < part.width; ++x) into[x] = row[x].r << 16 | row[x].g << 8 | row[x].b;
            }
            XImage image{};
            image.width = part.width;
            image.height = part.height;
            image.format = ZPixmap;
            image.data = reinterpret_cast<char*>(words.data());
            image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
            image.bitmap_unit = image.bitmap_pad = image.bits_per_pixel = 32;
            image.bitmap_bit_order = image.byte_order;
            image.depth = depth;
            image.bytes_per_line = part.width * 4;
            image.red_mask = visual->red_mask;
            image.green_mask = visual->green_mask;
            image.blue_mask = visual->blue_mask;
            if (!XInitImage(&image)) continue;
            XPutImage(display, window, gc, &image, 0, 0, part.x, height - (part.y + part.height), part.width,
                      part.height);
        }
        XFlush(display);
    }

private:
    ::Display* display;
    XID window;
    Visual* visual;
    int depth;
    GC gc;
    std::vector<Pixel> pixels;
    std::vector<std::uint32_t> words;
};

std::unique_ptr<WindowCopy> FindXPut(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    ::Display* display = info.info.x11.display;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes) || !attributes.visual) return nullptr;
    const Visual& visual = *attributes.visual;
    // A word a pixel, red, green and blue a byte each.
    int formats = 0;
    XPixmapFormatValues* listed = XListPixmapFormats(display, &formats);
    bool wordPixels = false;
    for (int i = 0; i < formats; ++i) {
        if (listed[i].depth == attributes.depth) wordPixels = listed[i].bits_per_pixel == 32;
    }
    if (listed) XFree(listed);
    if (!wordPixels || (attributes.depth != 24 && attributes.depth != 32) || visual.c_class != TrueColor ||
        visual.red_mask != 0xff0000 || visual.green_mask != 0xff00 || visual.blue_mask != 0xff)
        return nullptr;
    return std::make_unique<XPut>(display, info.info.x11.window, attributes);
}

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
    auto found = FindXPut(window);
    if (!found) found = FindGlx(window);
    Log::Info("The window is shown {}", found ? "only the changed parts of a frame" : "every frame whole");
    return found;
}

} // namespace dawdle
