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

} // namespace dawdle::Screen
