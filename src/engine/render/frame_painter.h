#pragma once

#include <map>

#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/camera_pass.h"

namespace dawdle {

/// Where the logical screen lies in a frame of that many pixels: all of it, or, while room is kept below the screen,
/// a smaller box at the top centre with the room's strip under it.
PixelRect ScreenArea(glm::ivec2 frame);

/// Draws one frame: the cameras in order, the overlays, then the cameras that stand over those.
class FramePainter {
public:
    void Draw(gpu::Target& screen);
    void DrawCamera(Camera& camera, gpu::Target& target);

private:
    /// A spare target, dropped when a frame goes by without it.
    struct Spare {
        std::unique_ptr<gpu::Target> target;
        bool used = false;
    };

    void DrawScene(CameraPass& pass, gpu::Target& target, bool covered);
    void DrawOverlays(gpu::Target& screen);
    void DrawAll(std::span<Renderer* const> renderers);
    void Filter(const Material& material, gpu::Target& target, const DrawView& view);
    /// Gives the screen its blank colour unless something is about to fill it anyway.
    void StartScreen(gpu::Target& target, bool willBeFilled);
    gpu::Target& SpareTarget(const PixelRect& size, int samples = 1, int owner = 0);
    gpu::Target& Copy(gpu::Target& from, const PixelRect& part, int owner = 0);

    Batcher batcher;
    std::map<std::array<int, 4>, Spare> spares;
    const gpu::Target* blankScreen = nullptr;  ///< the screen, until something is drawn on it
    const gpu::Target* holdsDepth = nullptr;   ///< the target whose depth the last camera left in use
    const gpu::Target* screenTarget = nullptr; ///< the frame being drawn, whose cameras keep to `screenArea`
    PixelRect screenArea;
};

} // namespace dawdle
