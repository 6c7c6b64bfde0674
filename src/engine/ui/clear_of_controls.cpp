#include "engine/ui/clear_of_controls.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/screen.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picking.h"
#include "engine/ui/ui_rect.h"

namespace dawdle {
namespace {

/// Frames between looks at the screen; pixels between the places tried, and how far it may go at most; the largest
/// share of the screen that a control may take and still count, since a pad over the whole play area is no button;
/// a margin round what a finger hits, which takes in the button's rim and shadow.
constexpr int kFramesBetween = 6;
constexpr float kStep = 20, kReach = Screen::kMaxHeight, kLargestShare = 0.25f, kRim = 16;

void Include(std::optional<Rect>& box, const Camera& camera, const Bounds& bounds) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 pick(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
        const Vec2 point(camera.WorldToScreen(bounds.Min() + bounds.size * pick));
        box = box ? Rect::FromCorners(glm::min(box->Min(), point), glm::max(box->Max(), point))
                  : Rect::FromCorners(point, point);
    }
}

/// The box on the screen around the object's rectangle, or the box that a finger hits, or else around what it shows
/// (which may glow well beyond what a finger hits); empty when it shows nothing.
std::optional<Rect> ScreenBoxOf(Object& object) {
    if (const auto rect = object.Get<UiRect>()) return rect->ScreenRect();
    const Camera* camera = Camera::Showing(object);
    if (!camera) return std::nullopt;
    std::optional<Rect> box;
    if (const auto hit = object.Get<BoxCollider3D>()) {
        Include(box, *camera, Bounds{hit->center, hit->size}.Transformed(object.WorldMatrix()));
        return Rect{box->x - kRim, box->y - kRim, box->width + 2 * kRim, box->height + 2 * kRim};
    }
    for (const auto& renderer : object.GetAllInChildren<Renderer>()) {
        if (renderer->Enabled()) Include(box, *camera, renderer->WorldBounds());
    }
    return box;
}

/// The places to try, nearest first: offsets in pixels.
const std::vector<Vec2>& Offsets() {
    static const std::vector<Vec2> offsets = [] {
        std::vector<Vec2> all;
        const int steps = static_cast<int>(kReach / kStep);
        for (int x = -steps; x <= steps; ++x) {
            for (int y = -steps; y <= steps; ++y) {
                if (x * x + y * y <= steps * steps) all.emplace_back(x * kStep, y * kStep);
            }
        }
        std::ranges::stable_sort(all, {}, [](Vec2 offset) { return glm::dot(offset, offset); });
        return all;
    }();
    return offsets;
}

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

} // namespace

std::vector<Rect> ClearOfControls::Obstacles() {
    std::vector<Rect> found;
    const Vec2 screen = Screen::Size();
    // Its own buttons are not to be counted, nor are they to stand in the way of a finger that tries the others.
    const Ref<CanvasGroup> group = object->GetOrAdd<CanvasGroup>();
    const bool touchable = std::exchange(group->touchable, false);
    for (const auto& control : FindComponents<UiControl>()) {
        if (!control->Usable() || control->object->IsInside(object)) continue;
        const auto box = ScreenBoxOf(*control->object);
        if (!box || box->width * box->height > kLargestShare * screen.x * screen.y) continue;
        // One under a veil, or under a popup, is out of reach anyway; one that is not taking taps for the moment
        // but shows with its screen on top is not.
        const Picked picked = PickAt(box->Center());
        if (!picked.object) continue;
        const Camera* screenOnTop = Camera::Showing(*picked.object);
        const bool onTop = screenOnTop && screenOnTop == Camera::Showing(*control->object);
        if (!onTop && !picked.object->IsInside(control->object) && !control->object->IsInside(picked.object)) continue;
        found.push_back(*box);
    }
    group->touchable = touchable;
    for (const auto& kept : FindComponents<KeptClear>()) {
        if (const auto box = ScreenBoxOf(*kept->object)) found.push_back(*box);
    }
    return found;
}

void ClearOfControls::OnLateFrame() {
    const Ref<UiRect> rect = object->Get<UiRect>();
    if (!rect || !object->Parent()) return;
    // Put somewhere new: start from there, at once.
    if (!moved || object->LocalPosition() != *moved) {
        placed = object->LocalPosition();
        lastObstacles.clear();
        wait = 0;
    }
    if (wait-- > 0) return;
    wait = kFramesBetween;
    std::vector<Rect> obstacles = Obstacles();
    if (moved && obstacles == lastObstacles) return;
    lastObstacles = obstacles;

    // Pixels on the screen for a unit of the parent's space, and the rectangle where it was put.
    const Object& parent = *object->Parent();
    const Vec2 origin = rect->WorldToScreen(parent.ToWorld(kZero));
    const float perUnit = glm::length(rect->WorldToScreen(parent.ToWorld(Vec3(1, 0, 0))) - origin);
    if (perUnit <= 0) return;
    const Vec2 back = (Vec2(*placed) - Vec2(object->LocalPosition())) * perUnit;
    const Rect home = Moved(rect->ScreenRect(), back);
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};

    Vec2 chosen(0);
    for (const Vec2& offset : Offsets()) {
        const Rect at = Moved(home, offset);
        if (at.x < screen.x || at.y < screen.y || at.Max().x > screen.Max().x || at.Max().y > screen.Max().y) continue;
        if (std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return obstacle.Overlaps(at); })) {
            chosen = offset;
            break;
        }
    }
    moved = *placed + Vec3(chosen / perUnit, 0);
    object->SetLocalPosition(*moved);
}

REGISTER_COMPONENT(KeptClear);
REGISTER_COMPONENT(ClearOfControls);

} // namespace dawdle
