#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/input.h"

namespace dawdle {

/// Turns a queue of raw events into one consistent picture per tick, in which nothing has more than one edge.
class InputState {
public:
    struct ContactEvent {
        int contact;
        TouchPhase phase;
        Vec2 position{0}; ///< unused when the finger lifts
    };
    struct HoverEvent {
        Vec2 position;
    };
    struct WheelEvent {
        Vec2 notches;
    };
    struct SwitchEvent {
        size_t index;
        bool down;
    };
    using RawEvent = std::variant<ContactEvent, HoverEvent, WheelEvent, SwitchEvent, std::string>;

    /// A key or a mouse button.
    struct Edges {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };
    struct Finger {
        int contact;
        Touch touch;
        bool isPointer;
    };

    static constexpr size_t IndexOf(MouseButton button) { return static_cast<size_t>(button); }
    static constexpr size_t IndexOf(Key key) { return IndexOf(MouseButton::Middle) + 1 + static_cast<size_t>(key); }
    static constexpr size_t kSwitchCount = 3 + static_cast<size_t>(Key::Alt) + 1;

    void Push(RawEvent event) { queue.push_back(std::move(event)); }
    /// Starts the next tick.
    void Advance(bool multiTouch);
    /// Forgets the present fingers. Their later events then name no finger and are dropped.
    void Swallow();
    /// Also forgets the finger events that are still waiting.
    void DropQueuedContacts();

    std::vector<Finger> fingers;
    std::array<Edges, kSwitchCount> switches{};
    Vec2 pointer{0};
    Vec2 pointerDelta{0};
    Vec2 pointerPressedAt{0};
    Vec2 wheel{0};
    std::string typed;

private:
    /// These return false when the event must wait for the next tick.
    bool Apply(const ContactEvent& event, bool multiTouch);
    bool Apply(const SwitchEvent& event);
    void Land(const ContactEvent& event);
    bool PointerIsOnFinger() const;

    std::vector<RawEvent> queue;
};

} // namespace dawdle
