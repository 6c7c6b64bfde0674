/*
 * Finds what lies under a screen point, with UI ahead of colliders. HitsAt sorts the canvases that
 * take the pointer there and walks each one's objects, so its list runs from the topmost down. If
 * that list is empty, PickAt asks the cameras in turn for the nearest 2D or 3D collider they show.
 */
#include "engine/ui/picking.h"

#include <algorithm>
#include <tuple>

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace dawdle {
namespace {

bool LooksAt(const Camera& camera, Vec2 screenPoint) {
    return !camera.Target() && camera.ScreenRect().Contains(screenPoint);
}

/// Higher for a canvas that is drawn later.
auto Height(const Canvas& canvas) {
    const Camera* camera = canvas.ViewCamera();
    // Canvases of an ordinary camera lie lowest, those without a camera above them, and those of
    // an `overUi` camera on top. The tuple compares from left to right, so depth, layer and order
    // only settle ties within a stage. Distance is negated to rank the nearer canvas higher.
    const int stage = !camera ? 1 : camera->overUi ? 2 : 0;
    const float distance = camera ? camera->WorldToScreen(canvas.object->Position()).z : 0;
    return std::tuple(stage, camera ? camera->depth : 0, canvas.sortingLayer, canvas.sortingOrder, -distance,
                      canvas.Serial());
}

bool TakesPointer(const Canvas& canvas, Vec2 screenPoint) {
    if (!canvas.Showing()) return false;
    if (const Camera* camera = canvas.ViewCamera(); camera && !LooksAt(*camera, screenPoint)) return false;
    // One untouchable canvas or group on the way up silences the whole canvas. Groups further down
    // are checked during the walk in CollectHits.
    for (Ref<Object> at = canvas.object; at; at = at->Parent()) {
        const UiElement element(*at);
        if ((element.canvas && !element.canvas->touchable) || (element.group && !element.group->touchable))
            return false;
    }
    return true;
}

std::optional<Vec2> PointInside(const UiRect& rect, const Ray& ray) {
    const std::optional<Vec2> local = rect.RayToLocal(ray);
    // The point is tested and returned after scaling: with a `pressScale` of 0.9, a local x of 100
    // counts as 90.
    if (!local || !rect.LocalRect().Contains(*local * rect.pressScale)) return std::nullopt;
    return *local * rect.pressScale;
}

void CollectHits(Object& object, const UiElement& element, const Ray& ray, std::vector<Object*>& hits) {
    if (element.group && !element.group->touchable) return;
    // A mask cuts off its whole subtree outside its rectangle, even children that reach beyond it.
    if (element.mask && !PointInside(*element.rect, ray)) return;
    const std::vector<Object*>& children = object.ChildrenView();
    // Later siblings are drawn over earlier ones and children over their parent, so children go
    // first, in reverse, and the object itself is added last.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->ActiveSelf()) continue;
        const UiElement inner(**child);
        // HitsAt ranks a nested canvas by itself and walks it separately; following it here would
        // list its objects twice and in the wrong place.
        if (!inner.canvas) CollectHits(**child, inner, ray, hits);
    }

    const bool byRect = element.rect && element.rect->touchable;
    if (!byRect && !(element.graphic && element.graphic->touchable)) return;
    const std::optional<Vec2> point = PointInside(*element.rect, ray);
    // A touchable rectangle takes hits anywhere inside, while a graphic takes them only where it
    // is solid.
    if (point && (byRect || element.graphic->Solid(*point))) hits.push_back(&object);
}

std::optional<Hit3D> NearestSolid(const Camera& camera, const Ray& ray) {
    // With `only` set, the nearest collider may be one the camera does not show, so the hits are
    // searched for the first it does. This relies on RaycastAll giving the nearest first.
    if (!camera.only) return Physics3D::Raycast(ray, camera.farClip, camera.cullingMask);
    for (const Hit3D& hit : Physics3D::RaycastAll(ray, camera.farClip, camera.cullingMask)) {
        if (camera.Shows(*hit.collider->object)) return hit;
    }
    return std::nullopt;
}

} // namespace

Picked PickCollider(const Camera& camera, Vec2 screenPoint) {
    const Ray ray = camera.ScreenRay(screenPoint);
    const std::uint32_t layers = camera.cullingMask.bits;
    std::optional<Hit2D> flat = Physics2D::Pick(ray, camera.farClip, layers);
    if (flat && !camera.Shows(*flat->collider->object)) flat.reset();
    const std::optional<Hit3D> solid = NearestSolid(camera, ray);
    // At equal distance the 2D collider wins.
    if (flat && (!solid || flat->distance <= solid->distance)) {
        // A 2D hit has no depth of its own and borrows the z of its object.
        return {flat->collider->object, {flat->point, flat->collider->object->Position().z}};
    }
    return solid ? Picked{solid->collider->object, solid->point} : Picked{};
}

Picked PickAt(Vec2 screenPoint) {
    if (Object* element = Ui::TopHitAt(screenPoint)) {
        return {element, RectOf(*element).ScreenToWorld(screenPoint).value_or(kZero)};
    }
    const std::vector<Camera*> cameras = Camera::All();
    // Goes from the back of the list, so the last camera is asked first.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (!LooksAt(**camera, screenPoint)) continue;
        const Picked picked = PickCollider(**camera, screenPoint);
        // A camera that wipes the picture hides whatever the lower ones see.
        if (picked.object || (*camera)->clear == CameraClear::Color) return picked;
    }
    return {};
}

namespace Ui {

std::vector<Object*> HitsAt(Vec2 screenPoint) {
    std::vector<Canvas*> canvases = Canvas::Active();
    std::erase_if(canvases, [&](const Canvas* canvas) { return !TakesPointer(*canvas, screenPoint); });
    // Sorts in descending order, which puts the canvas drawn last at the front.
    std::ranges::sort(canvases, std::greater(), [](const Canvas* canvas) { return Height(*canvas); });
    std::vector<Object*> hits;
    for (const Canvas* canvas : canvases) {
        CollectHits(*canvas->object, UiElement(*canvas->object), canvas->ScreenRay(screenPoint), hits);
    }
    return hits;
}

Object* TopHitAt(Vec2 screenPoint) {
    const std::vector<Object*> hits = HitsAt(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool IsPointerOver(int pointerId) {
    if (pointerId < 0) return TopHitAt(Input::PointerPosition()) != nullptr;
    const std::optional<Touch> touch = Input::FindTouch(pointerId);
    // A finger id that is no longer known counts as not over anything.
    return touch && TopHitAt(touch->position);
}

} // namespace Ui
} // namespace dawdle
