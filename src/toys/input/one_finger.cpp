/*
 * Reads the sole touch's phase into the flags; a finger left alone after another lifts is down
 * without having landed.
 */
#include "toys/input/one_finger.h"

namespace dawdle {

std::optional<Touch> SampleOneFinger(bool& landed, bool& down, bool& lifted) {
    if (Input::TouchCount() != 1) {
        landed = down = lifted = false;
        return std::nullopt;
    }
    const Touch touch = Input::TouchAt(0);
    landed = touch.phase == TouchPhase::Began;
    down = true;
    lifted = touch.Lifted();
    return touch;
}

} // namespace dawdle
