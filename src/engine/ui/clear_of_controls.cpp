#include "engine/ui/clear_of_controls.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics3d/collider3d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/sprites/sprite_scroll_area.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picking.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/ui_rect.h"

namespace dawdle {
namespace {

/// Frames between looks at the screen; pixels between the places tried, and how far it may go at most; the largest
/// share of the screen that a control may take and still count, since a pad over the whole play area is no button;
/// a margin round what a finger hits, which takes in the button's rim and shadow.
constexpr int kFramesBetween = 6;
/// The frames that one look takes: the controls, the words, and what is kept clear.
constexpr int kParts = 3;
/// Seconds that the scrolling contents must have kept still before it moves, which lets what slides away while the
/// player scrolls come back first.
constexpr float kSettleSeconds = 1;
constexpr float kStep = 20, kReach = Screen::kMaxHeight, kLargestShare = 0.25f, kRim = 16;

template <typename ToScreen>
void Include(std::optional<Rect>& box, const ToScreen& toScreen, const Bounds& bounds) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 pick(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
        const Vec2 point(toScreen(bounds.Min() + bounds.size * pick));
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
    const auto toScreen = [camera](Vec3 point) { return camera->WorldToScreen(point); };
    std::optional<Rect> box;
    if (const auto hit = object.Get<BoxCollider3D>()) {
        Include(box, toScreen, Bounds{hit->center, hit->size}.Transformed(object.WorldMatrix()));
        return Rect{box->x - kRim, box->y - kRim, box->width + 2 * kRim, box->height + 2 * kRim};
    }
    for (const auto& renderer : object.GetAllInChildren<Renderer>()) {
        if (renderer->Enabled()) Include(box, toScreen, renderer->WorldBounds());
    }
    return box;
}

/// The box on the screen around the words themselves, which may be far smaller than the rectangle they may fill;
/// empty when they show nothing.
std::optional<Rect> ScreenBoxOf(const Text& text) {
    if (text.Shown().empty() || text.color.a <= 0 || !text.IsVisible()) return std::nullopt;
    std::optional<Rect> box;
    if (const auto rect = text.object->Get<UiRect>()) {
        Include(box, [&](Vec3 point) { return rect->WorldToScreen(point); }, text.WorldBounds());
    } else if (const Camera* camera = Camera::Showing(*text.object)) {
        Include(box, [camera](Vec3 point) { return camera->WorldToScreen(point); }, text.WorldBounds());
    }
    // With a margin for the outline and shadow, and so that it does not stand flush against them.
    if (box) return Rect{box->x - kRim, box->y - kRim, box->width + 2 * kRim, box->height + 2 * kRim};
    return box;
}

/// Whether a finger could reach what shows in this box: one under a veil, or under a popup, is out of reach; one
/// that is not taking taps for the moment but shows with its screen on top is not.
bool WithinReach(Object& shown, const Rect& box) {
    const Picked picked = PickAt(box.Center());
    if (!picked.object) return false;
    const Camera* screenOnTop = Camera::Showing(*picked.object);
    return (screenOnTop && screenOnTop == Camera::Showing(shown)) || picked.object->IsInside(&shown) ||
           shown.IsInside(picked.object);
}

/// Whether what shows in this box is in sight: nothing takes taps there on a screen drawn above its own, such as a
/// veil or a bar. Its middle or any of its quarters will do, since a bar may hide only part of it.
bool InSight(Object& shown, const Rect& box) {
    const std::vector<Camera*> cameras = Camera::All();
    const auto order = [&](const Camera* camera) { return std::ranges::find(cameras, camera) - cameras.begin(); };
    const auto seen = [&](Vec2 point) {
        const Picked picked = PickAt(point);
        if (!picked.object || picked.object->IsInside(&shown) || shown.IsInside(picked.object)) return true;
        return order(Camera::Showing(*picked.object)) <= order(Camera::Showing(shown));
    };
    if (seen(box.Center())) return true;
    const Vec2 quarter = box.Size() / 4.f;
    return std::ranges::any_of(std::array{Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)},
                               [&](Vec2 side) { return seen(box.Center() + side * quarter); });
}

/// Changes whenever a content scrolls.
float ScrollMark() {
    float mark = 0;
    for (const auto& area : FindComponents<SpriteScrollArea>()) mark += area->Scrolled();
    for (const auto& area : FindComponents<ScrollArea>()) mark += glm::dot(area->NormalizedPosition(), Vec2(1, 2));
    return mark;
}

std::vector<Ref<Object>> ScrollingContents() {
    std::vector<Ref<Object>> found;
    for (const auto& area : FindComponents<SpriteScrollArea>()) {
        if (area->content && area->contentLength > area->visibleLength) found.push_back(area->content);
    }
    for (const auto& area : FindComponents<ScrollArea>()) {
        const Vec2 inView = area->ShareInView();
        if (area->content && ((area->vertical && inView.y < 1) || (area->horizontal && inView.x < 1))) {
            found.push_back(area->content->object);
        }
    }
    return found;
}

/// The places to try, nearest first: offsets in pixels. A step sideways counts three times, since what floats is put
/// against a side of the screen and had better slide along it than into the middle.
const std::vector<Vec2>& Offsets() {
    static const std::vector<Vec2> offsets = [] {
        std::vector<Vec2> all;
        const int steps = static_cast<int>(kReach / kStep);
        for (int x = -steps; x <= steps; ++x) {
            for (int y = -steps; y <= steps; ++y) {
                if (x * x + y * y <= steps * steps) all.emplace_back(x * kStep, y * kStep);
            }
        }
        std::ranges::stable_sort(all, {}, [](Vec2 offset) {
            const Vec2 weighed(offset.x * 3, offset.y);
            return glm::dot(weighed, weighed);
        });
        return all;
    }();
    return offsets;
}

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

} // namespace

void ClearOfControls::Find(int part, Obstacles& found) {
    const Vec2 screen = Screen::Size();
    const std::vector<Ref<Object>> scrolling = ScrollingContents();
    const auto scrolls = [&](Object& shown) {
        return std::ranges::any_of(scrolling, [&](const Ref<Object>& content) { return shown.IsInside(content); });
    };
    const auto add = [&](Object& shown, const Rect& box, bool whereRoom = false) {
        (whereRoom || scrolls(shown) ? found.whereRoom : found.always).push_back(box);
    };
    const auto counted = [&](Object& shown, const std::optional<Rect>& box) { return box && !shown.IsInside(object); };
    const auto small = [&](const Rect& box) { return box.width * box.height <= kLargestShare * screen.x * screen.y; };
    // Its own buttons are not to be counted, nor are they to stand in the way of a finger that tries the others.
    if (part < 2) {
        const Ref<CanvasGroup> group = object->GetOrAdd<CanvasGroup>();
        const bool touchable = std::exchange(group->touchable, false);
        if (part == 0) {
            for (const auto& control : FindComponents<UiControl>()) {
                if (!control->Usable()) continue;
                const auto box = ScreenBoxOf(*control->object);
                if (counted(*control->object, box) && small(*box) && WithinReach(*control->object, *box)) {
                    add(*control->object, *box);
                }
            }
        } else {
            // Words are read, not tapped, but a title hidden under it is as bad as a button.
            for (const auto& text : FindComponents<Text>()) {
                const auto box = ScreenBoxOf(*text);
                if (counted(*text->object, box) && small(*box) && InSight(*text->object, *box)) {
                    add(*text->object, *box);
                }
            }
        }
        group->touchable = touchable;
        return;
    }
    for (const auto& kept : FindComponents<KeptClear>()) {
        const auto box = ScreenBoxOf(*kept->object);
        // What stands still matters under a veil too, as the stars won do under the popup that offers the level;
        // what scrolls away under one, such as the map, does not.
        if (counted(*kept->object, box) && (!scrolls(*kept->object) || InSight(*kept->object, *box))) {
            add(*kept->object, *box, kept->whereRoom);
        }
    }
}

void ClearOfControls::OnLateFrame() {
    const Ref<UiRect> rect = object->Get<UiRect>();
    if (!rect || !object->Parent()) return;
    // Put somewhere new: start from there, at once.
    const Vec3 at = object->LocalPosition();
    if (!moved || at != *moved) {
        // A look under way goes on while it stays where it was put.
        if (!placed || at != *placed) {
            part = 0;
            looked = {};
        }
        placed = at;
        lastObstacles = {};
        if (part == 0) wait = 0;
    }
    sinceLook += Time::Delta();
    if (wait-- > 0) return;
    if (part == 0) {
        const float mark = ScrollMark();
        stillFor = mark == scrollMark ? stillFor + sinceLook : 0;
        scrollMark = mark;
        sinceLook = 0;
    }
    // One look at the screen is spread over a frame for each kind of thing it keeps off, so that no one frame bears
    // all of it on a screen of many buttons and words.
    Find(part, looked);
    if (++part < kParts) {
        wait = 0;
        return;
    }
    part = 0;
    wait = kFramesBetween - kParts + 1;
    Obstacles obstacles = std::exchange(looked, {});
    // It keeps its place while a content scrolls and a little after, so that it does not hop along with what
    // slides away meanwhile.
    if (moved && (stillFor < kSettleSeconds || obstacles == lastObstacles)) return;
    lastObstacles = std::move(obstacles);

    // Pixels on the screen for a unit of the parent's space, and the rectangle where it was put.
    const Object& parent = *object->Parent();
    const Vec2 origin = rect->WorldToScreen(parent.ToWorld(kZero));
    const float perUnit = glm::length(rect->WorldToScreen(parent.ToWorld(Vec3(1, 0, 0))) - origin);
    if (perUnit <= 0) return;
    const Vec2 back = (Vec2(*placed) - Vec2(object->LocalPosition())) * perUnit;
    Rect whole = rect->ScreenRect();
    for (const auto& part : object->GetAllInChildren<UiRect>()) {
        const Rect box = part->ScreenRect();
        whole = Rect::FromCorners(glm::min(whole.Min(), box.Min()), glm::max(whole.Max(), box.Max()));
    }
    const Rect home = Moved(whole, back);
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};

    // How well a place keeps clear: 0 of all, 1 of what it always keeps off only, 2 not even that.
    const auto clearOf = [](const std::vector<Rect>& obstacles, const Rect& at) {
        return std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return obstacle.Overlaps(at); });
    };
    const auto grade = [&](Vec2 offset) {
        const Rect at = Moved(home, offset);
        if (at.x < screen.x || at.y < screen.y || at.Max().x > screen.Max().x || at.Max().y > screen.Max().y) return 2;
        return !clearOf(lastObstacles.always, at) ? 2 : !clearOf(lastObstacles.whereRoom, at) ? 1 : 0;
    };
    // The nearest place clear of all; failing that, the nearest clear of what it always keeps off; failing that, home.
    std::optional<Vec2> clearOfAll, clearOfAlways;
    for (const Vec2& offset : Offsets()) {
        const int clear = grade(offset);
        if (clear < 2 && !clearOfAlways) clearOfAlways = offset;
        if (clear == 0) {
            clearOfAll = offset;
            break;
        }
    }
    const Vec2 chosen = clearOfAll.value_or(clearOfAlways.value_or(Vec2(0)));
    // Where it went keeps as clear as the place found, unless that is home: it stays, rather than hop for a few pixels.
    if (moved && chosen != Vec2(0) && grade(-back) <= grade(chosen)) return;
    moved = *placed + Vec3(chosen / perUnit, 0);
    object->SetLocalPosition(*moved);
}

REGISTER_COMPONENT(KeptClear, whereRoom);
REGISTER_COMPONENT(ClearOfControls);

} // namespace dawdle
