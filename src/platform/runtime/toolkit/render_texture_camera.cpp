/*
 * Takes still pictures with a camera that is disabled at creation, when the picture's size is
 * settled too. Each build photographs into a new texture, which the other calls copy from or
 * discard.
 */
#include "platform/runtime/toolkit/render_texture_camera.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"

namespace dawdle {

void RenderTextureCamera::OnCreate() {
    if (useFullScreen) {
        width = Screen::Width();
        height = Screen::Height();
    }
    object->Get<Camera>()->SetEnabled(false);
}

std::shared_ptr<Texture> RenderTextureCamera::BuildTexture2D() {
    auto texture = std::make_shared<Texture>(width, height);
    if (Display* display = Display::Current()) display->Photograph(*object->Get<Camera>(), *texture);
    return texture;
}

void RenderTextureCamera::BuildTexture2D(Texture& texture) {
    const PixelRect block{0, 0, width, height};
    texture.SetPixels(block, BuildTexture2D()->GetPixels(block));
}

void RenderTextureCamera::Clear() {
    const auto camera = object->Get<Camera>();
    // With an empty mask no layer is drawn. The old mask must go back afterwards, or later
    // pictures would stay empty.
    const LayerMask shown = std::exchange(camera->cullingMask, LayerMask{0});
    BuildTexture2D();
    camera->cullingMask = shown;
}

REGISTER_COMPONENT(RenderTextureCamera, useFullScreen, width, height, useMipMap);

} // namespace dawdle
