#pragma once

#include <string>

#include "bubble/data/bubble_kinds.h"

/// What each kind of bubble is worth.
namespace dawdle::BubbleScore {

/// When it pops.
int matchScore(BubbleType type);
/// When it falls off the board.
int dropScore(BubbleType type);
/// With commas between the thousands: "12,340".
std::string Format(int score);

} // namespace dawdle::BubbleScore
