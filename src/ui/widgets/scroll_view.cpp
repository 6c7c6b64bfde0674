/*
 * Turns pointer input over the view's collider into movement of the item root, then settles the
 * root on one item. OnFrame leads a press, the holding and the release to Press, Drag and Release,
 * which share the start positions and the current and target index. Settling goes through
 * SetScrollIndex, whether at the start, when a long drag passes an item, or at the release.
 */
#include "ui/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider3d.h"
#include "engine/tween/tween.h"
#include "engine/ui/picking.h"

namespace dawdle {
namespace {

/// The least cosine between a drag and the axis.
constexpr float kAlongAxis = 0.5f;
/// How much of a drag the wrong way the items follow.
constexpr float kResistance = 0.5f;

} // namespace

void ScrollView::OnCreate() {
    if (itemRoot->Parent() != object) Log::DeveloperWarning("Item Root's Parent must be ScrollView!!!");
    // SetScrollIndex uses a difference of world positions as a local one, which does not hold
    // under a scaled root. A wrong set-up is reported but not stopped.
    if (itemRoot->LocalScale() != kOne) Log::DeveloperWarning("Item Root's LocalScale must be Vector3.one!!!");
    for (const Ref<Object>& item : items) {
        if (item->Parent() != itemRoot) Log::DeveloperWarning("Scroll Items Root's Parent must be ItemRoot!!!");
    }
    if (!viewCamera) viewCamera = Camera::Main();
    // The place of the root before any scrolling; SetScrollIndex measures each rest position from
    // it.
    initPosition = itemRoot->LocalPosition();
}

void ScrollView::OnFrame() {
    const Ref<Collider3D> collider = object->Get<Collider3D>();
    if (Time::Delta() == 0 || !viewCamera || !viewCamera->ActiveAndEnabled()) return;
    if (!collider || !collider->Enabled()) return;
    if (Input::PointerPressed() && !std::exchange(buttonDown, true)) Press();
    if (Input::PointerHeld() && buttonDown && pressHit) Drag();
    if (Input::PointerReleased() && std::exchange(buttonDown, false)) Release();
}

Vec3 ScrollView::Pointer() const {
    return viewCamera->ScreenToWorld(Input::PointerPosition());
}

bool ScrollView::PointerIsOver() const {
    return PickCollider(*viewCamera, Input::PointerPosition()).object == object;
}

void ScrollView::Press() {
    pressHit = PointerIsOver();
    if (!pressHit) return;
    // A settling move still under way would go on shifting the root, and rootPosition would be
    // taken halfway.
    Tween::CompleteOf(itemRoot);
    marginLock = true;
    downPosition = Pointer();
    rootPosition = itemRoot->LocalPosition();
    Notify(messageScrollBegin, onScrollBegin);
}

// Needs at least two items. Items follow the finger, so the neighbour on the side away from the
// drag comes in: with items at x 0, 3 and 6 and the middle one current, a drag to the left scores
// -1 for the last and 1 for the first, and picks the last.
int ScrollView::NeighbourFor(Vec3 direction) const {
    if (currentIndex == 0) return 1;
    if (currentIndex == Count() - 1) return Count() - 2;
    const auto agreement = [&](int index) {
        return Dot(Normalized(PlaceOf(index) - PlaceOf(currentIndex)), direction);
    };
    return agreement(currentIndex + 1) > agreement(currentIndex - 1) ? currentIndex - 1 : currentIndex + 1;
}

void ScrollView::Drag() {
    // Off the view the root stays put; back on it, the drag is still measured from the same
    // downPosition.
    if (!PointerIsOver()) return;
    currentPosition = Pointer();
    const Vec3 drag(Vec2(currentPosition - downPosition) * scrollSensitivity, 0);
    const float length = Length(drag);
    if (length == 0) return;
    // The margin counts once per press: after it is passed, a drag that shrinks again still moves
    // the items.
    if (length > margin && std::exchange(marginLock, false)) Notify(messageScroll, onScroll);
    if (marginLock || items.empty()) return;

    // The list may have become shorter since the index was set.
    currentIndex = std::min(Count() - 1, currentIndex);
    targetIndex = Count() > 1 ? NeighbourFor(drag / length) : currentIndex;
    Vec3 axis(defaultDirection, 0);
    // A single item has no neighbour, so its axis is turned against the drag. The share below is
    // then negative, and the item follows with resistance.
    if (Dot(axis, drag) > 0) axis = -axis;
    // Points the way the root must move to bring the target in. From x 3 to a target at 6 it is
    // (-3, 0), so a drag of -2 has share 1 and moves the root by -2.
    if (targetIndex != currentIndex) axis = PlaceOf(currentIndex) - PlaceOf(targetIndex);
    float share = Dot(Normalized(axis), drag / length);
    // A cosine of 0.5 is 60 degrees: a drag further off the axis leaves the root where it is.
    if (std::abs(share) < kAlongAxis) return;
    if (share < 0) share *= kResistance;
    itemRoot->SetLocalPosition(rootPosition + Normalized(axis) * share * length);
    // Past a whole spacing the target becomes current and the drag starts afresh from here, so one
    // long drag can cross several items.
    if (share < 0 || length <= Length(axis)) return;
    SetScrollIndex(targetIndex, 0);
    downPosition = currentPosition;
    rootPosition = itemRoot->LocalPosition();
}

void ScrollView::Release() {
    if (items.empty()) return;
    currentIndex = std::min(Count() - 1, currentIndex);
    targetIndex = std::min(Count() - 1, targetIndex);
    const Vec3 spacing = PlaceOf(currentIndex) - PlaceOf(targetIndex);
    const Vec3 drag = (currentPosition - downPosition) * scrollSensitivity;
    // With a spacing of 3 and a rate of 0.25, a drag must exceed 0.75 towards the target. When
    // both indices are equal the spacing is zero, and the item goes back.
    const bool farEnough = Dot(drag, spacing) > 0 && Length(drag) > Length(spacing) * bounceBackRate;
    const int index = farEnough ? targetIndex : currentIndex;
    const float way = Length(itemRoot->LocalPosition() - initPosition + PlaceOf(index));
    // The time grows with the root of the distance: at speed 1, a way of 4 takes 2 seconds and a
    // way of 1 takes 1.
    SetScrollIndex(index, bounceBackSpeed > 0 ? std::sqrt(way) / bounceBackSpeed : 0);
}

void ScrollView::SetScrollIndex(int index, float time) {
    Tween::CompleteOf(itemRoot);
    // The lower bound is applied last, so an empty list gives 0 and not -1.
    index = std::max(0, std::min(Count() - 1, index));
    if (index != currentIndex) Notify(messageScroll, onScroll);
    currentIndex = targetIndex = index;
    if (items.empty()) return;

    // Root minus item is the same wherever the root has been dragged. With initPosition at zero,
    // an item at local x 6 gives a rest x of -6.
    Vec3 rest = itemRoot->Position() - items[index]->Position() + initPosition;
    if (haveExpendSlot) rest.y -= 2;
    // With initPosition at zero, a column at x 0 is raised by 1 from its second item on, while a
    // row running to the right has a negative x there and is not.
    if ((rest.y > 10 || index > 0) && rest.x >= 0) rest.y += 1;
    if (time > 0) {
        Tween::LocalMove(itemRoot, rest, time).Easing(Ease::InOutCubic).OnComplete(this, [this] { ScrollEnd(); });
    } else {
        itemRoot->SetLocalPosition(rest);
        ScrollEnd();
    }
}

void ScrollView::Notify(const std::string& message, const Event<Ref<ScrollView>>& callback) {
    if (targetObject && !message.empty()) targetObject->Send(message, object);
    callback.Raise(this);
}

REGISTER_COMPONENT(ScrollView, viewCamera, haveExpendSlot, itemRoot, items, margin, scrollSensitivity, bounceBackSpeed,
                   bounceBackRate, defaultDirection, targetObject, messageScrollBegin, messageScroll, messageScrollEnd,
                   currentIndex, GetScrollIndex);

} // namespace dawdle
