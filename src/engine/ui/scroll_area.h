#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace dawdle {

/// What happens at the ends of the content.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };

/// Moves its content under a finger or the mouse wheel. Put a UiMask beside it to hide what sticks out.
class ScrollArea : public Component, public DragHandler, public WheelHandler {
public:
    Ref<UiRect> content;
    Ref<UiRect> viewport; ///< the object's own rectangle when unset
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    float deceleration = 0.135f; ///< share of the speed left after a second
    float wheelStep = 220;       ///< canvas units per notch
    Vec2 velocity{0};            ///< canvas units per second
    Event<Vec2> onScrolled;      ///< the content moved, for whatever reason; gives NormalizedPosition

    /// 0 with the content's left or bottom end in view, 1 with its right or top end.
    Vec2 NormalizedPosition() const;
    /// Along the axes that scroll.
    void SetNormalizedPosition(Vec2 position);
    void StopMovement();
    bool Dragging() const { return dragPointer.has_value(); }

    /// How much of the content is in view, 0..1 on each axis.
    Vec2 ShareInView() const;

    bool CatchesPress() const override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// The anchored positions between which the content covers the view.
    struct Range {
        Vec2 min;
        Vec2 max;
        Vec2 Clamp(Vec2 position) const { return glm::clamp(position, min, max); }
    };

    UiRect& View() const;
    Range Limits() const;
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    void MoveContent(Vec2 position);
    void Coast(float seconds);

    std::optional<int> dragPointer;
    Vec2 dragStart{0}; ///< the finger, in the view's space
    Vec2 contentStart{0};
    Vec2 wheelLeft{0}; ///< of the wheel's glide
    std::optional<Vec2> lastPosition;
};

/// The track of a scroll area's handle, which shows how much is in view and where, and can be dragged.
class Scrollbar : public Component, public PressHandler, public DragHandler {
public:
    Ref<ScrollArea> area;
    Ref<UiRect> handle;    ///< a child; hidden while everything is in view
    float minLength = 120; ///< of the handle

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHold(const PointerEvent& event) override;
    void OnLateFrame() override;

private:
    int Axis() const { return area->vertical ? 1 : 0; }
    /// The handle's length, and a screen point's place, as shares of the track.
    float HandleShare() const;
    float ShareAt(Vec2 screenPoint) const;

    float grip = 0; ///< from the handle's low end to the finger
};

} // namespace dawdle
