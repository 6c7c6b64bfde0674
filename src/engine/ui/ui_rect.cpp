/*
 * Derives rectangles from sizes, pivots and anchors, the latter as shares of the nearest rectangle
 * above, and moves objects when their anchors move. Sizes are worked out on demand up the chain of
 * parents, but positions are stored: anchorOrigin remembers which part of the local position came
 * from the anchor. After a parent's size changes, a child's position is therefore out of date
 * until FollowAnchor runs, through LayOut or the pass over all active rectangles.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/registry.h"
#include "engine/ui/canvas.h"

namespace dawdle {
namespace {

/// Left, bottom, right and top for each UiAnchor.
constexpr Vec4 kAnchorShares[] = {
    {0.5f, 0.5f, 0.5f, 0.5f},
    {0.5f, 1, 0.5f, 1},
    {0.5f, 0, 0.5f, 0},
    {0, 0.5f, 0, 0.5f},
    {1, 0.5f, 1, 0.5f},
    {0, 1, 0, 1},
    {1, 1, 1, 1},
    {0, 0, 0, 0},
    {1, 0, 1, 0},
    {0, 0, 1, 1},
    {0, 0.5f, 1, 0.5f},
    {0.5f, 0, 0.5f, 1},
    {0, 1, 1, 1},
    {0, 0, 1, 0},
    {0, 0, 0, 1},
    {1, 0, 1, 1},
};

// Holds a rectangle at most once, which `listed` keeps track of. Disabled and destroyed ones stay
// until the next FollowAllAnchors.
std::vector<Ref<UiRect>> activeRects;

// The table is indexed by the enum's number, so both must keep the same order.
Vec4 SharesOf(const UiRect& rect) {
    return rect.anchors.value_or(kAnchorShares[static_cast<size_t>(rect.anchor)]);
}

} // namespace

Rect UiRect::LocalRect() const {
    const Vec2 real = Size();
    return {-pivot.x * real.x, -pivot.y * real.y, real.x, real.y};
}

Vec2 UiRect::StretchedSize() const {
    const Vec2 span = AnchorMax() - AnchorMin();
    const UiRect* parent = span == Vec2(0) ? nullptr : ParentRect();
    return parent ? span * parent->Size() : Vec2(0);
}

Vec2 UiRect::Size() const {
    return size + StretchedSize();
}

void UiRect::SetSize(Vec2 realSize) {
    // Stretched across a parent 400 wide, a real width of 300 is stored as -100.
    size = realSize - StretchedSize();
}

Vec2 UiRect::AnchoredPosition() const {
    return Vec2(object->LocalPosition()) - anchorOrigin;
}

void UiRect::SetAnchoredPosition(Vec2 offset) {
    anchorOrigin = AnchorPoint();
    if (Vec2(object->LocalPosition()) != anchorOrigin + offset) object->SetLocalXY(anchorOrigin + offset);
}

Vec2 UiRect::AnchorMin() const {
    return SharesOf(*this);
}

Vec2 UiRect::AnchorMax() const {
    const Vec4 shares = SharesOf(*this);
    return {shares.z, shares.w};
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    const Vec4 shares(min, max);
    if (anchors == shares) return;
    anchors = shares;
    LayOut();
}

void UiRect::SetAnchorsAlong(int axis, float min, float max) {
    Vec2 low = AnchorMin(), high = AnchorMax();
    low[axis] = min;
    high[axis] = max;
    SetAnchors(low, high);
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Rect rect = LocalRect();
    const Vec2 min = rect.Min(), max = rect.Max();
    return {object->ToWorld({min, 0}), object->ToWorld({min.x, max.y, 0}), object->ToWorld({max, 0}),
            object->ToWorld({max.x, min.y, 0})};
}

Rect UiRect::ScreenRect() const {
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Vec3& corner : WorldCorners()) {
        const Vec2 point = WorldToScreen(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

std::optional<Vec2> UiRect::RayToLocal(const Ray& ray) const {
    // Solved from the x and y axes alone, so that a z scale of 0 does no harm.
    const Mat4& matrix = object->WorldMatrix();
    const Vec3 xAxis = matrix[0], yAxis = matrix[1], offset = ray.origin - Vec3(matrix[3]);
    const Vec3 normal = Cross(xAxis, yAxis);
    const float facing = Dot(normal, ray.direction);
    // The ray meets the plane at -Dot(normal, offset) / facing times its direction, so a positive
    // quotient means behind its origin. Facing is 0 when the ray runs parallel to the plane, or
    // when an x or y scale of 0 leaves no normal.
    if (facing == 0 || Dot(normal, offset) / facing > 0) return std::nullopt;
    // Cramer's rule on the unnormalized axes, which gives the result in local units whatever the
    // object's scale.
    return Vec2(Dot(Cross(offset, yAxis), ray.direction), Dot(Cross(xAxis, offset), ray.direction)) / facing;
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint) const {
    const Canvas* canvas = RootCanvas();
    return canvas ? RayToLocal(canvas->ScreenRay(screenPoint)) : std::nullopt;
}

std::optional<Vec3> UiRect::ScreenToWorld(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local ? std::optional(object->ToWorld({*local, 0})) : std::nullopt;
}

Vec2 UiRect::WorldToScreen(Vec3 worldPoint) const {
    const Canvas* canvas = RootCanvas();
    const Camera* camera = canvas ? canvas->ViewCamera() : nullptr;
    return camera ? camera->WorldToScreen(worldPoint) : worldPoint;
}

bool UiRect::Contains(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}

Canvas* UiRect::RootCanvas() const {
    const Ref<Canvas> nearest = object->GetInParents<Canvas>();
    return nearest ? const_cast<Canvas*>(&nearest->Root()) : nullptr;
}

void UiRect::LayOut() {
    for (const Ref<UiRect>& rect : object->GetAllInChildren<UiRect>(Inactive::Include)) {
        rect->parentRect = nullptr;
        rect->FollowAnchor();
    }
}

void UiRect::FollowAnchor() {
    if (!placedIn && ParentRect()) placedIn = object->Parent();
    // AnchoredPosition is evaluated with the old anchorOrigin, before SetAnchoredPosition replaces
    // it. An object at 120 with its origin at 100 thus lands at 170 when the anchor moves to 150.
    if (AnchorPoint() != anchorOrigin) SetAnchoredPosition(AnchoredPosition());
}

void UiRect::FollowAllAnchors() {
    // The test also updates `listed`, so that a rectangle dropped here is added again by its next
    // OnEnable.
    std::erase_if(activeRects,
                  [](const Ref<UiRect>& rect) { return !rect || !(rect->listed = rect->ActiveAndEnabled()); });
    // The order is free: an anchor point depends on the parent's size and pivot, not on its
    // position.
    for (const Ref<UiRect>& rect : activeRects) rect->FollowAnchor();
}

void UiRect::OnCreate() {
    parentRect = nullptr;
    // The whole branch at once, so that components higher up find their children in place.
    if (!placedIn) LayOut();
}

void UiRect::OnEnable() {
    if (!std::exchange(listed, true)) activeRects.emplace_back(this);
    FollowAnchor();
}

void UiRect::OnParentChanged() {
    parentRect = nullptr;
    // On a first placement placedIn is still null, and FollowAnchor adds the anchor to the
    // position. Later moves skip that by taking the new anchor as the origin.
    if (placedIn && placedIn != object->Parent()) {
        // It stays where the move has put it, and hangs from the new anchor from now on.
        anchorOrigin = AnchorPoint();
        placedIn = object->Parent();
    }
    FollowAnchor();
}

UiRect* UiRect::ParentRect() const {
    // Looked up once and kept, so a change of parents has to reset it.
    if (!parentRect && object->Parent()) parentRect = object->Parent()->GetInParents<UiRect>();
    return parentRect.get();
}

Vec2 UiRect::AnchorPoint() const {
    const UiRect* parent = ParentRect();
    if (!parent) return Vec2(0);
    // In a parent 400 wide with pivot 0.5, anchors 0 and 1 and an own pivot of 0.25 give (0.25 -
    // 0.5) * 400 = -100.
    return (AnchorMin() + (AnchorMax() - AnchorMin()) * pivot - parent->pivot) * parent->Size();
}

UiRect& RectOf(Object& object) {
    return *object.GetOrAdd<UiRect>();
}

REGISTER_COMPONENT(UiRect, size, anchor, anchors, pivot, touchable, anchorOrigin, Size, AnchoredPosition,
                   SetAnchoredPosition);

} // namespace dawdle
