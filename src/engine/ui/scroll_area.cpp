/*
 * Scrolls by moving the content's anchored position inside the range that Limits works out from
 * the view and the content. During a drag, OnDrag places the content and OnLateFrame measures its
 * speed; at other times Coast plays out the wheel's glide, the fling and the spring back. A
 * Scrollbar keeps no scroll position of its own: it lays out its handle from the area's normalized
 * position and writes that position when pressed or dragged.
 */
#include "engine/ui/scroll_area.h"

#include "engine/core/registry.h"
#include "engine/core/time.h"

namespace dawdle {
namespace {

constexpr float kRubberStiffness = 0.55f;
constexpr float kSpringBackSeconds = 0.1f;
constexpr float kSpeedFollowShare = 0.35f; // how much of the fling comes from the latest frame
constexpr float kRestSpeed = 4;            // canvas units per second
constexpr float kFlyingSpeed = 600;
constexpr float kWheelShare = 0.25f; // of the glide that is left, each frame

/// How far the content follows a finger that is `beyond` the end.
Vec2 Rubber(Vec2 beyond, Vec2 viewSize) {
    // Resistance grows with the pull: 100 beyond the end of a view of 400 gives 55 / 1.1375, about
    // 48, and the result never reaches the view's size.
    return beyond * kRubberStiffness / (glm::abs(beyond) * kRubberStiffness / glm::max(viewSize, 1.f) + 1.f);
}

} // namespace

UiRect& ScrollArea::View() const {
    return viewport ? *viewport : RectOf(*object);
}

// Gives the anchored positions between which the content covers the view; `content` must be set.
// With a view from 0 to 100, content from 0 to 300, a scale of 1 and an origin of 0, `min` is 100
// - 300 = -200 and `max` is 0.
ScrollArea::Range ScrollArea::Limits() const {
    const Rect view = View().LocalRect(), own = content->LocalRect();
    // Both in the space in which the content moves.
    const Ref<Object> space = content->object->Parent();
    const auto fromView = [&](Vec2 point) -> Vec2 {
        return space == View().object ? point : Vec2(space->ToLocal(View().object->ToWorld({point, 0})));
    };
    const Vec2 scale = content->object->LocalScale();
    Range range{fromView(view.Max()) - own.Max() * scale - content->anchorOrigin,
                fromView(view.Min()) - own.Min() * scale - content->anchorOrigin};
    for (const int axis : {0, 1}) {
        // Content that is smaller than the view rests at the side of its pivot.
        if (range.min[axis] <= range.max[axis]) continue;
        // With `min` 80, `max` 20 and a pivot of 0.5, both become 50, which leaves that axis no
        // room to scroll.
        range.min[axis] = range.max[axis] = Lerp(range.max[axis], range.min[axis], content->pivot[axis]);
    }
    return range;
}

Vec2 ScrollArea::NormalizedPosition() const {
    if (!content) return Vec2(0);
    const Range range = Limits();
    const Vec2 span = range.max - range.min, travelled = range.max - content->AnchoredPosition();
    // Runs from 0 at `max` to 1 at `min`: in a range from -200 to 0, position -50 gives 50 / 200 =
    // 0.25. An axis with no room reports 0 across and 1 upwards.
    return {span.x > 0 ? travelled.x / span.x : 0, span.y > 0 ? travelled.y / span.y : 1};
}

void ScrollArea::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    // Otherwise a fling or glide still under way would carry the content off from the new place.
    StopMovement();
    const Range range = Limits();
    MoveContent(range.max + (range.min - range.max) * position);
}

Vec2 ScrollArea::ShareInView() const {
    if (!content) return Vec2(1);
    const Range range = Limits();
    const Vec2 view = glm::max(View().Size(), 1.f);
    // A view of 100 with 200 left to scroll shows a third of the content; with nothing to scroll
    // the share is 1.
    return view / (view + range.max - range.min);
}

void ScrollArea::StopMovement() {
    velocity = wheelLeft = Vec2(0);
}

void ScrollArea::MoveContent(Vec2 position) {
    const Vec2 now = content->AnchoredPosition();
    // An axis that is switched off keeps its present coordinate, whatever the caller asks for.
    content->SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

bool ScrollArea::CatchesPress() const {
    // The stroke asks this before it sends OnPotentialDrag, which sets the velocity to zero.
    return Length(velocity) > kFlyingSpeed;
}

void ScrollArea::OnPotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
    // Starts from where the finger was before this frame's move, because OnDrag follows at once
    // with the present position. The travel before the drag began is not made up.
    const std::optional<Vec2> start = View().ScreenToLocal(event.position - event.delta);
    if (!content || !start) return;
    // A second finger that begins a drag takes over, and OnDrag then ignores the first.
    dragPointer = event.pointerId;
    dragStart = *start;
    contentStart = content->AnchoredPosition();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = View().ScreenToLocal(event.position);
    if (!content || !point || dragPointer != event.pointerId) return;
    // Measured from the start of the drag rather than added up, so the content meets the finger
    // again after being held at an end.
    const Vec2 wanted = contentStart + *point - dragStart;
    const Vec2 inside = movement == ScrollMovement::Unrestricted ? wanted : Limits().Clamp(wanted);
    MoveContent(movement == ScrollMovement::Elastic ? inside + Rubber(wanted - inside, View().Size()) : inside);
}

void ScrollArea::OnEndDrag(const PointerEvent& event) {
    if (dragPointer == event.pointerId) dragPointer.reset();
}

void ScrollArea::OnWheel(const PointerEvent& event) {
    if (Dragging()) return;
    // An area that only scrolls sideways answers the ordinary wheel too.
    const Vec2 notches = vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
    // The wheel replaces a fling, while further notches add to the glide that is left.
    velocity = Vec2(0);
    wheelLeft -= notches * wheelStep * Axes();
}

void ScrollArea::OnCreate() {
    // The gaps between the items scroll as well.
    View().touchable = true;
}

void ScrollArea::OnLateFrame() {
    if (!content) return;
    if (!Dragging()) Coast(Time::RealDelta());
    const Vec2 position = content->AnchoredPosition();
    // On the first frame there is no last position, so the movement counts as zero.
    const Vec2 moved = position - std::exchange(lastPosition, position).value_or(position);
    // Blends in 35% of the latest speed: a steady 1000 gives 350, then 577. A finger that rests
    // before lifting lets the speed die away.
    if (Dragging()) velocity = inertia ? Lerp(velocity, moved / Time::RealDelta(), kSpeedFollowShare) : Vec2(0);
    // Compares positions only, so it reports a drag, a glide and a jump by SetNormalizedPosition
    // alike.
    if (moved != Vec2(0)) onScrolled.Raise(NormalizedPosition());
}

void ScrollArea::Coast(float seconds) {
    const Range range = Limits();
    const bool bounded = movement != ScrollMovement::Unrestricted;
    const Vec2 before = content->AnchoredPosition();
    Vec2 position = before;
    if (wheelLeft != Vec2(0)) {
        // Cuts the glide to the room that is left: at -180 in a range from -200, a remaining -60
        // becomes -20.
        if (bounded) wheelLeft = range.Clamp(position + wheelLeft) - position;
        // A quarter of the rest would never reach the end, so the last stretch under one unit is
        // taken whole.
        const Vec2 step = Length(wheelLeft) < 1 ? wheelLeft : wheelLeft * kWheelShare;
        position += step;
        wheelLeft -= step;
    }
    for (const int axis : {0, 1}) {
        float &at = position[axis], &speed = velocity[axis];
        const float end = range.Clamp(position)[axis];
        if (Axes()[axis] == 0) {
            speed = 0;
        } else if (movement == ScrollMovement::Elastic && at != end) {
            at = SmoothDamp(at, end, speed, kSpringBackSeconds, seconds);
            // The spring only comes ever closer, so within 0.1 it is set on the end and stopped.
            if (std::abs(at - end) < 0.1f) std::tie(at, speed) = std::pair(end, 0.f);
        } else {
            // `deceleration` is the share of speed kept over one second: at 0.1, a speed of 1000
            // falls to 100 in that time at any frame rate.
            speed = inertia && std::abs(speed) > kRestSpeed ? speed * std::pow(deceleration, seconds) : 0;
            at += speed * seconds;
        }
        // Clamped content stops dead at the end, where elastic content may shoot past and be
        // pulled back on later frames.
        if (movement == ScrollMovement::Clamped && at != range.Clamp(position)[axis]) {
            at = range.Clamp(position)[axis];
            speed = 0;
        }
    }
    if (position != before) MoveContent(position);
}

void ScrollArea::OnDisable() {
    dragPointer.reset();
    StopMovement();
}

float Scrollbar::HandleShare() const {
    const float track = std::max(RectOf(*object).Size()[Axis()], 1.f);
    // The handle is at least `minLength` long but that minimum takes no more than half the track:
    // 30 on a track of 200 is 0.15, on a track of 40 it is 0.5.
    return Clamp(area->ShareInView()[Axis()], std::min(minLength / track, 0.5f), 1.f);
}

float Scrollbar::ShareAt(Vec2 screenPoint) const {
    const UiRect& track = RectOf(*object);
    const Rect rect = track.LocalRect();
    // Lies outside 0 to 1 when the finger is beyond the track, so the callers limit it.
    return (track.ScreenToLocal(screenPoint).value_or(Vec2(0)) - rect.Min())[Axis()] / rect.Size()[Axis()];
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    if (!area || !handle) return;
    grip = ShareAt(event.position) - handle->AnchorMin()[Axis()];
    // A press outside the handle takes it by the middle, and the call below moves it there at
    // once. Inside, the handle keeps its place under the finger.
    if (grip < 0 || grip > HandleShare()) grip = HandleShare() / 2;
    OnPointerHold(event);
}

void Scrollbar::OnPointerHold(const PointerEvent& event) {
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (!area || !handle || HandleShare() >= 1) return;
    Vec2 position = area->NormalizedPosition();
    // The handle's low edge travels only over what it leaves free: with a share of 0.3, an edge at
    // 0.35 means position 0.5.
    position[Axis()] = Clamp01((ShareAt(event.position) - grip) / (1 - HandleShare()));
    area->SetNormalizedPosition(position);
}

void Scrollbar::OnLateFrame() {
    if (!area || !handle) return;
    const float length = HandleShare();
    // Elastic content can be pulled past its ends, so the position is clamped to keep the handle
    // on the track.
    const float low = Clamp01(area->NormalizedPosition()[Axis()]) * (1 - length);
    handle->SetAnchorsAlong(Axis(), low, low + length);
    handle->object->SetActive(length < 1);
}

REGISTER_COMPONENT(ScrollArea, content, viewport, horizontal, vertical, movement, inertia, deceleration, wheelStep,
                   velocity, onScrolled, NormalizedPosition, SetNormalizedPosition, StopMovement);
REGISTER_COMPONENT(Scrollbar, area, handle, minLength);

} // namespace dawdle
