/*
 * Picks the special kinds for a generated level and sets them into a board without breaking its
 * symmetry. The choice draws from a table ordered by level. To place a kind, the trimmer gathers
 * the cells that suit it, draws one as the start, spreads from there, and writes the kind onto all
 * twins of each cell taken. Everything random comes from the shared dice, so a change in the order
 * of calls or draws changes the boards that follow from a seed.
 */
#include "levels/trimmings.h"

#include <algorithm>

#include "engine/core/random.h"
#include "levels/patterns.h"

namespace dawdle::levels {
namespace {

using enum BubbleType;
using enum Setting;

constexpr bool kHelps = true;
// Keep this in ascending order of `firstLevel`: `ChooseTrimmings` takes the last known entry for
// the newest.
constexpr Trimming kTrimmings[] = {
    {4, WaterBomb, {Gem, Gem}, kHelps},
    {12, Copy, {Bar, Patch}},
    {17, Beachball, {Bar, Fringe}},
    {22, Lego, {Bar, Fringe}},
    {31, Rope, {Gem, Gem}},
    {36, Bomb, {Gem, Gem}, kHelps},
    {44, Lightning, {Gem, Gem}, kHelps},
    {51, Spike, {Gem, Fringe}},
    {61, Cloud, {Gem, Gem}},
    {71, Fusion, {Bar, Fringe}},
    {81, Wood, {Bar, Fringe}},
    {91, Honey, {Patch, Bar}},
    {101, GhostEnable, {Patch, Bar}},
    {111, SpikeEnable, {Gem, Fringe}},
    {121, Plus, {Gem, Gem}, kHelps},
    {131, Morph, {Bar, Fringe}},
    {141, Paint, {Gem, Gem}},
    {151, FrogOpen, {Bar, Patch}},
    {161, Minus, {Gem, Gem}},
    {171, Leaves, {Patch, Patch}},
    {181, Waterballoon, {Gem, Gem}, kHelps},
    {191, Wing, {Fringe, Bar}},
    {211, PlusTurn, {Gem, Fringe}},
    {231, Bee, {Gem, Gem}},
    {251, Pinata, {Bar, Gem}},
    {271, Ladybird, {Gem, Gem}},
};

/// Half of those that flip every turn start the other way.
BubbleType EitherPhase(BubbleType kind) {
    // The dice are thrown for kinds with a single phase too, so each call uses exactly one draw.
    if (RandomInt(0, 2) == 0) return kind;
    return kind == GhostEnable   ? GhostDisable
           : kind == SpikeEnable ? SpikeDisable
           : kind == FrogOpen    ? FrogClose
           : kind == PlusTurn    ? MinusTurn
                                 : kind;
}

void Apply(Cell& cell, BubbleType kind, int woodStage) {
    // Covers and creators are added to the bubble, which keeps its kind and colour. The other
    // kinds replace the whole cell.
    if (IsCoverType(kind)) {
        cell.cover = kind;
    } else if (IsCreatorType(kind)) {
        cell.creator = kind;
    } else if (IsOneOf(kind, Morph, Fusion)) {
        cell = {kind, ColorCode::kRandom};
    } else {
        // For kinds without a colour the second field holds a state instead: the drawn stage for
        // `Wood`, 1 for `Pinata`, and 0 for the rest.
        cell = {kind, IsColorType(kind) ? cell.color : kind == Wood ? woodStage : kind == Pinata ? 1 : 0};
    }
}

} // namespace

std::span<const Trimming> Trimmings() {
    return kTrimmings;
}

std::vector<Trimming> ChooseTrimmings(int levelNumber, int count) {
    constexpr int kLevelsOfPractice = 8;
    std::vector<Trimming> known, chosen;
    // A kind is known only after its first level, so level 12 knows just `WaterBomb`. The level
    // must be 5 or higher for `known` to have a last entry.
    std::ranges::copy_if(kTrimmings, std::back_inserter(known),
                         [&](auto each) { return each.firstLevel < levelNumber; });
    // For eight levels after its first, the newest kind is certain to come, whatever `count` says.
    // `Lego` (22) is certain up to level 30; at 31 it goes into the shuffle with the others.
    if (levelNumber - known.back().firstLevel <= kLevelsOfPractice) {
        chosen.push_back(known.back());
        known.pop_back();
    }
    Shuffle(known);
    for (const Trimming& each : known) {
        const bool hasHelp = std::ranges::any_of(chosen, &Trimming::helps);
        // At most one helping kind gets in, so fewer than `count` may be chosen. At level 50
        // `Lightning` is certain, which shuts out `WaterBomb` and `Bomb`.
        if (std::ssize(chosen) < count && !(each.helps && hasHelp)) chosen.push_back(each);
    }
    return chosen;
}

bool Trimmer::IsPlain(Point at) const {
    return board.contains(at) && board.at(at) == Cell{Normal, board.at(at).color};
}

bool Trimmer::HangsFree(Point at) const {
    // Rows count downwards, so a neighbour with a greater y is one that hangs below.
    return std::ranges::none_of(CellsAround(at), [&](Point other) { return other.y > at.y && board.contains(other); });
}

bool Trimmer::Suits(Point at, BubbleType kind, Setting setting) const {
    constexpr int kDeep = 4;
    for (const Point twin : twins(at)) {
        // The cell is among its own twins at distance 0 and passes. A twin at distance 1 is
        // refused, as the two copies would touch.
        if (!IsPlain(twin) || HexDistance(at, twin) == 1) return false;
        if (kind == RubberDuck && board.at(twin).color >= ColorCode::kDuckColors) return false;
    }
    auto around = CellsAround(at);
    std::erase_if(around, [&](Point other) { return !board.contains(other); });
    // Every neighbour on the board must still be plain, which keeps a start from touching a kind
    // set earlier.
    if (!std::ranges::all_of(around, [&](Point other) { return IsPlain(other); })) return false;
    return setting == Fringe ? HangsFree(at) : std::ssize(around) >= kDeep;
}

std::vector<Point> Trimmer::Spread(Point start, Setting setting, const std::vector<Point>& among) const {
    constexpr std::size_t kBarCells = 2, kPatchCells = 4, kFringeCells = 3;
    const auto joins = [&](Point cell, Point from) {
        const bool touches = HexDistance(cell, from) == 1;
        // A fringe may reach two cells along the row, and so step over a cell that does not
        // qualify.
        if (setting == Fringe) return cell.y == start.y && HangsFree(cell) && HexDistance(cell, from) <= 2;
        return touches && (setting == Bar ? cell.y == start.y : board.at(cell).color == board.at(start).color);
    };
    const std::size_t most = setting == Gem     ? 1
                             : setting == Bar   ? kBarCells
                             : setting == Patch ? kPatchCells
                                                : kFringeCells;
    std::vector<Point> cells{start};
    // The list grows while it is walked, so each cell taken can bring in its own neighbours until
    // `most` is reached. Walking by index stays valid when `push_back` moves the storage.
    for (std::size_t next = 0; next < cells.size(); ++next) {
        for (const Point cell : among) {
            const bool isNew = IsPlain(cell) && std::ranges::count(cells, cell) == 0;
            if (cells.size() < most && isNew && joins(cell, cells[next])) cells.push_back(cell);
        }
    }
    return cells;
}

bool Trimmer::Add(BubbleType kind, Setting setting, const std::vector<Point>& among) {
    std::vector<Point> starts;
    std::ranges::copy_if(among, std::back_inserter(starts), [&](Point at) { return Suits(at, kind, setting); });
    if (starts.empty()) return false;
    // Phase and stage are drawn once for the whole helping, so its cells and their twins all
    // match.
    const BubbleType phase = EitherPhase(kind);
    const int woodStage = RandomInt(0, 3);
    // `Spread` finishes before the first cell is written, since it needs the start's colour and
    // plain cells to compare.
    for (const Point cell : Spread(RandomItem(starts), setting, among)) {
        for (const Point twin : twins(cell)) Apply(board.at(twin), phase, woodStage);
    }
    return true;
}

} // namespace dawdle::levels
