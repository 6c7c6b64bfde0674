#pragma once

#include "engine/core/math.h"

/// The logical screen, origin bottom left, whatever the size of the window it is shown in.
namespace dawdle::Screen {

inline constexpr int kWidth = 1080;
inline constexpr int kMinHeight = 1920;
inline constexpr int kMaxHeight = 2400;

inline int Width() {
    return kWidth;
}
int Height();
Vec2 Size();
/// Width over height.
float Aspect();
void SetHeight(int height);
/// Logical pixels kept free under the screen, for a banner that must not cover it: the screen is then drawn smaller,
/// above them, and what stands there has negative y. 0 when nothing asks for room.
int RoomBelow();
/// The room as it is drawn in this frame. It follows `RoomBelow` over a quarter of a second, easing out, so that the
/// screen settles into its new size rather than jumping; whatever maps between the frame and the screen uses this.
float ShownRoomBelow();
/// The room shown follows from where it stands now, or is there at once.
void SetRoomBelow(int pixels, bool eased = true);

} // namespace dawdle::Screen
