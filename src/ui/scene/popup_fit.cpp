#include "ui/scene/popup_fit.h"

#include "engine/core/registry.h"
#include "engine/render/renderer.h"
#include "engine/sprites/sprite_camera.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

/// Pixels between a bar and the popup under it, and between the popup and the bottom of the screen.
constexpr float kGap = 24, kFloor = 24;

/// How a popup's view was laid out, kept on its camera before the first fit changes it.
class PopupView : public Component {
public:
    float pixelsPerUnit = 0, y = 0;
};

void Include(std::optional<Bounds>& box, const Bounds& more) {
    box ? box->Include(more) : void(box = more);
}

/// What the panel draws now, with the parts that come up later, in world units.
std::optional<Bounds> PanelBox(Object& panel) {
    std::optional<Bounds> box;
    for (const auto& renderer : panel.GetAllInChildren<Renderer>()) {
        if (renderer->Enabled()) Include(box, renderer->WorldBounds());
    }
    for (const auto& extent : panel.GetAllInChildren<PopupExtent>(Inactive::Include)) {
        for (const auto& renderer : extent->object->GetAllInChildren<Renderer>(Inactive::Include)) {
            if (renderer->LocalBounds().size != kZero) Include(box, renderer->WorldBounds());
        }
    }
    return box;
}

} // namespace

std::optional<float> PopupCeiling::Lowest() {
    std::optional<float> lowest;
    for (const auto& ceiling : FindComponents<PopupCeiling>()) {
        if (!ceiling->ActiveAndEnabled()) continue;
        Camera* camera = Camera::Showing(*ceiling->object);
        if (!camera) continue;
        for (const auto& renderer : ceiling->object->GetAllInChildren<Renderer>()) {
            const float bottom = camera->WorldToScreen(renderer->WorldBounds().Min()).y;
            lowest = std::min(lowest.value_or(bottom), bottom);
        }
    }
    return lowest;
}

void FitUnderCeiling(Ref<Object> popup, Ref<Object> panel) {
    const Ref<SpriteCamera> camera = Scene::GetCamera(popup).As<SpriteCamera>();
    if (!camera || !panel) return;
    const Ref<PopupView> view = camera->object->GetOrAdd<PopupView>();
    if (view->pixelsPerUnit == 0) {
        view->pixelsPerUnit = camera->pixelsPerUnit;
        view->y = camera->object->LocalPosition().y;
    }
    camera->pixelsPerUnit = view->pixelsPerUnit;
    camera->object->SetLocalPosition({camera->object->LocalPosition().x, view->y, camera->object->LocalPosition().z});
    camera->Refit();

    const auto ceiling = PopupCeiling::Lowest();
    const auto box = PanelBox(*panel);
    if (!ceiling || !box) return;
    const float top = camera->WorldToScreen(box->Max()).y, bottom = camera->WorldToScreen(box->Min()).y;
    const float roof = *ceiling - kGap, floor = camera->ScreenRect().y + kFloor;
    if (top <= roof) return;

    // Screen pixels per world unit, and the point of the screen that the view shrinks towards.
    const float unit = camera->WorldToScreen(Vec3(0, 1, 0)).y - camera->WorldToScreen(kZero).y;
    const float share = std::min(1.f, (roof - floor) / (top - bottom));
    camera->pixelsPerUnit = view->pixelsPerUnit * share;
    camera->Refit();
    // The panel's top goes to the roof: its world height over the middle of the view is the roof's on screen.
    const float middle = camera->ScreenRect().Center().y;
    const float lift = box->Max().y - (roof - middle) / (unit * share) - camera->Eye().y;
    camera->object->SetPosition(camera->object->Position() + Vec3(0, lift, 0));
}

REGISTER_COMPONENT(PopupCeiling);
REGISTER_COMPONENT(PopupExtent);
REGISTER_COMPONENT(PopupView);

} // namespace dawdle
