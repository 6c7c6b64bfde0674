#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace dawdle {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen during one frame. It is still listed in the frame in which it lifts.
struct Touch {
    int fingerId = 0; ///< the lowest id that was free when it landed
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0}; ///< logical screen pixels, origin bottom left
    Vec2 delta{0};    ///< movement since the last frame

    bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    bool operator==(const Touch&) const = default;
};

enum class MouseButton { Left, Right, Middle };

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Escape, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Shift, Control, Alt,
};
// clang-format on

/// What the player is doing in this frame. Inside a physics step, "this frame" means "since the last step", so every
/// press and release is seen exactly once there too.
namespace Input {

/// The fingers on the screen in the order they landed. The left mouse button is one of them.
std::vector<Touch> Touches();
int TouchCount();
/// The touch at a place in that order. Throws when there is none.
Touch TouchAt(int index);
std::optional<Touch> FindTouch(int fingerId);

/// While off, a finger that lands beside another is ignored.
void SetMultiTouch(bool enabled);
bool MultiTouch();

/// The pointer is the mouse, or the first finger down, which then counts as the left button.
Vec2 PointerPosition();
Vec2 PointerDelta();
/// Where the left button or the first finger went down: while it is held and in the frame it is let go, a swipe is
/// `PointerPosition() - PointerPressedAt()`.
Vec2 PointerPressedAt();
bool PointerPressed(MouseButton button = MouseButton::Left);
/// True from the frame of the press up to, but not in, the frame of the release.
bool PointerHeld(MouseButton button = MouseButton::Left);
bool PointerReleased(MouseButton button = MouseButton::Left);
/// The finger that the pointer follows, in its release frame too.
std::optional<int> PointerFinger();
/// Notches turned in this frame; y is positive away from the player.
Vec2 Wheel();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
/// UTF-8 text typed in this frame, with '\b' for each backspace and '\n' for each enter.
std::string TypedText();
/// A focused text field takes the keyboard: until it lets go or is destroyed, every key but Escape reads as idle, and
/// the arrows and S neither tilt nor shake the device. What is typed still comes through `TypedText`.
void TakeKeyboard(Lifetime holder);
void ReleaseKeyboard(Lifetime holder);

/// Acceleration in g: x right, y up, z out of the screen. At rest it reads (0, -1, 0).
Vec3 Acceleration();
bool HasGyroscope();
/// Degrees per second about the same axes.
Vec3 RotationRate();
void SetCompassEnabled(bool enabled);
bool CompassEnabled();
/// Degrees clockwise from magnetic north; 0 while the compass is off.
float CompassHeading();

/// Hides the fingers that are down or lifting now, with their edges, for the rest of their lives. A launcher calls
/// this as it opens a game, so that the launching click never reaches the game.
void SwallowTouches();
/// While on, every finger and key reads as idle. A system dialog keeps the input to itself with this.
void SetWithheld(bool withheld);

} // namespace Input
} // namespace dawdle
