/*
 * Turns leaves with a small state machine: `direction` tells whether a leaf is up, `progress` how
 * far it has come and `target` where it falls. A tap or a flip method sets the leaf falling at
 * once, while a drag holds it until the finger lifts. OnLateFrame moves a falling leaf, changes
 * `currentPage` only when it lands on the far side, and redraws the images from that state.
 */
#include "engine/ui/page_book.h"

#include <cmath>

#include "engine/core/registry.h"
#include "engine/core/time.h"

namespace dawdle {
namespace {

/// A leaf that has come this far falls forward when let go.
constexpr float kHalfway = 0.5f;
/// The shading of a leaf seen edge on.
constexpr float kEdgeShade = 0.72f;
/// How much taller a leaf looks standing up off the book, nearer the eye, than lying flat.
constexpr float kLift = 0.07f;

} // namespace

Asset<Picture> PageBook::Page(int index) const {
    return index >= 0 && index < PageCount() ? bookPages[index] : Asset<Picture>{};
}

void PageBook::FlipForward() {
    if (direction != 0 || !CanFlipForward()) return;
    Begin(1);
    // Begin leaves `target` negative, which means held, so it has to be set afterwards for the
    // leaf to fall by itself.
    target = 1;
}

void PageBook::FlipBack() {
    if (direction != 0 || !CanFlipBack()) return;
    Begin(-1);
    target = 1;
}

void PageBook::Begin(int way) {
    direction = way;
    progress = 0;
    target = -1;
}

// Maps the finger's place to progress across the whole spread. With a box from -100 to 100, a
// forward leaf under x = 50 gives (100 - 50) / 200 = 0.25, and a backward one reaches 0.25 at x =
// -50. If the point can't be mapped, the leaf stays where it is.
float PageBook::Carried(Vec2 screenPoint) const {
    const Ref<UiRect> rect = object->Get<UiRect>();
    const std::optional<Vec2> point = rect ? rect->ScreenToLocal(screenPoint) : std::nullopt;
    if (!point) return progress;
    const Rect box = rect->LocalRect();
    const float spine = box.x + box.width / 2, page = box.width / 2;
    if (page <= 0) return progress;
    // Forward, the leaf's edge comes from the right edge to the left one; back, the other way.
    const float across = direction > 0 ? spine + page - point->x : point->x - (spine - page);
    return Clamp(across / (2 * page), 0.f, 1.f);
}

void PageBook::OnPointerDown(const PointerEvent& event) {
    // A press during a turn is not taken, so `held` stays unset and its hold and release do
    // nothing.
    if (!interactable || direction != 0) return;
    const Ref<UiRect> rect = object->Get<UiRect>();
    const std::optional<Vec2> point = rect ? rect->ScreenToLocal(event.position) : std::nullopt;
    if (!point) return;
    const Rect box = rect->LocalRect();
    pressSide = point->x >= box.x + box.width / 2 ? 1 : -1;
    held = true;
    moved = false;
}

void PageBook::OnPointerHold(const PointerEvent& event) {
    if (!held) return;
    if (!moved && Length(event.position - event.pressPosition) >= kDragThreshold) {
        // Set even when the book is at that end, so that the release of a vain drag does not count
        // as a tap.
        moved = true;
        if (pressSide > 0 ? CanFlipForward() : CanFlipBack()) Begin(pressSide);
    }
    if (moved && direction != 0 && target < 0) progress = Carried(event.position);
}

void PageBook::OnPointerUp(const PointerEvent&) {
    if (!held) return;
    held = false;
    if (!moved) {
        pressSide > 0 ? FlipForward() : FlipBack();
        return;
    }
    if (direction != 0 && target < 0) target = progress >= kHalfway ? 1 : 0;
}

void PageBook::OnLateFrame() {
    if (direction != 0 && target >= 0) {
        // At 0.45 seconds, a frame of 0.045 moves the leaf by 0.1. A duration of zero or less
        // finishes in one frame.
        const float step = flipSeconds > 0 ? Time::RealDelta() / flipSeconds : 1;
        // Stopping exactly at the target is what lets the equality test below succeed.
        progress = target > progress ? std::min(target, progress + step) : std::max(target, progress - step);
        if (progress == target) {
            const bool turned = target >= 1;
            if (turned) currentPage += 2 * direction;
            // The state is reset and shown before `onFlip`, so a listener sees the new spread and
            // may start another flip at once.
            direction = 0;
            progress = 0;
            target = -1;
            Show();
            if (turned) onFlip.Raise();
            return;
        }
    }
    Show();
}

void PageBook::Show() {
    const auto place = [](const Ref<Image>& image, const Asset<Picture>& picture, float width, float shade,
                          float height = 0) {
        if (!image) return;
        image->image = picture;
        // A page beyond either cover has no picture, so its image is switched off.
        image->SetEnabled(picture && width > 0);
        const Vec3 scale = image->object->LocalScale();
        // The flat pages pass no height and keep their own vertical scale; only the leaf is
        // stretched.
        image->object->SetLocalScale({width, height > 0 ? height : scale.y, scale.z});
        image->color = Color{shade, shade, shade, 1};
    };
    const int c = currentPage;
    if (direction == 0) {
        place(leftPage, Page(c - 1), 1, 1);
        place(rightPage, Page(c), 1, 1);
        place(leafFront, {}, 0, 1, 1);
        place(leafBack, {}, 0, 1, 1);
        return;
    }
    // The leaf turns about the spine: seen from the front it narrows as cos, then its other side opens.
    const float turn = std::cos(progress * kPi);
    // At progress 0.25 `turn` is about 0.71, giving a shade of 0.92 and a height of 1.05; at 0.5
    // they are 0.72 and 1.07.
    const float shade = Lerp(kEdgeShade, 1.f, std::abs(turn));
    const float height = 1 + kLift * std::sin(progress * kPi);
    // With `currentPage` 4, the leaf carries 4 and 5 and uncovers 6 while 3 stays on the left. It
    // lands as the spread 5 and 6, so nothing jumps when the page number changes.
    if (direction > 0) {
        place(leftPage, Page(c - 1), 1, 1);
        place(rightPage, Page(c + 2), 1, 1);
        place(leafFront, Page(c), std::max(turn, 0.f), shade, height);
        place(leafBack, Page(c + 1), std::max(-turn, 0.f), shade, height);
    } else {
        // Backwards from 4, the leaf carries 3 and then 2, uncovers 1 and lands as the spread 1
        // and 2.
        place(leftPage, Page(c - 3), 1, 1);
        place(rightPage, Page(c), 1, 1);
        place(leafBack, Page(c - 1), std::max(turn, 0.f), shade, height);
        place(leafFront, Page(c - 2), std::max(-turn, 0.f), shade, height);
    }
}

REGISTER_COMPONENT(PageBook, bookPages, currentPage, flipSeconds, interactable, leftPage, rightPage, leafFront,
                   leafBack, onFlip, FlipForward, FlipBack, IsFlipping, PageCount);

} // namespace dawdle
