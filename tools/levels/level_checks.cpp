/*
 * Finds the first reason why a level cannot be used and returns it as a message, or nothing if the
 * level passes. FaultOf goes from the board's contents to its colours, then to what holds the
 * bubbles, and last to moves and stars. LooseCells and ColorsOn work from the board alone and can
 * also be called on one that is still being built.
 */
#include "levels/level_checks.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

namespace dawdle::levels {
namespace {

using enum BubbleType;
using Fault = std::optional<std::string>;

/// The grid's hundred rows, less a spinner's shift.
constexpr int kMostRows = 96;

auto CountOf(const Board& board, BubbleType kind) {
    return std::ranges::count(board, kind, [](const auto& each) { return each.second.kind; });
}

Fault GoalFault(const Board& board) {
    if (std::ranges::none_of(board, [](const auto& each) { return IsColorType(each.second.kind); })) {
        return "there is nothing to pop";
    }
    if (RowCount(board) > kMostRows) return fmt::format("there are more than {} rows", kMostRows);
    if (CountOf(board, Spinner) == 0) return {};
    // `contains` comes before `at`, which would throw for an empty hub.
    if (CountOf(board, Spinner) > 1 || !board.contains(kHub) || board.at(kHub).kind != Spinner) {
        return "a spinner has its one centre at 5,6";
    }
    if (CountOf(board, RubberDuck) > 0) return "a spinner cannot hold ducks";
    return {};
}

Fault ColorFault(const LevelSource& source) {
    const Data::BoardCondition& rules = source.rules;
    const std::set<int> listed(rules.color.begin(), rules.color.end());
    // The set drops repeats, so a list of 1, 1, 2 leaves two colours out of three and is caught
    // here.
    if (listed.size() < rules.color.size()) return "a colour is listed twice";
    if (listed.size() < 2 || listed.contains(ColorCode::kRandom)) return "two to six colours must be listed";
    // The colours of the first bubbles to shoot must be listed just like those on the board.
    for (const auto& used : {ColorsOn(source.board), rules.startColor}) {
        for (const int color : used) {
            if (!listed.contains(color)) return fmt::format("the colour {} is not listed", Spell({Normal, color}));
        }
    }
    return {};
}

} // namespace

// Starts with every cell on a copy of the board and takes away what can be reached from an anchor;
// the rest is loose. Row 0 is an anchor only if there is no spinner.
std::vector<Point> LooseCells(const Board& board) {
    const bool hasCeiling = CountOf(board, Spinner) == 0;
    Board loose = board;
    std::vector<Point> held;
    for (const auto& [at, cell] : board) {
        if ((hasCeiling && at.y == 0) || IsOneOf(cell.kind, Cloud, Spinner) || cell.cover == Rope) held.push_back(at);
    }
    while (!held.empty()) {
        const Point at = held.back();
        held.pop_back();
        // Erasing also marks a cell as visited. It yields 0 for a gap or a cell already taken, so
        // the search does not cross gaps and comes to an end.
        if (loose.erase(at)) std::ranges::copy(CellsAround(at), std::back_inserter(held));
    }
    std::vector<Point> cells;
    for (const auto& [at, cell] : loose) cells.push_back(at);
    return cells;
}

// Each colour comes once, in rising order. A pair counts as both of its colours, and random ones
// are left out.
std::vector<int> ColorsOn(const Board& board) {
    std::set<int> colors;
    for (const auto& [at, cell] : board) {
        if (!IsColorType(cell.kind) || cell.color == ColorCode::kRandom) continue;
        colors.insert(ColorCode::Base(cell.color));
        if (ColorCode::IsPair(cell.color)) colors.insert(ColorCode::Overlay(cell.color));
    }
    return {colors.begin(), colors.end()};
}

Fault FaultOf(const LevelSource& source) {
    if (const Fault fault = GoalFault(source.board)) return fault;
    if (const Fault fault = ColorFault(source)) return fault;
    if (const auto loose = LooseCells(source.board); !loose.empty()) {
        return fmt::format("nothing holds the bubble at {},{}", loose.front().x, loose.front().y);
    }
    if (source.rules.moveCount < 1) return "there are no moves";
    const auto& stars = source.rules.starScore;
    // The size is tested first, so that the indexing after it is valid. Equal scores fail too:
    // 100, 200, 200 does not rise.
    if (stars.size() != 3 || stars[0] < 1 || stars[1] <= stars[0] || stars[2] <= stars[1]) {
        return "the three star scores must rise";
    }
    return {};
}

} // namespace dawdle::levels
