/*
 * Tells the local weekday, and from it whether today's challenge is one of the four colours.
 */
#include "bubble/play/director_state.h"

#include <chrono>

#include "bubble/data/common.h"
#include "engine/core/time.h"

namespace dawdle {

int DirectorState::Weekday() {
    // A weekday is built from whole days, so the time of day is cut off first.
    const std::chrono::weekday today(std::chrono::floor<std::chrono::days>(Calendar::LocalNow()));
    return static_cast<int>(today.c_encoding());
}

bool DirectorState::IsBubbleMission() {
    using enum Common::CHALLENGE_NAME;
    const Common::CHALLENGE_NAME today{Weekday()};
    return today == Green || today == Red || today == Blue || today == Yellow;
}

} // namespace dawdle
