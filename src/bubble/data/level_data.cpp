/*
 * Checks the numbers of a level against the bounds of the board, and adds up stars in the level
 * tree. The check goes from the whole to the parts: the level's own numbers and rules come first,
 * then the cells of each layer. The first fault found travels back through the helpers as text,
 * with "" meaning that nothing is wrong; nothing is corrected or thrown, so acting on it is up to
 * the caller. Star totals are worked out afresh from the level records on each call.
 */
#include "bubble/data/level_data.h"

#include <algorithm>

#include <fmt/format.h>

namespace dawdle::Data {
namespace {

// A `BubbleType` can be made from any integer, as the JSON reader does, so membership in this list
// is what tells a kind from a stray number. A kind that is not listed here makes `OutOfRange`
// report the levels that use it.
constexpr BubbleType kTypes[] = {
    BubbleType::Normal,       BubbleType::Lego,         BubbleType::Copy,       BubbleType::Spike,
    BubbleType::Morph,        BubbleType::Lightning,    BubbleType::Bomb,       BubbleType::Rainbow,
    BubbleType::Cloud,        BubbleType::Wood,         BubbleType::Fusion,     BubbleType::Rocket,
    BubbleType::Honey,        BubbleType::Beachball,    BubbleType::Pinata,     BubbleType::Rope,
    BubbleType::FrogOpen,     BubbleType::FrogClose,    BubbleType::Leaves,     BubbleType::GhostEnable,
    BubbleType::GhostDisable, BubbleType::WaterBomb,    BubbleType::Wing,       BubbleType::PlusTurn,
    BubbleType::MinusTurn,    BubbleType::Bee,          BubbleType::Ladybird,   BubbleType::SpikeEnable,
    BubbleType::SpikeDisable, BubbleType::Waterballoon, BubbleType::Event,      BubbleType::Plus,
    BubbleType::Minus,        BubbleType::Paint,        BubbleType::RubberDuck, BubbleType::Wolf,
    BubbleType::WolfNeighbor, BubbleType::Carrot,       BubbleType::Spinner,
};

/// "" when `value` lies in [least, most].
std::string Outside(std::string_view field, long long value, long long least, long long most) {
    if (value >= least && value <= most) return "";
    return fmt::format("{} is {}, not {} to {}", field, value, least, most);
}

/// One colour, a pair of two, or one drawn from the level's colours.
bool IsColourCode(int code) {
    using namespace ColorCode;
    if (code == kRandom || (code >= 0 && code < kColors)) return true;
    // Pairs start at 10, so a code from `kColors` up to 9 is neither a single colour nor a pair.
    return code >= 10 && code <= LevelBounds::kMaxCode && Base(code) < kColors && Overlay(code) < kColors;
}

std::string CellFault(const Bubble& cell, const std::string& field) {
    // Odd rows are one cell shorter: x = 10 is accepted in row 2, but in row 3 the range is 0 to
    // 9.
    const int columns = LevelBounds::kColumns - (cell.y % 2 != 0 ? 1 : 0);
    for (const std::string& fault :
         {Outside(field + ".y", cell.y, 0, LevelBounds::kRows - 1), Outside(field + ".x", cell.x, 0, columns - 1),
          Outside(field + ".c", cell.c, 0, LevelBounds::kMaxCode)}) {
        if (!fault.empty()) return fault;
    }
    if (std::ranges::find(kTypes, cell.t) == std::end(kTypes)) {
        return fmt::format("{}.t is {}, which is no kind of bubble", field, static_cast<int>(cell.t));
    }
    // For the other kinds `c` may be a number of hits, so the plain range check above is enough
    // for them.
    if (IsColorType(cell.t) && !IsColourCode(cell.c)) {
        return fmt::format("{}.c is {}, which is no colour", field, cell.c);
    }
    return "";
}

std::string ColoursFault(const std::vector<int>& colours, std::string_view field) {
    if (colours.size() > static_cast<std::size_t>(ColorCode::kColors)) {
        return fmt::format("{} lists {} colours, more than {}", field, colours.size(), ColorCode::kColors);
    }
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (auto fault = Outside(fmt::format("{}[{}]", field, i), colours[i], 0, ColorCode::kColors - 1);
            !fault.empty()) {
            return fault;
        }
    }
    return "";
}

} // namespace

std::string OutOfRange(const Level& level) {
    constexpr std::size_t kCells = LevelBounds::kColumns * LevelBounds::kRows;
    const BoardCondition& rules = level.boardCondition;
    // All these texts are built before the first is looked at; their order decides which fault is
    // reported when there are several.
    for (std::string fault :
         {Outside("num", level.num, 0, kCells * 100), Outside("levelNumber", level.levelNumber, 0, kCells * 100),
          Outside("rubberDuckCount", level.rubberDuckCount, 0, kCells),
          Outside("boardCondition.moveCount", rules.moveCount, 0, LevelBounds::kMaxMoves),
          ColoursFault(rules.color, "boardCondition.color"),
          ColoursFault(rules.startColor, "boardCondition.startColor")}) {
        if (!fault.empty()) return fault;
    }
    if (rules.starScore.size() > LevelBounds::kStars) {
        return fmt::format("boardCondition.starScore lists {} scores, more than {}", rules.starScore.size(),
                           LevelBounds::kStars);
    }
    for (std::size_t i = 0; i < rules.starScore.size(); ++i) {
        if (auto fault =
                Outside(fmt::format("boardCondition.starScore[{}]", i), rules.starScore[i], 0, LevelBounds::kMaxScore);
            !fault.empty()) {
            return fault;
        }
    }
    const std::pair<const std::vector<Bubble>*, const char*> layers[] = {
        {&level.bubbles, "bubbles"}, {&level.covers, "covers"}, {&level.creators, "creators"}};
    for (const auto& [cells, name] : layers) {
        // Tested before the cells are visited, so an oversized layer is refused without walking
        // through it.
        if (cells->size() > kCells) {
            return fmt::format("{} holds {} cells, more than the board's {}", name, cells->size(), kCells);
        }
        for (std::size_t i = 0; i < cells->size(); ++i) {
            if (auto fault = CellFault((*cells)[i], fmt::format("{}[{}]", name, i)); !fault.empty()) return fault;
        }
    }
    return "";
}

// The pointers in `levels` must not be null: they are followed without a test, here and in the
// counts below.
int Package::StarCount() const {
    int stars = 0;
    for (const auto& level : levels) stars += level->record().starCount;
    return stars;
}

int Package::PerfectStarCount() const {
    return static_cast<int>(
        std::ranges::count_if(levels, [](const auto& level) { return level->record().starCount == 3; }));
}

int Root::StarCount() const {
    int stars = 0;
    for (const auto& package : packages) {
        // The order of the packages matters: with 5 and 7 stars ahead of a locked package the
        // result is 12, whatever the later ones hold.
        if (package->record().locked) break;
        stars += package->StarCount();
    }
    return stars;
}

int Root::PerfectStarCount() const {
    int levels = 0;
    // Unlike `StarCount`, this goes on past locked packages.
    for (const auto& package : packages) levels += package->PerfectStarCount();
    return levels;
}

} // namespace dawdle::Data
