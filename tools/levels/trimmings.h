#pragma once

#include <functional>
#include <span>
#include <vector>

#include "levels/level_source.h"

// The special kinds of bubble: when each comes into the game, and how the generator sets it into a board.
namespace dawdle::levels {

/// The cells that one helping of a kind takes.
enum class Setting {
    Gem,    ///< one cell, deep among others
    Bar,    ///< a few in a row
    Patch,  ///< a few of one colour that touch
    Fringe, ///< those from which nothing hangs
};

/// A special kind and its use.
struct Trimming {
    int firstLevel; ///< which is made by hand
    BubbleType kind;
    std::array<Setting, 2> settings;
    bool helps = false;
};

/// In the order in which they come.
std::span<const Trimming> Trimmings();
/// Those of one generated level, the newest first. Drawn from the game's dice.
std::vector<Trimming> ChooseTrimmings(int levelNumber, int count);

/// Sets kinds into a board, keeping its symmetry.
class Trimmer {
public:
    /// All the cells that mirror one, with itself.
    using Twins = std::function<std::vector<Point>(Point)>;

    Trimmer(Board& board, Twins twins) : board(board), twins(std::move(twins)) {}

    /// Takes plain cells among those given, away from the kinds that are there. False when there is no room.
    bool Add(BubbleType kind, Setting setting, const std::vector<Point>& among);

private:
    bool IsPlain(Point at) const;
    bool Suits(Point at, BubbleType kind, Setting setting) const;
    bool HangsFree(Point at) const;
    std::vector<Point> Spread(Point start, Setting setting, const std::vector<Point>& among) const;

    Board& board;
    Twins twins;
};

} // namespace dawdle::levels
