#pragma once

#include <memory>
#include <span>

#include "engine/render/texture.h"

struct SDL_Window;

namespace dawdle {

/// Shows boxes of a window's back buffer without a swap, so that the rest of the window keeps what it showed and
/// the back buffer keeps what it holds. Only where the processor draws: a graphics card swaps a whole frame for
/// little, in step with the screen.
class WindowCopy {
public:
    /// For the window whose OpenGL context is current; null where the platform offers no such copy.
    static std::unique_ptr<WindowCopy> Find(SDL_Window* window);
    virtual ~WindowCopy() = default;

    /// In pixels of the drawable, from its bottom left.
    virtual void Show(std::span<const PixelRect> boxes) = 0;
};

} // namespace dawdle
