#pragma once

#include <optional>

#include "engine/input/input.h"

namespace dawdle {

/// For toys played with one finger: the finger when exactly one is on the screen, and whether it came down, is down
/// (in the frame it lifts too) and lifted in this frame. With two fingers, or none, all three are false, so that a
/// press is neither seen again in every frame nor ended by a second finger.
std::optional<Touch> SampleOneFinger(bool& landed, bool& down, bool& lifted);

} // namespace dawdle
