#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/level_source.h"

namespace dawdle::levels {

/// The bubbles that neither the ceiling nor a rope, a cloud or a spinner's centre holds up.
std::vector<Point> LooseCells(const Board& board);
/// The colours that the cells name, rising.
std::vector<int> ColorsOn(const Board& board);
/// Why the level cannot be shipped, if it cannot.
std::optional<std::string> FaultOf(const LevelSource& source);

} // namespace dawdle::levels
