/*
 * Raw events gather in a queue, and once per tick they are replayed over the picture of the tick
 * before, after its edges are cleared and its lifted fingers removed. An event that would put a
 * second edge on a finger or switch goes back into the queue, and later events of that source
 * follow it there. The finger that the pointer follows also drives the left button's switch, so
 * touches and mouse presses read alike.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <set>
#include <utility>

namespace dawdle {

void InputState::Advance(bool multiTouch) {
    std::erase_if(fingers, [](const Finger& finger) { return finger.touch.Lifted(); });
    for (Finger& finger : fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.delta = Vec2(0);
    }
    for (Edges& edges : switches) edges.pressed = edges.released = false;
    wheel = Vec2(0);
    typed.clear();

    const Vec2 pointerBefore = pointer;
    // Once one event of a source waits, its later ones wait too, so that they stay in order.
    std::set<int> waitingContacts;
    std::set<size_t> waitingSwitches;
    for (RawEvent& event : std::exchange(queue, {})) {
        bool waits = false;
        if (const auto* contact = std::get_if<ContactEvent>(&event)) {
            waits = waitingContacts.contains(contact->contact) || !Apply(*contact, multiTouch);
            if (waits) waitingContacts.insert(contact->contact);
        } else if (const auto* flip = std::get_if<SwitchEvent>(&event)) {
            waits = waitingSwitches.contains(flip->index) || !Apply(*flip);
            if (waits) waitingSwitches.insert(flip->index);
        } else if (const auto* hover = std::get_if<HoverEvent>(&event)) {
            // After a release the pointer stays where it was let go for that tick, so a swipe's
            // end can still be read. Waiting contacts hold hovers back too, which keeps the two in
            // order.
            waits = !waitingContacts.empty() || switches[IndexOf(MouseButton::Left)].released;
            if (!waits && !PointerIsOnFinger()) pointer = hover->position;
        } else if (const auto* turn = std::get_if<WheelEvent>(&event)) {
            wheel += turn->notches;
        } else {
            typed += std::get<std::string>(event);
        }
        if (waits) queue.push_back(std::move(event));
    }
    // A press may land far from the last pointer position, and that jump is no movement: from (10,
    // 10) to a press at (200, 50) the delta is 0, not (190, 40).
    pointerDelta = switches[IndexOf(MouseButton::Left)].pressed ? Vec2(0) : pointer - pointerBefore;
    if (switches[IndexOf(MouseButton::Left)].pressed) pointerPressedAt = pointer;
}

void InputState::Swallow() {
    fingers.clear();
    switches[IndexOf(MouseButton::Left)] = {};
}

void InputState::DropQueuedContacts() {
    std::erase_if(queue, [](const RawEvent& event) { return std::holds_alternative<ContactEvent>(event); });
}

bool InputState::Apply(const ContactEvent& event, bool multiTouch) {
    const auto finger = std::ranges::find(fingers, event.contact, &Finger::contact);
    Edges& button = switches[IndexOf(MouseButton::Left)];
    if (finger == fingers.end()) {
        // Moves and lifts of a swallowed or ignored finger count as handled here; returning false
        // would requeue them tick after tick.
        if (event.phase != TouchPhase::Began) return true;
        // Landing could overwrite the release edge of this tick, so the new finger waits for the
        // next.
        if (button.released) return false;
        if (multiTouch || fingers.empty()) Land(event);
        return true;
    }

    Touch& touch = finger->touch;
    if (touch.phase == TouchPhase::Began || touch.Lifted()) return false;
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) {
        // Games act on a stroke while the finger is down, so its last movement gets a frame of its own.
        if (touch.phase == TouchPhase::Moved) return false;
        touch.phase = event.phase;
        if (finger->isPointer) button = {.released = true};
    } else if (event.position != touch.position) {
        touch.phase = TouchPhase::Moved;
        touch.delta += event.position - touch.position;
        touch.position = event.position;
        if (finger->isPointer) pointer = event.position;
    }
    return true;
}

bool InputState::Apply(const SwitchEvent& event) {
    Edges& edges = switches.at(event.index);
    if (edges.held == event.down) return true;
    // Down, up and down again within one tick are spread over three ticks, one edge in each.
    if (edges.pressed || edges.released) return false;
    edges = {.held = event.down, .pressed = event.down, .released = !event.down};
    return true;
}

void InputState::Land(const ContactEvent& event) {
    int id = 0;
    while (std::ranges::any_of(fingers, [&](const Finger& finger) { return finger.touch.fingerId == id; })) ++id;
    // A finger left over when the pointer's finger lifts is not promoted; the next one to land
    // becomes the pointer.
    const bool isPointer = !PointerIsOnFinger();
    fingers.push_back({event.contact, {.fingerId = id, .position = event.position}, isPointer});
    if (!isPointer) return;
    pointer = event.position;
    switches[IndexOf(MouseButton::Left)] = {.held = true, .pressed = true};
}

bool InputState::PointerIsOnFinger() const {
    return std::ranges::any_of(fingers, &Finger::isPointer);
}

} // namespace dawdle
