#pragma once

#include <span>

#include "engine/render/display.h"
#include "levels/level_source.h"

namespace dawdle::levels {

/// The boards as coloured discs, side by side. Colourless kinds are grey or brown, a duck has a white eye, a shell or
/// creator a black one, and a cover is a dark rim.
Snapshot BoardSheet(std::span<const LevelSource> sources);

} // namespace dawdle::levels
