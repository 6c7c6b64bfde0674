#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace dawdle {

/// Moves a thumb down a bar as a sprite scroll area scrolls. The area calls the virtual methods.
class SpriteScrollbar : public Component {
public:
    float barLength = 1;
    float thumbLength = 0;
    Ref<Object> thumb;     ///< its origin is its upper end
    float rawPosition = 0; ///< 0 to 1, and beyond while the content is pulled past an end

    void SetPosition(float position);
    virtual void InitScrollBar(float visibleAreaLength, float contentLength);
    virtual void UpdateScrollBar(float visibleAreaLength, float contentLength);
    virtual void AnimateShow() {}
    virtual void AnimateHide() {}
};

/// The way in which a scroll area's content runs on from its start.
enum class ScrollWay { Down, Up, Right };

/// Scrolls sprites under a finger or the wheel. Give its object a collider, behind those of the content.
class SpriteScrollArea : public Component, public DragHandler, public WheelHandler {
public:
    Ref<Object> content; ///< at the local origin while the value is 0
    ScrollWay way = ScrollWay::Down;
    float visibleLength = 1;
    float contentLength = 1;
    bool inertia = true;
    Ref<SpriteScrollbar> scrollbar;
    Event<> onScroll;  ///< the value changed, for whatever reason
    Event<> onDown;    ///< a finger landed on the area or on something in it
    Event<> onRelease; ///< and lifted

    /// 0 with the start of the content in view, 1 with its end.
    float Value() const { return Clamp01(RawValue()); }
    /// Clamps, and ends any gliding.
    void SetValue(float value);
    /// How far the content has moved, in its own units.
    float Scrolled() const { return scrolled; }

    bool CatchesPress() const override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    float Range() const { return std::max(0.f, contentLength - visibleLength); }
    float RawValue() const { return Range() > 0 ? scrolled / Range() : 0; }
    /// The direction in which the content moves as the value grows.
    Vec2 Axis() const;
    float AlongAxis(Vec2 screenPoint) const;
    void MoveTo(float distance);
    void Coast(float seconds);
    void UpdateScrollbar();

    float scrolled = 0;
    float speed = 0; ///< units per second
    std::optional<int> finger;
    bool dragging = false;
    float grip = 0;         ///< `scrolled` less the finger's place along the axis
    float lastScrolled = 0; ///< a frame ago
    Vec2 barLengths{0};     ///< what the scrollbar was last told
    bool barShown = false;
};

} // namespace dawdle
