#pragma once

#include "engine/render/material.h"

namespace dawdle {

/// Switches a lit material between the usual ways of drawing: solid, with holes, fading as a whole, or glass-like.
class StreetKuPao_Tool_Static {
public:
    enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

    /// A missing material is an argument error.
    static RenderingMode GetRenderingMode(const Material* material);
    /// Any other mode changes nothing.
    static void SetRenderingMode(Material* material, RenderingMode renderingMode);
};

} // namespace dawdle
