/*
 * Turns drags, the wheel and set values into one distance, `scrolled`, and moves the content by
 * it. Drag events move the content at once; OnFrame then measures the speed of a held finger, or
 * lets Coast glide and spring back, and updates the scrollbar last. Movement goes through MoveTo,
 * which raises onScroll. Speed is the change since `lastScrolled`, so SetValue updates that too,
 * or a jump would count as a throw.
 */
#include "engine/sprites/sprite_scroll_area.h"

#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace dawdle {
namespace {

constexpr float kDeceleration = 0.1f; ///< share of the speed left after a second
constexpr float kSpringRate = 12;     ///< per second, back from beyond an end
constexpr float kPullShare = 0.35f;   ///< how much of a pull beyond an end the content follows
// In visible lengths per second, so that the feel does not depend on the units.
constexpr float kRestSpeed = 0.01f;
constexpr float kFlyingSpeed = 0.25f;
constexpr float kWheelSpeed = 0.35f;

} // namespace

void SpriteScrollbar::SetPosition(float position) {
    rawPosition = position;
    // Local y falls as the position grows: a bar of 10 with a thumb of 4 puts position 0.5 at -3.
    // A thumb longer than the bar stays at 0.
    if (thumb) thumb->SetLocalY(-Clamp01(position) * std::max(0.f, barLength - thumbLength));
}

void SpriteScrollbar::InitScrollBar(float visibleAreaLength, float contentLength) {
    UpdateScrollBar(visibleAreaLength, contentLength);
}

void SpriteScrollbar::UpdateScrollBar(float visibleAreaLength, float contentLength) {
    barLength = visibleAreaLength;
    // The thumb takes the share of the bar that is visible of the content: 10 visible of 40 gives
    // 10 / 40 * 10 = 2.5.
    thumbLength = contentLength != 0 ? visibleAreaLength / contentLength * visibleAreaLength : 0;
}

void SpriteScrollArea::SetValue(float value) {
    speed = 0;
    MoveTo(Clamp01(value) * Range());
    lastScrolled = scrolled;
}

Vec2 SpriteScrollArea::Axis() const {
    // The content moves against the way it runs: content that runs on downwards has to rise to
    // show its end.
    return way == ScrollWay::Down ? kUp : way == ScrollWay::Up ? kDown : kLeft;
}

float SpriteScrollArea::AlongAxis(Vec2 screenPoint) const {
    const Camera* camera = Camera::Showing(*object);
    return camera ? Dot(Vec2(object->ToLocal(camera->ScreenToWorld(screenPoint))), Axis()) : 0;
}

void SpriteScrollArea::MoveTo(float distance) {
    // An unchanged distance raises no event, so a resting area stays silent although Coast calls
    // this every frame.
    if (distance == scrolled) return;
    scrolled = distance;
    if (content) content->SetLocalXY(Axis() * scrolled);
    onScroll.Raise();
}

bool SpriteScrollArea::CatchesPress() const {
    return std::abs(speed) > kFlyingSpeed * visibleLength;
}

void SpriteScrollArea::OnPotentialDrag(const PointerEvent& event) {
    // The first finger owns the area until it lifts or the area is disabled; others are ignored.
    if (finger) return;
    finger = event.pointerId;
    speed = 0;
    onDown.Raise();
}

void SpriteScrollArea::OnBeginDrag(const PointerEvent& event) {
    if (finger != event.pointerId) return;
    dragging = true;
    const float inside = Clamp(scrolled, 0, Range());
    // Undoes the softening in OnDrag, so that content caught beyond an end does not jump. With a
    // range of 10 and `scrolled` at 13.5, this counts 10 + 3.5 / 0.35 = 20, which OnDrag turns
    // back into 10 + 10 * 0.35 = 13.5.
    grip = inside + (scrolled - inside) / kPullShare - AlongAxis(event.position);
}

void SpriteScrollArea::OnDrag(const PointerEvent& event) {
    if (finger != event.pointerId) return;
    const float pulled = grip + AlongAxis(event.position);
    const float inside = Clamp(pulled, 0, Range());
    MoveTo(inside + (pulled - inside) * kPullShare);
}

void SpriteScrollArea::OnWheel(const PointerEvent& event) {
    if (!inertia || finger) return;
    // The wheel adds speed rather than distance, and Coast does the moving.
    speed += (way == ScrollWay::Up ? 1.f : -1.f) * event.wheel.y * kWheelSpeed * visibleLength;
}

void SpriteScrollArea::OnStart() {
    if (!scrollbar) return;
    // Noted here so that the first UpdateScrollbar does not report the same lengths again.
    barLengths = {visibleLength, contentLength};
    scrollbar->InitScrollBar(visibleLength, contentLength);
}

void SpriteScrollArea::OnFrame() {
    const float seconds = Time::RealDelta();
    if (finger) {
        const std::optional<Touch> touch = Input::FindTouch(*finger);
        if (touch && !touch->Lifted()) {
            // Blends in 40% of this frame's speed, so one uneven frame does not decide the throw:
            // from rest, a steady 10 reads as 4, then 6.4.
            if (inertia) speed = Lerp(speed, (scrolled - lastScrolled) / seconds, 0.4f);
        } else {
            finger.reset();
            dragging = false;
            onRelease.Raise();
        }
    }
    // Tested again because the block above may have just let go; gliding then starts in the frame
    // of the lift.
    if (!finger) Coast(seconds);
    lastScrolled = scrolled;
    UpdateScrollbar();
}

void SpriteScrollArea::Coast(float seconds) {
    const float rest = kRestSpeed * visibleLength;
    const float inside = Clamp(scrolled, 0, Range());
    if (inside != scrolled) {
        speed = 0;
        // Easing covers only a share of the gap each time, so a small enough step ends it exactly
        // on the limit.
        const bool home = std::abs(inside - scrolled) < rest * seconds;
        return MoveTo(home ? inside : Lerp(scrolled, inside, kSpringRate * seconds));
    }
    // A power of the time makes the slowing independent of the frame rate: two half steps multiply
    // to one whole step.
    speed *= std::pow(kDeceleration, seconds);
    if (std::abs(speed) < rest) speed = 0;
    MoveTo(scrolled + speed * seconds);
}

void SpriteScrollArea::UpdateScrollbar() {
    if (!scrollbar) return;
    const Vec2 lengths(visibleLength, contentLength);
    if (std::exchange(barLengths, lengths) != lengths) scrollbar->UpdateScrollBar(visibleLength, contentLength);
    // Content that runs upwards starts with the thumb at the bottom of the bar.
    scrollbar->SetPosition(way == ScrollWay::Up ? 1 - RawValue() : RawValue());
    const bool moving = dragging || speed != 0;
    // The animations are called only when moving starts or stops, not every frame.
    if (std::exchange(barShown, moving) == moving) return;
    moving ? scrollbar->AnimateShow() : scrollbar->AnimateHide();
}

void SpriteScrollArea::OnDisable() {
    finger.reset();
    dragging = false;
    speed = 0;
}

REGISTER_COMPONENT(SpriteScrollbar, barLength, thumbLength, thumb);
REGISTER_COMPONENT(SpriteScrollArea, content, way, visibleLength, contentLength, inertia, scrollbar, onScroll, onDown,
                   onRelease, Value, SetValue, Scrolled);

} // namespace dawdle
