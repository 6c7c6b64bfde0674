#pragma once

#include <memory>
#include <string>

#include "levels/play_table.h"
#include "support/support.h"

// Boards drawn in text: rows end at "/" or a line break, and cells are parted by spaces. A cell is "." for none, or a
// bubble followed by ":" and a name for each cover and creator on it. A bubble is a colour ("r g b y p o", two letters
// for two colours, "?" for random), or a kind's name with its colour or stage after a dash: "duck-r:honey", "wood-1".
namespace dawdle::test {

std::shared_ptr<Data::Level> DrawLevel(const std::string& drawing, const std::string& shooters = "rr");
/// The same notation, with "/" between rows and nothing after the last bubble of a row or of the board.
std::string Drawing(const BubbleGrid& grid);
/// An angle whose shot lands in the cell, with as few bounces as can be; fails the test when there is none.
float AngleTo(const PuzzleCtrl& ctrl, Point cell);
/// Empty when every bubble on show is in its cell or in the shooter, and all that is in a cell belongs there.
std::string StrayBubbles(PuzzleCtrl& ctrl);

} // namespace dawdle::test
