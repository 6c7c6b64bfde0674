/*
 * Fits objects to a camera's view at their start, either by scaling the object or by setting a
 * sprite's size, which leaves the scale at its value. Sprites in a mode other than Simple get
 * their size from Stretched; StretchByScale picks between the two ways for the rest.
 */
#include "ui/widgets/stretchers.h"

#include "engine/sprites/sprite.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

/// The factors that take `size` to the camera's view; 1 for what has no size.
Vec2 FactorsToFill(SpriteCamera& camera, Vec2 size, bool uniform) {
    if (size.x <= 0 || size.y <= 0) return Vec2(1);
    const Vec2 factors = camera.ScreenExtents().Size() / size;
    // The larger factor covers the view: of 2 and 3 it takes 3, and the width sticks out.
    return uniform ? Vec2(std::max(factors.x, factors.y)) : factors;
}

void StretchByScale(Object& object, SpriteCamera& camera, bool uniform) {
    const Ref<Renderer> renderer = object.Get<Renderer>();
    if (!renderer) return;
    // World bounds include the scale, so an old one has to go before measuring.
    object.SetLocalScale(kOne);
    const Ref<Sprite> sprite = object.Get<Sprite>();
    if (sprite && sprite->image) sprite->size = Vec2(0);
    const Vec2 factors = FactorsToFill(camera, renderer->WorldBounds().size, uniform);
    if (sprite && !sprite->shape) {
        sprite->size = sprite->Size() * factors;
    } else {
        object.SetLocalScale({factors, 1});
    }
}

} // namespace

void Stretcher::OnStart() {
    const Ref<Sprite> sprite = object->Get<Sprite>();
    if (!sprite || sprite->mode == SpriteMode::Simple) return StretchByScale(*object, *cam, false);
    sprite->size = Stretched(sprite->Size());
}

Vec2 Stretcher::Stretched(Vec2 size) const {
    const CameraFit fit = cam->Settings()->fit;
    if (fit != CameraFit::Width && fit != CameraFit::Height) return size;
    const Vec2 view = cam->ScreenExtents().Size();
    if (side == STRETCH_SIDE::BOTH) return view;
    // With `rateMaintain`, a sprite of 4 by 2 in a view 8 wide becomes 8 by 4.
    if (side == STRETCH_SIDE::HORIZONTAL) return {view.x, rateMaintain ? size.y * view.x / size.x : size.y};
    return {size.x, fit == CameraFit::Height || rateMaintain ? view.y : size.y};
}

void BGStretch::OnStart() {
    StretchByScale(*object, *cam, rateMaintain);
}

void Kit2dStretch::OnStart() {
    object->SetLocalScale(kOne);
    // Uniform factors are equal, so x serves for all three axes.
    object->SetLocalScale(Vec3(FactorsToFill(*cam, Scene::GetRenderBound(object).size, true).x));
}

REGISTER_COMPONENT(Stretcher, cam, side, rateMaintain);
REGISTER_COMPONENT(BGStretch, cam, rateMaintain);
REGISTER_COMPONENT(Kit2dStretch, cam);

} // namespace dawdle
