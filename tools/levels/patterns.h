#pragma once

#include <span>
#include <vector>

#include "levels/level_source.h"

// The ornaments of generated boards. What a pattern leaves open is drawn from the game's dice.
namespace dawdle::levels {

/// Steps from one cell to another.
int HexDistance(Point a, Point b);
Point Mirrored(Point cell);
/// Turned about a spinner's centre by sixths of a circle.
Point Turned(Point cell, int sixths);

/// Colours every cell of a random colour with a mirror-symmetric pattern, so that no two patches of one colour touch.
/// Patterns are numbered without end; a `fine` one has smaller patches.
void PaintPattern(Board& board, int pattern, bool fine, std::span<const int> colors);
/// A spinner's board, which looks the same when turned by a third. The first 56 designs all differ.
Board DrawWheel(int design, std::span<const int> colors);
std::string WheelName(int design);

} // namespace dawdle::levels
