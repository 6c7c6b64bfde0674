#include "engine/render/display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/screen.h"
#include "engine/render/floor_frame.h"
#include "engine/render/frame_painter.h"
#include "engine/render/frame_record.h"
#include "engine/render/window_copy.h"
#include "engine/render/x_errors.h"

namespace dawdle {
namespace {

Display* currentDisplay = nullptr;

/// The software driver's libraries take the dynamic linker a third of the time to open a window: a compiler
/// library and its dependencies. Mesa keeps its drivers in a folder beside its GLX library.
std::jthread driverLoading;

void LoadDriver() {
    if (SDL_getenv("LIBGL_DRIVERS_PATH") || SDL_getenv("__GLX_VENDOR_LIBRARY_NAME")) return;
    void* glx = dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!glx) return;
    std::array<char, 4096> folder{};
    if (dlinfo(glx, RTLD_DI_ORIGIN, folder.data()) == 0) {
        // The driver stays loaded until the window's own load of it, which finds it so; then it goes with the
        // process.
        dlopen(fmt::format("{}/dri/swrast_dri.so", folder.data()).c_str(), RTLD_NOW | RTLD_GLOBAL);
    }
}

/// A software rasteriser takes and frees megabytes in every 3D frame; fetching them from the system each time
/// costs a fifth of the frame.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
}

constexpr glm::ivec2 kOffscreenSize{540, 960};
constexpr glm::ivec2 kSmallestWindow{135, 240};
constexpr float kShareOfDesktop = 0.92f;
constexpr Color kBarColor = Color::Hex(0x3D3550);

[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL's video, for as long as this lives.
struct Video {
    explicit Video(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no desktop to open a window on");
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // With no desktop SDL falls back to a driver that shows nothing, and the player would wait for ever.
        if (!offscreen && (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw DisplayError("There is no desktop to open a window on");
        }
        SurviveXErrors();
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

glm::ivec2 FirstSize(const DisplayOptions& options) {
    SDL_Rect desktop;
    const bool onDesktop = !options.offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    if (options.width > 0 && options.height > 0) {
        const glm::vec2 asked{options.width, options.height};
        // A window that would not fit on the desktop keeps its shape, and so the screen's, at a size that does.
        if (!onDesktop || (asked.x <= desktop.w && asked.y <= desktop.h)) return {options.width, options.height};
        const float scale = std::min(desktop.w / asked.x, desktop.h * kShareOfDesktop / asked.y);
        return glm::max(glm::ivec2(glm::round(asked * scale)), kSmallestWindow);
    }
    if (!onDesktop) return kOffscreenSize;
    const float height = std::min(desktop.h * kShareOfDesktop, Screen::Size().y);
    return {RoundToInt(height * Screen::Aspect()), RoundToInt(height)};
}

/// Where the logical screen lies in a window of that size.
PixelRect Letterbox(glm::ivec2 window) {
    const float scale = std::min(window.x / Screen::Size().x, window.y / Screen::Size().y);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Screen::Size() * scale)), 1);
    return {(window.x - size.x) / 2, (window.y - size.y) / 2, size.x, size.y};
}

/// The logical screen itself, without the room that may be kept under it.
PixelRect ScreenInWindow(glm::ivec2 window) {
    const PixelRect box = Letterbox(window);
    const PixelRect area = ScreenArea({box.width, box.height});
    return {box.x + area.x, box.y + area.y, area.width, area.height};
}

/// Copies boxes of the frame into the window's back buffer, pixel for pixel. A blit between the framebuffers does
/// the same, but a software rasteriser compiles programs of its own for a blit at every start, which came to a
/// quarter of the time to the first picture; those of this program it keeps, as it keeps those of any other.
class WindowBlit {
public:
    WindowBlit() {
        if (!copy.Fault().empty())
            Log::Error("The window's copy does not compile, and blits instead: {}", copy.Fault());
    }

    /// `boxes` in the window's pixels, from its bottom left, where the frame's bottom left lies at `corner`. The
    /// window's framebuffer is bound, without a scissor.
    void Copy(gpu::Target& frame, std::span<const PixelRect> boxes, glm::ivec2 corner) {
        if (!copy.Fault().empty()) {
            frame.Bind();
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            for (const PixelRect& to : boxes) {
                glBlitFramebuffer(to.x - corner.x, to.y - corner.y, to.x - corner.x + to.width,
                                  to.y - corner.y + to.height, to.x, to.y, to.x + to.width, to.y + to.height,
                                  GL_COLOR_BUFFER_BIT, GL_NEAREST);
            }
            return;
        }
        // What the frame's calls set is left as they set it.
        GLint viewport[4], program = 0, array = 0, unit = 0, texture = 0;
        GLboolean colours[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &array);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
        glGetBooleanv(GL_COLOR_WRITEMASK, colours);
        const bool blends = glIsEnabled(GL_BLEND), culls = glIsEnabled(GL_CULL_FACE);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);

        glBindTexture(GL_TEXTURE_2D, frame.image.Id());
        copy.Use();
        // OpenGL's own: the engine's counts a uniform set outside a frame as a change to what frames draw with.
        ::glUniform2f(copy.Location("corner"), static_cast<float>(corner.x), static_cast<float>(corner.y));
        glBindVertexArray(corners.Get());
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glColorMask(true, true, true, true);
        for (const PixelRect& to : boxes) {
            glViewport(to.x, to.y, to.width, to.height);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }

        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glColorMask(colours[0], colours[1], colours[2], colours[3]);
        if (blends) glEnable(GL_BLEND);
        if (culls) glEnable(GL_CULL_FACE);
        glBindVertexArray(array);
        glUseProgram(program);
        glBindTexture(GL_TEXTURE_2D, texture);
        glActiveTexture(unit);
    }

private:
    gpu::Program copy{R"(#version 300 es
void main() {
    gl_Position = vec4(float(gl_VertexID & 1) * 2.0 - 1.0, float(gl_VertexID >> 1) * 2.0 - 1.0, 0.0, 1.0);
})",
                      R"(#version 300 es
precision highp float;
uniform highp sampler2D frame;
uniform vec2 corner;
out vec4 result;
void main() { result = texelFetch(frame, ivec2(gl_FragCoord.xy - corner), 0); })"};
    gpu::Name corners{gpu::Kind::VertexArray}; ///< with no arrays: the corners come from the vertices' numbers
};

} // namespace

struct Display::State {
    explicit State(const DisplayOptions& options)
        : video(options.offscreen), offscreen(options.offscreen), drawsWhole(options.drawsWhole) {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        unseen = offscreen || driver == "offscreen" || driver == "dummy";
    }

    glm::ivec2 PixelSize() const {
        glm::ivec2 size = offscreenSize;
        if (!offscreen) SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }
    /// The frame is drawn here, at the size it has in the window.
    gpu::Target& Screen() {
        const PixelRect box = Letterbox(PixelSize());
        if (!screen || screen->width != box.width || screen->height != box.height) {
            screen.emplace(box.width, box.height);
            shows = false;
        }
        return *screen;
    }

    Video video;
    bool offscreen;
    bool unseen; ///< the window of a driver that shows it to no one, as when SDL is told to draw offscreen
    bool drawsWhole;
    glm::ivec2 offscreenSize{0};
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<gpu::Target> screen;
    std::optional<FloorFrame> floor;
    FramePainter painter;
    gpu::FrameRecord record, last; ///< `last` made the picture that `screen` holds, if `shows`
    bool shows = false;
    /// Within `keptParts`, the screen as `last` left it before its call `keptAt`, if that is not 0.
    std::optional<gpu::Target> kept;
    std::size_t keptAt = 0;
    std::vector<PixelRect> keptParts;
    bool keptInVain = false;          ///< kept in part, and not yet drawn from
    bool keptGrown = false;           ///< kept in boxes grown round those that changed
    bool lastInPart = false;          ///< `last` was drawn in part
    std::unique_ptr<WindowCopy> copy; ///< if the window can be shown a part of a frame
    std::optional<WindowBlit> blit;
    /// Where `screen` differs from what the window shows, if that is known; `shownSize` is the drawable's then.
    std::optional<std::vector<PixelRect>> unshown;
    glm::ivec2 shownSize{0};
    int drawCalls = 0;
    long triangles = 0;
    long framesDrawn = 0, framesInPart = 0, framesShownInPart = 0, framesOverKept = 0;
};

Display::Display(const DisplayOptions& options) {
    if (currentDisplay) throw DisplayError("A display is open already");
    state = std::make_unique<State>(options);
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    state->offscreenSize = FirstSize(options);
    const glm::ivec2 size = options.offscreen ? kSmallestWindow : state->offscreenSize;
    if (driverLoading.joinable()) driverLoading.join();
    state->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                         size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!state->window) Fail("The window could not be opened");
    SDL_SetWindowMinimumSize(state->window.get(), kSmallestWindow.x, kSmallestWindow.y);
    state->context.reset(SDL_GL_CreateContext(state->window.get()));
    if (!state->context) Fail("OpenGL ES 3.0 is not available");
    if (!options.offscreen) {
        SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
        if (!options.drawsWhole) state->copy = WindowCopy::Find(state->window.get());
    }
    glDisable(GL_DITHER);
    gpu::NextGeneration();
    currentDisplay = this;
}

Display::~Display() {
    // The context takes its objects with it.
    gpu::NextGeneration();
    currentDisplay = nullptr;
}

Display* Display::Current() {
    return currentDisplay;
}

void Display::LoadDriverAhead() {
    if (!driverLoading.joinable()) driverLoading = std::jthread(LoadDriver);
}

bool Display::Draw() {
    state->drawCalls = 0;
    state->triangles = 0;
    if (Away()) return false;
    gpu::Target& screen = state->Screen();
    gpu::FrameRecord& record = state->record;
    screen.Bind(); // made before its name is taken
    record.Start(screen.Id());
    state->painter.Draw(screen);
    record.Stop();
    state->drawCalls = gpu::TakeDrawCalls();
    state->triangles = gpu::TakeTriangles();

    const bool anew = state->drawsWhole || !state->shows;
    if (!anew && record.SameAs(state->last)) {
        record.Drop();
        return false;
    }
    const auto boxes = anew ? std::nullopt : record.ChangesSince(state->last, {0, 0, screen.width, screen.height});
    if (boxes && boxes->empty()) {
        record.Drop();
        return false;
    }
    // A frame drawn in part whose first batches draw as the last frame's did, as when only a hint or a glow moves
    // on top, is drawn in its boxes from a copy of the screen as those batches left it, without them. A frame drawn
    // whole whose meshes stay keeps the whole screen as they leave it; one drawn in part keeps its boxes, grown so
    // that what turns or sways a little stays within them.
    const PixelRect whole{0, 0, screen.width, screen.height};
    const std::size_t sameUpTo = boxes ? record.SameUpTo(state->last) : 0;
    const auto keptCovers = [&] {
        return std::ranges::all_of(*boxes, [&](const PixelRect& box) {
            return std::ranges::any_of(state->keptParts,
                                       [&](const PixelRect& part) { return part.Intersection(box) == box; });
        });
    };
    if (state->keptAt && sameUpTo >= state->keptAt && keptCovers()) {
        record.RunFromKept(*boxes, state->keptAt, state->kept->Id());
        state->keptInVain = false;
        ++state->framesOverKept;
    } else {
        // Keeping costs the rasteriser a pass of its own, and boxes grown cost more to draw: the screen is kept only
        // after a frame drawn in part too, and after grown boxes that what changed moved out of before they served,
        // the next are not grown, and the ones after them are.
        const bool grow = !(std::exchange(state->keptInVain, false) && state->keptGrown && sameUpTo >= state->keptAt);
        state->keptAt = 0;
        state->keptParts.clear();
        const auto makeKept = [&] {
            if (!state->kept || state->kept->width != screen.width || state->kept->height != screen.height) {
                // Bound once, to be made whole, before the frame's calls run on the screen.
                state->kept.emplace(screen.width, screen.height);
                state->kept->Bind();
                screen.Bind();
            }
            return state->kept->Id();
        };
        if (!boxes && record.Settles()) {
            if (record.RunKeeping(makeKept(), whole)) {
                state->keptAt = record.SettlesAt();
                state->keptParts = {whole};
            }
        } else if (sameUpTo && state->lastInPart) {
            state->keptParts = grow ? gpu::GrownForKeeping(*boxes, whole) : *boxes;
            state->keptGrown = grow;
            record.RunKeeping(state->keptParts, sameUpTo, makeKept());
            state->keptAt = sameUpTo;
            state->keptInVain = true;
        } else {
            record.Run(boxes ? *boxes : std::vector<PixelRect>());
        }
    }
    if (boxes && state->unshown) {
        state->unshown->insert(state->unshown->end(), boxes->begin(), boxes->end());
    } else {
        state->unshown.reset();
    }
    std::swap(record, state->last);
    state->shows = true;
    state->lastInPart = boxes.has_value();
    ++state->framesDrawn;
    if (boxes) ++state->framesInPart;
    return true;
}

void Display::ShowAgain() {
    state->shows = false;
}

void Display::DrawFloor() {
    if (!state->floor) state->floor.emplace();
    state->floor->Draw(state->Screen());
    state->shows = false;
    state->unshown.reset();
}

void Display::Present() {
    if (state->unseen) return glFlush();
    if (!state->screen || Away()) return;
    const glm::ivec2 size = state->PixelSize();
    const PixelRect box = Letterbox(size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    if (!state->blit) state->blit.emplace();
    if (state->copy && state->unshown && size == state->shownSize) {
        // The window shows the last frame: only what changed since goes to it.
        std::vector<PixelRect> inWindow;
        for (const PixelRect& part : *state->unshown) {
            const PixelRect to{part.x + box.x, part.y + box.y, part.width, part.height};
            inWindow.push_back(to);
        }
        if (state->copy->ReadsFrame()) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, state->screen->Id());
        } else {
            state->blit->Copy(*state->screen, inWindow, {box.x, box.y});
        }
        state->copy->Show(inWindow, {box.x, box.y}, size.y);
        ++state->framesShownInPart;
    } else {
        if (box.width != size.x || box.height != size.y) {
            glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        state->blit->Copy(*state->screen, std::span(&box, 1), {box.x, box.y});
        SDL_GL_SwapWindow(state->window.get());
        state->shownSize = size;
    }
    state->unshown.emplace();
}

void Display::Finish() {
    glFinish();
}

Snapshot Display::Capture() {
    gpu::Target& screen = state->screen ? *state->screen : state->Screen();
    Snapshot shot{screen.width, screen.height, std::vector<Pixel>(screen.width * screen.height)};
    screen.Bind();
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    const auto row = [&](int y) { return shot.pixels.begin() + y * shot.width; };
    for (int y = 0; y < shot.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(shot.height - 1 - y));
    for (Pixel& pixel : shot.pixels) pixel.a = 255;
    return shot;
}

void Display::Photograph(Camera& camera, Texture& into) {
    const auto film = Texture::ForDrawing(into.Width(), into.Height());
    const auto usualTarget = camera.Target();
    camera.SetTarget(film);
    state->painter.DrawCamera(camera, film->AsTarget());
    camera.SetTarget(usualTarget);

    film->AsTarget().Bind();
    const auto pixels = into.Edit({0, 0, into.Width(), into.Height()});
    glReadPixels(0, 0, into.Width(), into.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (Pixel& pixel : pixels) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const Color premultiplied = pixel.ToColor();
        pixel = Pixel::From((premultiplied * (1 / premultiplied.a)).WithAlpha(premultiplied.a));
    }
}

int Display::DrawCalls() const {
    return state->drawCalls;
}

long Display::Triangles() const {
    return state->triangles;
}

long Display::FramesDrawn() const {
    return state->framesDrawn;
}

float Display::PixelsPerLogical() const {
    return static_cast<float>(ScreenInWindow(state->PixelSize()).width) / Screen::Size().x;
}

long Display::FramesDrawnInPart() const {
    return state->framesInPart;
}

long Display::FramesDrawnOverKept() const {
    return state->framesOverKept;
}

long Display::FramesShownInPart() const {
    return state->framesShownInPart;
}

bool Display::Minimised() const {
    return SDL_GetWindowFlags(state->window.get()) & SDL_WINDOW_MINIMIZED;
}

bool Display::Away() const {
    // The window's own flag can lag a restore by a long while under some window managers; once the restore has been
    // heard, the game draws again.
    return Minimised() && AppPaused();
}

void Display::Resize(int width, int height) {
    state->offscreenSize = glm::max(glm::ivec2(width, height), 1);
    if (!state->offscreen) SDL_SetWindowSize(state->window.get(), width, height);
}

Vec2 Display::WindowSize() const {
    glm::ivec2 size = state->offscreenSize;
    if (!state->offscreen) SDL_GetWindowSize(state->window.get(), &size.x, &size.y);
    return size;
}

Vec2 Display::WindowToLogical(Vec2 point) const {
    const PixelRect box = ScreenInWindow(WindowSize());
    return Vec2(point.x - box.x, WindowSize().y - point.y - box.y) / Vec2(box.width, box.height) * Screen::Size();
}

Vec2 Display::LogicalToWindow(Vec2 point) const {
    const PixelRect box = ScreenInWindow(WindowSize());
    const Vec2 inside = point / Screen::Size() * Vec2(box.width, box.height);
    return {box.x + inside.x, WindowSize().y - box.y - inside.y};
}

} // namespace dawdle
