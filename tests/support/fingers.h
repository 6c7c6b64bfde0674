#pragma once

#include "engine/input/inject.h"
#include "support/support.h"

// The mouse as a finger, in screen pixels. Each call steps the frames in which the game sees it.
namespace dawdle::test {

inline void PressAt(Vec2 point) {
    Inject::MouseMove(point);
    Inject::MouseDown();
    Step();
}

/// In even steps from where the pointer is.
inline void SlideTo(Vec2 point, int frames = 1) {
    const Vec2 from = Input::PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        Inject::MouseMove(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

inline void LiftFinger() {
    Inject::MouseUp();
    Step();
}

inline void TapAt(Vec2 point) {
    PressAt(point);
    LiftFinger();
}

} // namespace dawdle::test
