#pragma once

#include <string>
#include <vector>

#include "bake/sounds/signal.h"
#include "engine/core/value.h"

namespace dawdle::bake::sound {

// Loudness in decibels of full scale, before a recipe's own `loudness`. What goes on and on should be softer.
inline constexpr double kEffectLoudness = -19, kLoopLoudness = -22;
inline constexpr double kPeakCeiling = -1.3;

/// The finished clips of a recipe that has no `like` left in it: one called `name`, or its numbered variants.
/// They start and end at zero or loop without a seam, have no offset, and are levelled and held under the ceiling.
std::vector<SoundClip> MakeClips(const std::string& name, const Value& written);

} // namespace dawdle::bake::sound
