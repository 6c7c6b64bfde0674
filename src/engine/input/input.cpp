/*
 * Buffers injected input and shows it to the game as steady snapshots. `Inject` queues events in
 * `sources`; at the start of a frame `BeginFrame` feeds them to two states, one that advances by
 * frame and one that advances by physics step, so that a press is seen at either pace. The `Input`
 * queries read through `Current`, which picks the state that suits the caller. Tilt and shake
 * bypass the queue and go straight to `motion`.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <set>
#include <utility>

#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/input/inject.h"
#include "engine/input/input_state.h"
#include "engine/input/motion.h"

namespace dawdle {
namespace {

// Negative, so that the mouse's fingers never clash with the non-negative contacts that callers
// pass in.
constexpr int kMouseContact = -1;
constexpr int kParkedContact = -2; // the finger that a press with Control leaves down
/// With the game paused or in slow motion, older edges are no longer kept for the next physics step.
constexpr int kMaxFramesBetweenSteps = 10;

/// What has been injected so far, ahead of what the game sees.
struct Sources {
    std::vector<InputState::RawEvent> events;
    std::set<int> contacts;
    std::bitset<InputState::kSwitchCount> switches;
    Vec2 mouse{0};
    std::optional<int> mouseContact; ///< the finger that the left button is moving
};

Sources sources;
InputState frameState;
InputState physicsState;
int physicsStepSeen = -1;
int framesSinceStep = 0;
KeyboardMotion motion;
bool multiTouch = true;
bool compassEnabled = false;
std::optional<InputState> idleState; ///< what is read while the input is withheld
Lifetime keyboardHolder;             ///< the text field that the keys belong to

// Advances at most once per physics step. With 41 seen and a count of 42, the exchange returns 41
// and the state advances; a second call in that step gets 42 back and returns.
void CatchUpWithPhysics() {
    if (std::exchange(physicsStepSeen, Time::PhysicsStepCount()) == Time::PhysicsStepCount()) return;
    framesSinceStep = 0;
    physicsState.Advance(multiTouch);
}

const InputState& Current() {
    // Comes before the check for withheld input, so that the physics state keeps using up its
    // events meanwhile and no old press surfaces afterwards.
    if (Time::InPhysicsStep()) CatchUpWithPhysics();
    if (idleState) return *idleState;
    return Time::InPhysicsStep() ? physicsState : frameState;
}

template <class Switch>
const InputState::Edges& EdgesOf(Switch which) {
    return Current().switches.at(InputState::IndexOf(which));
}

const InputState::Edges& EdgesOf(Key key) {
    static constexpr InputState::Edges kIdle;
    // Escape still gets through to the game, and mouse buttons use the overload above. A holder
    // that has died gives the keys back by itself.
    if (keyboardHolder.Alive() && key != Key::Escape) return kIdle;
    return Current().switches.at(InputState::IndexOf(key));
}

void BeginFrame() {
    for (const InputState::RawEvent& event : std::exchange(sources.events, {})) {
        frameState.Push(event);
        physicsState.Push(event);
    }
    frameState.Advance(multiTouch);
    // Without physics steps the queued edges would pile up and arrive late. Ten frames after a
    // step are kept; from the eleventh on the state advances every frame until a step resets the
    // count.
    if (Time::Scale() == 0 || ++framesSinceStep > kMaxFramesBetweenSteps) physicsState.Advance(multiTouch);

    using Input::KeyHeld;
    // While a text field has the keyboard these read as idle.
    if (Input::KeyPressed(Key::S)) motion.StartShake();
    // Opposite arrows held together cancel out to 0.
    const Vec2 arrows(KeyHeld(Key::Right) - KeyHeld(Key::Left), KeyHeld(Key::Up) - KeyHeld(Key::Down));
    motion.Advance(arrows, Time::RealDelta());
}

const FrameStep kBeginFrame{FramePhase::Input, BeginFrame};
// Called for its side effect: a step in which nobody asks for input must use up its edges too.
const FrameStep kPhysicsTick{FramePhase::Physics, [] { Current(); }, -100};

void Flip(size_t index, bool down) {
    sources.switches[index] = down;
    sources.events.emplace_back(InputState::SwitchEvent{index, down});
}

// Queues nothing for a contact that is not down, so callers may lift one twice or without a press.
void Lift(int contact, TouchPhase phase) {
    if (sources.contacts.erase(contact)) sources.events.emplace_back(InputState::ContactEvent{contact, phase});
}

// Reads what has been injected rather than what the game sees, so it already counts a Control
// press from this same frame.
bool ControlHeld() {
    return sources.switches[InputState::IndexOf(Key::Control)];
}

} // namespace

namespace Inject {

void TouchDown(int contact, Vec2 position) {
    // A contact that is still down is ended first, so that two presses never run together.
    Lift(contact, TouchPhase::Ended);
    sources.contacts.insert(contact);
    sources.events.emplace_back(InputState::ContactEvent{contact, TouchPhase::Began, position});
}

void TouchMove(int contact, Vec2 position) {
    sources.events.emplace_back(InputState::ContactEvent{contact, TouchPhase::Moved, position});
}

void TouchUp(int contact) {
    Lift(contact, TouchPhase::Ended);
}

void TouchCancel(int contact) {
    Lift(contact, TouchPhase::Cancelled);
}

void MouseMove(Vec2 position) {
    sources.mouse = position;
    if (sources.mouseContact) TouchMove(*sources.mouseContact, position);
    sources.events.emplace_back(InputState::HoverEvent{position});
}

void MouseDown(MouseButton button) {
    if (button != MouseButton::Left) return Flip(InputState::IndexOf(button), true);
    if (sources.mouseContact) return;
    // With Control held, the first press becomes contact -2 and stays where the button is let go.
    // The next press is contact -1, which gives two fingers for a pinch.
    const bool parks = ControlHeld() && !sources.contacts.contains(kParkedContact);
    sources.mouseContact = parks ? kParkedContact : kMouseContact;
    TouchDown(*sources.mouseContact, sources.mouse);
}

void MouseUp(MouseButton button) {
    if (button != MouseButton::Left) return Flip(InputState::IndexOf(button), false);
    const std::optional<int> contact = std::exchange(sources.mouseContact, std::nullopt);
    // A parked finger outlives the button only while Control is held. The mouse has forgotten it
    // by now, so later moves leave it in place.
    if (contact && !(contact == kParkedContact && ControlHeld())) TouchUp(*contact);
}

void Wheel(Vec2 notches) {
    sources.events.emplace_back(InputState::WheelEvent{notches});
}

void KeyDown(Key key) {
    if (key != Key::None) Flip(InputState::IndexOf(key), true);
}

void KeyUp(Key key) {
    Flip(InputState::IndexOf(key), false);
    // While the button still drags the parked finger, lifting it is left to `MouseUp`.
    if (key == Key::Control && sources.mouseContact != kParkedContact) TouchUp(kParkedContact);
}

void Type(std::string_view text) {
    // Copied, since the caller's text may be gone by the next frame.
    sources.events.emplace_back(std::string(text));
}

void Tilt(std::optional<Vec3> acceleration) {
    motion.heldReading = acceleration;
}

void ShakeDevice() {
    motion.StartShake();
}

void ReleaseAll() {
    while (!sources.contacts.empty()) TouchCancel(*sources.contacts.begin());
    // Otherwise later mouse moves would go on dragging a cancelled finger.
    sources.mouseContact.reset();
    for (size_t index = 0; index < sources.switches.size(); ++index) {
        if (sources.switches[index]) Flip(index, false);
    }
}

} // namespace Inject

namespace Input {

std::vector<Touch> Touches() {
    std::vector<Touch> touches;
    for (const InputState::Finger& finger : Current().fingers) touches.push_back(finger.touch);
    return touches;
}

int TouchCount() {
    return static_cast<int>(Current().fingers.size());
}

Touch TouchAt(int index) {
    // A negative index becomes a huge one in the cast, so `at` rejects it like one past the end.
    return Current().fingers.at(static_cast<size_t>(index)).touch;
}

std::optional<Touch> FindTouch(int fingerId) {
    for (const InputState::Finger& finger : Current().fingers) {
        if (finger.touch.fingerId == fingerId) return finger.touch;
    }
    return std::nullopt;
}

void SetMultiTouch(bool enabled) {
    // Takes effect when a state next advances; the fingers in the current snapshot stay.
    multiTouch = enabled;
}

bool MultiTouch() {
    return multiTouch;
}

Vec2 PointerPosition() {
    return Current().pointer;
}

Vec2 PointerDelta() {
    return Current().pointerDelta;
}

Vec2 PointerPressedAt() {
    return Current().pointerPressedAt;
}

bool PointerPressed(MouseButton button) {
    return EdgesOf(button).pressed;
}

bool PointerHeld(MouseButton button) {
    return EdgesOf(button).held;
}

bool PointerReleased(MouseButton button) {
    return EdgesOf(button).released;
}

std::optional<int> PointerFinger() {
    for (const InputState::Finger& finger : Current().fingers) {
        if (finger.isPointer) return finger.touch.fingerId;
    }
    return std::nullopt;
}

Vec2 Wheel() {
    return Current().wheel;
}

bool KeyPressed(Key key) {
    return EdgesOf(key).pressed;
}

bool KeyHeld(Key key) {
    return EdgesOf(key).held;
}

bool KeyReleased(Key key) {
    return EdgesOf(key).released;
}

std::string TypedText() {
    // Not blocked by a keyboard holder, so a text field can read here what the key queries hide.
    return Current().typed;
}

void TakeKeyboard(Lifetime holder) {
    keyboardHolder = holder;
}

void ReleaseKeyboard(Lifetime holder) {
    // A field that lets go late must not take the keys from the one that has them now.
    if (keyboardHolder == holder) keyboardHolder = {};
}

Vec3 Acceleration() {
    return motion.Acceleration();
}

bool HasGyroscope() {
    return true;
}

Vec3 RotationRate() {
    return motion.RotationRate();
}

void SetCompassEnabled(bool enabled) {
    compassEnabled = enabled;
}

bool CompassEnabled() {
    return compassEnabled;
}

float CompassHeading() {
    return compassEnabled ? motion.Heading() : 0;
}

void SetWithheld(bool withheld) {
    idleState.reset();
    // A fresh state has nothing pressed. The pointer is copied once, so it stays where it was
    // rather than jumping to the origin.
    if (withheld) idleState.emplace().pointer = frameState.pointer;
}

void SwallowTouches() {
    for (InputState* state : {&frameState, &physicsState}) {
        state->Swallow();
        // The physics step may not have seen the press yet, and a hasty double click has a second one waiting.
        state->DropQueuedContacts();
    }
}

} // namespace Input
} // namespace dawdle
