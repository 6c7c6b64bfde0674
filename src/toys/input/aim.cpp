/*
 * Turns a pixel into a share of the view or into a point on one given object. Both ray queries
 * take the first hit on the layers and only then ask whose it is, so another collider in front
 * hides the object.
 */
#include "toys/input/aim.h"

#include "engine/game_kit.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"

namespace dawdle::Aim {
namespace {

// A collider on a child counts too, if the body it is attached to sits on the object.
template <class Hit>
bool Belongs(const std::optional<Hit>& hit, Ref<Object> object) {
    if (!hit) return false;
    const auto body = hit->collider->AttachedBody();
    return hit->collider->object == object || (body && body->object == object);
}

} // namespace

Vec3 Viewport(Vec2 pixel) {
    const Camera* camera = Camera::Main();
    // The fallback without a camera: pixel (270, 960) of a 1080 by 1920 screen gives (0.25, 0.5).
    const Vec2 share = camera ? Vec2(camera->ScreenToViewport({pixel, 0})) : pixel / Screen::Size();
    return {Clamp01(share.x), Clamp01(share.y), 0};
}

std::optional<Vec3> At3D(Ref<Object> object, Vec2 pixel, float length, LayerMask layers) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const auto hit = Physics3D::Raycast(camera->ScreenRay(pixel), length, layers);
    return Belongs(hit, object) ? std::optional(hit->point) : std::nullopt;
}

std::optional<Vec3> At2D(Ref<Object> object, Vec2 pixel, float length, LayerMask layers) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const auto hit = Physics2D::Pick(camera->ScreenRay(pixel), length, layers);
    return Belongs(hit, object) ? std::optional(Vec3(hit->point, 0)) : std::nullopt;
}

} // namespace dawdle::Aim
