#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bubble/board/coordinate.h"
#include "bubble/data/level_data.h"

// Levels as the text that is kept under content/bubble/levels; docs/levels.md describes it.
namespace dawdle::levels {

inline constexpr int kLevelCount = 290;
/// Where a spinner level's data has its centre.
inline constexpr Point kHub{5, 6};

/// What a level puts in one cell.
struct Cell {
    BubbleType kind = BubbleType::Normal;
    int color = 0; ///< as `Data::Bubble::c`
    std::optional<BubbleType> cover, creator;

    bool operator==(const Cell&) const = default;
};

/// Top row first, left to right.
struct ReadingOrder {
    bool operator()(Point a, Point b) const { return std::pair(a.y, a.x) < std::pair(b.y, b.x); }
};
using Board = std::map<Point, Cell, ReadingOrder>;

/// A board as the game's data lists it.
struct Layers {
    explicit Layers(const Board& board);

    std::vector<Data::Bubble> bubbles, covers, creators;
    bool isSpinner = false;
    int ducks = 0;
};

/// One level of a source file.
struct LevelSource {
    int number = 0; ///< from 1
    std::string title;
    bool byHand = false; ///< the generator leaves it alone
    Data::BoardCondition rules;
    Board board;
    int line = 0; ///< where it was read

    std::shared_ptr<Data::Level> ToLevel() const;
};

constexpr int RowWidth(int y) {
    return Coordinate::width - (Coordinate::IsOddRow(y) ? 1 : 0);
}
constexpr bool IsOnBoard(Point cell) {
    return cell.y >= 0 && cell.x >= 0 && cell.x < RowWidth(cell.y);
}
/// Whatever level is running.
std::vector<Point> CellsAround(Point cell);
int RowCount(const Board& board);
/// The cell as it is written.
std::string Spell(const Cell& cell);

/// Throws a `ContentError` for what cannot be read; whether a level makes sense is for `FaultOf` to say.
std::vector<LevelSource> ParseLevels(std::string_view text, std::string_view file);
std::string WriteLevels(const std::vector<LevelSource>& sources);

/// From 1: ten levels are in the first episode and twenty in each other.
constexpr int EpisodeOf(int levelNumber) {
    return (levelNumber + 9) / 20 + 1;
}

} // namespace dawdle::levels
