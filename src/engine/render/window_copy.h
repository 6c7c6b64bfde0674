#pragma once

#include <memory>
#include <span>

#include "engine/render/texture.h"

struct SDL_Window;

namespace dawdle {

/// Shows boxes of a frame in a window without a swap, so that the rest of the window keeps what it showed. Only
/// where the processor draws: a graphics card swaps a whole frame for little, in step with the screen.
class WindowCopy {
public:
    /// For the window whose OpenGL context is current; null where the platform offers no such copy.
    static std::unique_ptr<WindowCopy> Find(SDL_Window* window);
    virtual ~WindowCopy() = default;

    /// Whether it reads the boxes from the frame itself, in the framebuffer bound for reading; else from the
    /// window's back buffer, which keeps what it holds, and into which they must be copied first.
    virtual bool ReadsFrame() const = 0;
    /// In pixels of the drawable, from its bottom left; the frame lies at `at` in it, and it is `height` high.
    virtual void Show(std::span<const PixelRect> boxes, glm::ivec2 at, int height) = 0;
};

} // namespace dawdle
