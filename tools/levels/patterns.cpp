#include "levels/patterns.h"

#include <algorithm>
#include <set>

#include "engine/core/random.h"

namespace dawdle::levels {
namespace {

/// Half cells from the board's middle line, to the right.
int Across(Point cell) {
    return 2 * cell.x + (Coordinate::IsOddRow(cell.y) ? 1 : 0) - (Coordinate::width - 1);
}

Point CellAt(int across, int y) {
    return {(across + Coordinate::width - 1 - (Coordinate::IsOddRow(y) ? 1 : 0)) / 2, y};
}

/// A patch of one colour, and the place in the palette that it would like.
struct Patch {
    int shade = 0;
    int part = 0; ///< tells apart patches that want the same shade

    auto operator<=>(const Patch&) const = default;
};

/// A cell as a pattern sees it: folded into the right half.
struct Spot {
    int out;    ///< half cells from the middle line
    int y;      ///< row
    int middle; ///< an even row near the centre
    int size;   ///< 2 for a fine pattern, else 3

    // The diagonals that it is on, counted so that they are never negative.
    int Inward() const { return (out + y) / 2; }
    int Outward() const { return (out - y) / 2 + 6; }
    int StepsFrom(int across, int row) const { return HexDistance(CellAt(out, y), CellAt(across, row)); }
};

/// Seven cells to a flower, with an eye of another colour.
Patch Flowers(Spot s) {
    const auto isEye = [&](Point cell) { return ((Across(cell) + 5 * (cell.y - s.middle)) / 2) % 7 == 0; };
    const Point cell = CellAt(s.out, s.y);
    if (isEye(cell)) return {0, s.y * 20 + s.out};
    for (const auto [across, down] : {std::pair(2, 0), {-2, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        const Point eye = CellAt(s.out + across, s.y + down);
        if (isEye(eye)) return {1 + (eye.y + 1) / 3, eye.y * 20 + eye.x};
    }
    return {};
}

Patch Rays(Spot s) {
    const float degrees =
        std::atan2(s.out / 2.f, (s.y + 0.6f) * Coordinate::kRowRatio) * 180 / std::numbers::pi_v<float>;
    return {static_cast<int>(degrees + 9) / 20 + 2 * (s.StepsFrom(0, 0) / (s.size + 1))};
}

constexpr Patch (*kPatterns[])(Spot) = {
    [](Spot s) -> Patch { return {s.Inward() / (s.size - 1)}; },                                   // chevrons
    [](Spot s) -> Patch { return {s.Inward() / 2 + 2 * (s.Outward() / s.size), s.Inward() / 2}; }, // lozenges
    [](Spot s) -> Patch { return {s.StepsFrom(0, s.middle)}; },                                    // rings
    [](Spot s) -> Patch { return {(s.out + s.size) / (2 * s.size) + 2 * (s.y / 2), s.y / 2}; },    // tiles
    [](Spot s) -> Patch { return {s.Outward() / (s.size - 1)}; },                                  // gables
    Flowers,
    [](Spot s) -> Patch { return {s.StepsFrom(6, s.middle)}; },                                  // eyes
    [](Spot s) -> Patch { return {s.Inward() / 3 + s.Outward() / 3 + 2 * (s.y / 3), s.y / 3}; }, // triangles
    Rays,
    [](Spot s) -> Patch { return {(s.out + 2) / 4 + s.y / (s.size + 1), s.y / (s.size + 1)}; },           // columns
    [](Spot s) -> Patch { return {(s.y + std::abs(s.out % 6 - 3) + 1) / 2 + 2 * (s.out / 7)}; },          // waves
    [](Spot s) -> Patch { return {s.Outward() + s.Inward() / (s.size + 1), s.Inward() / (s.size + 1)}; }, // feathers
    [](Spot s) -> Patch { return {s.StepsFrom(0, 0) / 2 + 2 * (s.out > s.y), s.out > s.y}; },             // swags
};

/// Gives each patch the first colour, from the one it would like, that no patch beside it has.
void PaintPatches(Board& board, const std::map<Patch, std::vector<Point>>& patches, std::span<const int> colors) {
    for (const auto& [patch, cells] : patches) {
        std::set<int> beside;
        for (const Point cell : cells) {
            for (const Point other : CellsAround(cell)) {
                if (board.contains(other)) beside.insert(board.at(other).color);
            }
        }
        const auto colorAt = [&](std::size_t skipped) { return colors[(patch.shade + skipped) % colors.size()]; };
        std::size_t skipped = 0;
        while (skipped < colors.size() && beside.contains(colorAt(skipped))) ++skipped;
        for (const Point cell : cells) board.at(cell).color = colorAt(skipped);
    }
}

/// A cell of a wheel: its ring, which sixth it is in, and how far along that sixth's side.
struct WheelSpot {
    int ring, sixth, along;

    int FromCorner() const { return std::min(along, ring - along); }
};

/// The outline of a wheel.
struct Rim {
    std::string_view name;
    bool (*holds)(WheelSpot);
};

constexpr Rim kRims[] = {
    {"Hexagon", [](WheelSpot s) { return s.ring <= 4; }},
    {"Star", [](WheelSpot s) { return s.ring <= 2 || (s.ring <= 4 && s.FromCorner() == s.ring / 2); }},
    {"Cartwheel", [](WheelSpot s) { return s.ring <= 4 && (s.ring != 2 || s.along == 0); }},
    {"Saw blade", [](WheelSpot s) { return s.ring <= 3 || (s.ring == 4 && s.along < 2); }},
    {"Clover", [](WheelSpot s) { return s.ring <= 2 || (s.ring <= 4 && (s.sixth % 2 == 0 || s.along == 0)); }},
    {"Rosette", [](WheelSpot s) { return s.ring <= 3 || (s.ring == 4 && s.along > 0); }},
    {"Snowflake", [](WheelSpot s) { return s.ring <= 3 || (s.ring == 4 && s.along != 2); }},
    {"Sun", [](WheelSpot s) { return s.ring <= 4 || (s.FromCorner() == 2); }},
};

// No ring is of one colour, or one shot would bring down all that is outside it.
constexpr Patch (*kWheelPatterns[])(WheelSpot) = {
    [](WheelSpot s) -> Patch { return {s.ring == 1 ? s.sixth % 2 : 2 + (s.sixth + s.ring / 4) % 2}; },
    [](WheelSpot s) -> Patch { return {s.ring <= 2 ? (s.sixth + (s.along > 0)) % 2 : 2 + (s.along > 1)}; },
    [](WheelSpot s) -> Patch { return {(s.sixth + (2 * s.along >= s.ring)) % 2 + 2 * (s.ring % 2)}; },
    [](WheelSpot s) -> Patch { return {s.sixth % 2 + 2 * (s.along / 2)}; },
    [](WheelSpot s) -> Patch { return {s.sixth % 2 + 2 * ((s.ring - 1) / 2)}; },
    [](WheelSpot s) -> Patch {
        return {s.along == 0 ? s.sixth % 2 : 2 + (s.sixth + s.ring / 4) % 2 + s.FromCorner() / 2};
    },
    [](WheelSpot s) -> Patch { return {s.ring - s.along + s.sixth % 2 * 2, s.sixth % 2}; },
};

} // namespace

int HexDistance(Point a, Point b) {
    const int rows = std::abs(a.y - b.y);
    return rows + std::max(0, (std::abs(Across(a) - Across(b)) - rows) / 2);
}

Point Mirrored(Point cell) {
    return {RowWidth(cell.y) - 1 - cell.x, cell.y};
}

Point Turned(Point cell, int sixths) {
    int across = Across(cell), down = cell.y - kHub.y;
    for (; sixths > 0; --sixths) std::tie(across, down) = std::pair((across - 3 * down) / 2, (across + down) / 2);
    return CellAt(across, kHub.y + down);
}

void PaintPattern(Board& board, int pattern, bool fine, std::span<const int> colors) {
    const int middle = 2 * RandomInt(1, 3);
    std::map<Patch, std::vector<Point>> patches;
    for (const auto& [at, cell] : board) {
        if (cell.color != ColorCode::kRandom) continue;
        const Spot spot{std::abs(Across(at)), at.y, middle, fine ? 2 : 3};
        patches[kPatterns[pattern % std::size(kPatterns)](spot)].push_back(at);
    }
    PaintPatches(board, patches, colors);
}

Board DrawWheel(int design, std::span<const int> colors) {
    constexpr int kRings = 5;
    Board board;
    std::map<Patch, std::vector<Point>> patches;
    for (int ring = 1; ring <= kRings; ++ring) {
        for (int place = 0; place < 6 * ring; ++place) {
            const WheelSpot spot{ring, place / ring, place % ring};
            if (!kRims[design % std::size(kRims)].holds(spot)) continue;
            const Point cell = Turned(CellAt(2 * ring - spot.along, kHub.y + spot.along), spot.sixth);
            board[cell].color = ColorCode::kRandom;
            patches[kWheelPatterns[design % std::size(kWheelPatterns)](spot)].push_back(cell);
        }
    }
    PaintPatches(board, patches, colors);
    board[kHub] = {BubbleType::Spinner};
    return board;
}

std::string WheelName(int design) {
    return std::string(kRims[design % std::size(kRims)].name);
}

} // namespace dawdle::levels
