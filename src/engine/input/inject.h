#pragma once

#include <optional>
#include <string_view>

#include "engine/input/input.h"

/// The one way in for input: the window's event pump, scripted play and tests all call these. Events take effect in
/// the next frame; a press and its release sent together are spread over two. Positions are logical screen pixels.
namespace dawdle::Inject {

/// `contact` is any non-negative number that names the finger until it lifts. It is not the finger id.
void TouchDown(int contact, Vec2 position);
void TouchMove(int contact, Vec2 position);
void TouchUp(int contact);
void TouchCancel(int contact);

/// The left button is a finger. With Control held, its first press leaves a finger down until Control is let go.
void MouseMove(Vec2 position);
void MouseDown(MouseButton button = MouseButton::Left);
void MouseUp(MouseButton button = MouseButton::Left);
void Wheel(Vec2 notches);

/// The arrow keys also tilt the device, and S shakes it.
void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string_view text);

/// Holds the accelerometer at a reading; an empty one hands it back to the arrow keys.
void Tilt(std::optional<Vec3> acceleration);
/// A short shake of more than 2 g.
void ShakeDevice();

/// Cancels every finger and lets go of every key and button, as when the window loses the focus.
void ReleaseAll();

} // namespace dawdle::Inject
