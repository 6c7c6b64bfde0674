/*
 * Turns the touches of each frame into calls on handler components. SendPointerEvents keeps one
 * Stroke per finger id, and the stroke picks the object under the finger, updates the hover and
 * then sends press, drag and click events. NearestWith climbs to the object that should hear an
 * event, and Send calls the enabled handlers of that kind on it. A press also sets `selected`,
 * which controls read through Ui::Selected.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/loop.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/picking.h"

namespace dawdle {
namespace {

Ref<Object> selected;

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<Object>& object) {
    // The result is a separate list, so handlers may add or remove components while an event is
    // being sent.
    std::vector<Ref<Component>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->ComponentsView()) {
        const auto* handler = dynamic_cast<Handler*>(component.get());
        if (!handler || !component->ActiveAndEnabled()) continue;
        if constexpr (std::same_as<Handler, DragHandler>) {
            // A handler that declines drags counts as absent, which lets NearestWith climb on to a
            // list further up.
            if (!handler->TakesDrags()) continue;
        }
        handlers.emplace_back(component.get());
    }
    return handlers;
}

/// The nearest object, from `object` upwards, that has a handler of one of the kinds.
template <class... Handlers>
Ref<Object> NearestWith(Ref<Object> object) {
    while (object && (HandlersOn<Handlers>(object).empty() && ...)) object = object->Parent();
    // Empty if neither the object nor an ancestor has such a handler.
    return object;
}

template <class Handler>
void Send(const Ref<Object>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Component>& component : HandlersOn<Handler>(object)) {
        // An earlier handler in the list may have destroyed or disabled this one.
        if (!component || !component->ActiveAndEnabled()) continue;
        Guarded(component.get(), [&] { (dynamic_cast<Handler&>(*component).*method)(event); });
    }
}

/// Follows one finger from landing to lifting, and tells the objects it meets.
class Stroke {
public:
    void Advance(const Touch& touch) {
        const Picked picked = PickAt(touch.position);
        event.pointerId = touch.fingerId;
        event.position = touch.position;
        event.delta = touch.delta;
        event.hovered = picked.object;
        // Over empty space the last touched position is kept.
        if (picked.object) event.worldPosition = picked.worldPosition;
        // Comes before the phases, so that an object hears the enter before the down.
        Hover(picked.object);

        if (touch.phase == TouchPhase::Began) {
            Press();
        } else if (!touch.Lifted()) {
            if (touch.phase == TouchPhase::Moved) Move();
            // Sent after Move, because a drag that begins there may take the press away and leave
            // `pressed` empty.
            Send(event.pressed, &PressHandler::OnPointerHold, event);
        } else {
            return End(touch.phase == TouchPhase::Ended);
        }
        for (const Ref<Object>& object : entered) Send(object, &HoverHandler::OnPointerOver, event);
    }

    void End(bool mayClick) {
        // Decided before any handler runs, since OnPointerUp may change what is there. Pressing a
        // button's label and lifting over its icon still clicks, as both lead up to the button.
        const bool clicks = mayClick && clickable && ClickableAt(event.hovered) == clickable;
        Send(event.pressed, &PressHandler::OnPointerUp, event);
        if (clicks) Send(clickable, &ClickHandler::OnPointerClick, event);
        if (event.dragging) Send(draggable, &DragHandler::OnEndDrag, event);
        Hover(nullptr);
    }

private:
    static Ref<Object> ClickableAt(const Ref<Object>& object) {
        // A nearer object that only hears presses also ends the climb, and so keeps the click from
        // its ancestors.
        return NearestWith<PressHandler, ClickHandler>(object);
    }

    void Hover(Ref<Object> object) {
        std::vector<Ref<Object>> now;
        for (; object; object = object->Parent()) now.push_back(object);
        // `entered` is replaced before any event goes out. Moving between two children of one
        // panel sends an exit to the first and an enter to the second, while the panel hears
        // neither.
        const std::vector<Ref<Object>> before = std::exchange(entered, now);
        for (const Ref<Object>& each : before) {
            if (std::ranges::count(now, each) == 0) Send(each, &HoverHandler::OnPointerExit, event);
        }
        for (const Ref<Object>& each : now) {
            if (std::ranges::count(before, each) == 0) Send(each, &HoverHandler::OnPointerEnter, event);
        }
    }

    void Press() {
        event.pressPosition = event.position;
        draggable = NearestWith<DragHandler>(event.hovered);
        const bool caught = std::ranges::any_of(HandlersOn<DragHandler>(draggable), [](const Ref<Component>& handler) {
            return handler.As<DragHandler>()->CatchesPress();
        });
        // When a handler catches the press, `pressed` and `clickable` stay empty, so no down,
        // hold, up or click follows.
        if (!caught) {
            event.pressed = NearestWith<PressHandler>(event.hovered);
            clickable = ClickableAt(event.hovered);
        }
        const Ref<UiControl> control = event.pressed ? event.pressed->Get<UiControl>() : nullptr;
        // Set before OnPointerDown, so handlers already see the new selection. A press on anything
        // but a usable control clears it.
        selected = control && control->Usable() ? event.pressed : nullptr;
        Send(event.pressed, &PressHandler::OnPointerDown, event);
        Send(draggable, &DragHandler::OnPotentialDrag, event);
    }

    void Move() {
        if (!draggable) return;
        if (!event.dragging) {
            // A finger 6 across and 8 down from the press has gone 10 pixels and does not drag
            // yet; at 12 and 9 it has gone 15 and does.
            if (Distance(event.position, event.pressPosition) < kDragThreshold) return;
            event.dragging = true;
            // A drag cancels the click, unless the dragged object is the clickable one itself.
            if (clickable != draggable) clickable = nullptr;
            if (event.pressed != draggable) {
                Send(event.pressed, &PressHandler::OnPointerUp, event);
                // Emptied after the early up, so that End does not send a second one.
                event.pressed = nullptr;
            }
            Send(draggable, &DragHandler::OnBeginDrag, event);
        }
        Send(draggable, &DragHandler::OnDrag, event);
    }

    PointerEvent event;
    Ref<Object> clickable;
    Ref<Object> draggable;
    std::vector<Ref<Object>> entered; ///< the hovered object and its ancestors
};

std::map<int, Stroke> strokes; // by finger id

void EndSwallowedStrokes() {
    for (auto stroke = strokes.begin(); stroke != strokes.end();) {
        const std::optional<Touch> touch = Input::FindTouch(stroke->first);
        // A touch that has just begun under an id with a stroke left over is a new finger, so the
        // old stroke ends first, without a click.
        if (touch && touch->phase != TouchPhase::Began) {
            ++stroke;
        } else {
            stroke->second.End(false);
            stroke = strokes.erase(stroke);
        }
    }
}

void SendPointerEvents() {
    EndSwallowedStrokes();
    for (const Touch& touch : Input::Touches()) {
        // An earlier finger's handler may just have swallowed this one.
        if (!Input::FindTouch(touch.fingerId)) continue;
        strokes[touch.fingerId].Advance(touch);
        // Advance has already ended the stroke by now, so it only needs removing.
        if (touch.Lifted()) strokes.erase(touch.fingerId);
    }
    if (Input::Wheel() != Vec2(0)) {
        // The wheel belongs to no stroke, so it gets an event of its own with a fresh pick.
        PointerEvent event{
            .pointerId = Ui::kMousePointer, .position = Input::PointerPosition(), .wheel = Input::Wheel()};
        event.hovered = PickAt(event.position).object;
        Send(NearestWith<WheelHandler>(event.hovered), &WheelHandler::OnWheel, event);
    }
}

const FrameStep kPointer{FramePhase::Pointer, SendPointerEvents};

} // namespace

Object* Ui::Selected() {
    return selected.get();
}

void Ui::Select(Object* object) {
    selected = object;
}

} // namespace dawdle
