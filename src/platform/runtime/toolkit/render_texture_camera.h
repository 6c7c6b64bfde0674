#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace dawdle {

/// Makes its object's camera draw only on request, into a texture. Without a display nothing is drawn.
class RenderTextureCamera : public Component {
public:
    bool useFullScreen = false; ///< takes the screen's size in place of `width` and `height`
    int width = 256;
    int height = 256;
    bool useMipMap = false; ///< no effect: textures made in code have one size only

    void OnCreate() override;

    std::shared_ptr<Texture> BuildTexture2D();
    /// Into the lower left corner of a texture.
    void BuildTexture2D(Texture& texture);
    /// Draws the camera's clear colour alone, and keeps nothing.
    void Clear();
};

} // namespace dawdle
