/*
 * Gives each kind of bubble a pair of points, so that popping and falling read from one table, and
 * writes scores out for display.
 */
#include "bubble/data/bubble_score.h"

namespace dawdle::BubbleScore {
namespace {

struct Worth {
    int popped = 0, dropped = 0;
};

// Kinds not named here end at 10 and 20.
Worth WorthOf(BubbleType type) {
    using enum BubbleType;
    if (IsCoverType(type) || IsCreatorType(type) || type == WolfNeighbor) return {0, 0};
    if (IsOneOf(type, Lego, Spike)) return {0, 50};
    if (IsOneOf(type, Copy, Wood, Paint)) return {10, 50};
    if (IsOneOf(type, GhostEnable, GhostDisable, SpikeEnable, SpikeDisable)) return {50, 50};
    if (IsOneOf(type, Wolf, Spinner)) return {500, 500};
    if (type == Cloud) return {50, 10};
    if (type == RubberDuck) return {50, 100};
    if (type == Carrot) return {510, 50};
    return {10, 20};
}

} // namespace

int matchScore(BubbleType type) {
    return WorthOf(type).popped;
}

int dropScore(BubbleType type) {
    return WorthOf(type).dropped;
}

std::string Format(int score) {
    std::string text = std::to_string(score);
    const int firstDigit = score < 0 ? 1 : 0;
    // Working from the right, commas do not shift the places still to come: 1234567 gets one at 4,
    // then at 1. The bound keeps -123 from becoming -,123.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

} // namespace dawdle::BubbleScore
