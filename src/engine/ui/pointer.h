#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"

namespace dawdle {

/// One finger's dealings with the UI element or collider under it. Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0; ///< the finger id
    Vec2 position{0};
    Vec2 delta{0}; ///< since the last frame
    Vec2 pressPosition{0};
    Vec2 wheel{0};
    Vec3 worldPosition{0}; ///< where it last touched something
    Ref<Object> hovered;   ///< the topmost object under it
    Ref<Object> pressed;   ///< the object whose handlers took the press
    bool dragging = false;
};

// A component takes pointer events by deriving from these. An event goes to the topmost object under the finger (UI
// first, then 2D and 3D colliders) or, if that has no enabled handler of the kind, to its nearest ancestor with one.

/// Hears a press from beginning to end, wherever the finger goes meanwhile.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Every frame between the down and the up.
    virtual void OnPointerHold(const PointerEvent&) {}
    /// Also comes, with no click, when a scroll area above takes the finger over.
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// Hears a press that is released over the same object, unless a descendant heard that press or something else dragged.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// Hears a finger come over the object or a descendant, and leave or lift. The enter comes before the down.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// Every frame from the enter to the exit.
    virtual void OnPointerOver(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// Hears a press turn into a drag, which it does after `kDragThreshold` pixels.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// False leaves drags to the ancestors.
    virtual bool TakesDrags() const { return true; }
    /// True keeps a press from the buttons inside: a tap on a flying list only stops it.
    virtual bool CatchesPress() const { return false; }
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the finger moves.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Hears the mouse wheel turn over the object.
class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent&) = 0;
};

inline constexpr float kDragThreshold = 14;

/// Questions about what lies under the pointer.
namespace Ui {

inline constexpr int kMousePointer = -1;

/// Every touchable UI element under a screen point, topmost first.
std::vector<Object*> HitsAt(Vec2 screenPoint);
/// The topmost of them, or null.
Object* TopHitAt(Vec2 screenPoint);
/// Whether a finger, or with a negative id the pointer, is over a touchable UI element. Colliders do not count.
bool IsPointerOver(int pointerId = kMousePointer);

/// The control that was pressed last; null after a press on anything else.
Object* Selected();
void Select(Object* object);

} // namespace Ui
} // namespace dawdle
