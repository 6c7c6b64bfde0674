#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace dawdle {

/// One camera's share of a frame, as hooks see it.
struct CameraPass {
    DrawView view;
    std::vector<Renderer*> opaque; ///< in view, in drawing order
    std::vector<Renderer*> sorted; ///< in view, in drawing order
    int samples = 1;               ///< a Before hook raises this to multisample the opaque and sorted passes
    const Material* filter =
        nullptr;               ///< a Before hook sets this for a full-screen pass over the opaque pass and its backdrop
    std::size_t backdrops = 0; ///< the first sorted renderers, drawn before the filter; known after the opaque pass
};

enum class CameraStage {
    Before,      ///< the target is not bound yet: the time for shadow maps
    AfterOpaque, ///< the target is bound: the time for skies and for draws that were collected
};

/// Lets a module take part in every camera's drawing: `const CameraHook shadows{CameraStage::Before, fn};`.
struct CameraHook {
    CameraHook(CameraStage stage, std::function<void(CameraPass&)> run);
};

} // namespace dawdle
