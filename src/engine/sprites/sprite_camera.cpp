/*
 * Sizes a flat camera's view from a design resolution, and places or scales objects against that
 * view. ScreenExtents does the calculation afresh at each call: Refit copies its result into the
 * camera, and ViewExtents passes it to the anchor and width components, which therefore need no
 * Refit before them.
 */
#include "engine/sprites/sprite_camera.h"

#include "engine/core/registry.h"

namespace dawdle {

Ref<SpriteCamera> SpriteCamera::Settings() {
    return inherit ? inherit : Ref(this);
}

Rect SpriteCamera::ScreenExtents() {
    // The settings may be another camera's, but the screen rectangle is this one's own.
    const SpriteCamera& settings = *Settings();
    const Vec2 screen = ScreenRect().Size(), ratios = screen / settings.designSize;
    float zoom = 1;
    if (settings.fit == CameraFit::Width) zoom = ratios.x;
    if (settings.fit == CameraFit::Height) zoom = ratios.y;
    if (settings.fit == CameraFit::Whole) zoom = std::min(ratios.x, ratios.y);
    // A screen of 540 by 1170 with the default settings has a zoom of 540 / 1080 = 0.5, so the
    // view is 540 / 48 = 11.25 units wide and 1170 / 48 = 24.375 high.
    const Vec2 size = screen / (zoom * settings.pixelsPerUnit);
    const Vec2 corner = settings.origin == CameraOrigin::Center ? size * -0.5f : Vec2(0);
    return Rect::FromCorners(corner, corner + size);
}

void SpriteCamera::Refit() {
    const Rect extents = ScreenExtents();
    orthographicSize = extents.height / 2;
    shift = extents.Center();
}

void SpriteCamera::OnEnable() {
    Camera::OnEnable();
    Refit();
}

Rect ViewExtents(Camera& camera) {
    if (auto* fitted = dynamic_cast<SpriteCamera*>(&camera)) return fitted->ScreenExtents();
    const Vec2 half = camera.HalfView(camera.nearClip);
    return Rect::FromCorners(-half, half);
}

Vec2 AnchorShare(AnchorPoint point) {
    const int column = static_cast<int>(point) % 3, row = static_cast<int>(point) / 3;
    // Rows count from the top but y grows upwards, hence 2 - row: TopRight is column 2, row 0,
    // which gives (1, 1).
    return Vec2(column, 2 - row) / 2.f;
}

void CameraAnchor::Place() {
    if (!camera) return;
    const Rect view = ViewExtents(*camera);
    object->SetPositionXY(Vec2(camera->object->Position()) + view.Min() + view.Size() * AnchorShare(point) + offset);
}

REGISTER_DERIVED(SpriteCamera, Camera, designSize, pixelsPerUnit, fit, origin, inherit);
REGISTER_COMPONENT(CameraAnchor, camera, point, offset);

void FitWidth::Fit() {
    // Kept from the first call only, so that repeated fits do not shrink an already shrunk scale.
    if (!startScale) startScale = object->LocalScale();
    Camera* camera = Camera::Main();
    if (!camera || width <= 0) return;
    object->SetLocalScale(*startScale * std::min(1.f, ViewExtents(*camera).width / width));
}

REGISTER_COMPONENT(FitWidth, width);

} // namespace dawdle
