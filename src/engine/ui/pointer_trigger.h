#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace dawdle {

/// Offers the pointer events of a UI element or a collider as events that a template can bind.
class PointerTrigger : public Component,
                       public PressHandler,
                       public ClickHandler,
                       public HoverHandler,
                       public DragHandler {
public:
    Event<> onEnter, onExit;
    Event<> onDown, onHold, onUp, onClick;
    Event<> onBeginDrag, onDrag, onEndDrag;
    PointerEvent pointer; ///< of the event being raised

    void OnPointerEnter(const PointerEvent& event) override { Raise(onEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Raise(onExit, event); }
    void OnPointerDown(const PointerEvent& event) override { Raise(onDown, event); }
    void OnPointerHold(const PointerEvent& event) override { Raise(onHold, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(onUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(onClick, event); }
    /// Only while something listens, so that a trigger in a list does not stop it scrolling.
    bool TakesDrags() const override;
    void OnBeginDrag(const PointerEvent& event) override { Raise(onBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Raise(onDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Raise(onEndDrag, event); }

private:
    void Raise(Event<>& listeners, const PointerEvent& event);
};

} // namespace dawdle
