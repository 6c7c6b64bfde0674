/*
 * Paints each board as a small picture of discs and lays the pictures out on one labelled sheet.
 * BoardSheet finds the tallest board first, so that Draw can give every picture the same size.
 * Within a cell, later discs cover earlier ones, which is how rims and eyes come about.
 */
#include "levels/board_sheet.h"

#include <algorithm>

#include <fmt/format.h>

namespace dawdle::levels {
namespace {

using enum BubbleType;

constexpr int kCellPixels = 13, kColumns = 12;
// Indexed by a cell's base colour, so the order matters.
constexpr std::array kColors{0xF0484Cu, 0x4CC45Cu, 0x3C96F0u, 0xFFDC3Cu, 0xB060E8u, 0xFF9428u};
constexpr unsigned kBackdrop = 0x262B40, kGrey = 0xDDDDE4, kBrown = 0x7A5A40, kWhite = 0xFFFFFF, kBlack = 0x000000;

// `share` is the disc's diameter in cells. Odd rows sit half a cell to the right: column 3 is
// centred at 3.5 * 13 = 45.5 pixels in an even row and at 52 in an odd one.
void Disc(Snapshot& picture, Point cell, float share, unsigned color) {
    const Vec2 centre =
        Vec2(cell.x + (Coordinate::IsOddRow(cell.y) ? 1 : 0.5f), cell.y * Coordinate::kRowRatio + 0.5f) *
        float{kCellPixels};
    const float radius = share * kCellPixels / 2;
    // Only the far edges are clipped. A share of up to 1 cannot reach below 0, as the first cell's
    // centre and radius are both 6.5.
    for (int y = FloorToInt(centre.y - radius); y < std::min<float>(centre.y + radius, picture.height); ++y) {
        for (int x = FloorToInt(centre.x - radius); x < std::min<float>(centre.x + radius, picture.width); ++x) {
            if (Distance(Vec2(x + 0.5f, y + 0.5f), centre) > radius) continue;
            picture.pixels[y * picture.width + x] = Pixel::From(Color::Hex(color));
        }
    }
}

Snapshot Draw(const Board& board, int rows) {
    Snapshot picture{kCellPixels * Coordinate::width, CeilToInt((rows * Coordinate::kRowRatio + 1) * kCellPixels)};
    picture.pixels.assign(picture.width * picture.height, Pixel::From(Color::Hex(kBackdrop)));
    for (const auto& [at, cell] : board) {
        // A random colour must not be used as an index into kColors, so it is drawn plain.
        const bool hasColor = IsColorType(cell.kind) && cell.color != ColorCode::kRandom;
        const unsigned plain = IsDestroyType(cell.kind) && cell.kind != Wood ? kGrey : kBrown;
        if (cell.cover) Disc(picture, at, 1, kBrown);
        // On a cover the disc shrinks to 0.65 * 13 = 8.45 pixels across, which leaves the rim in
        // sight.
        Disc(picture, at, cell.cover ? 0.65f : 1, hasColor ? kColors[ColorCode::Base(cell.color)] : plain);
        if (cell.kind == RubberDuck) {
            Disc(picture, at, 0.5f, kWhite);
        } else if (cell.creator || (hasColor && cell.kind != Normal) || IsSpecialBubble(cell.kind)) {
            Disc(picture, at, 0.4f, kBlack);
        }
    }
    return picture;
}

} // namespace

Snapshot BoardSheet(std::span<const LevelSource> sources) {
    int rows = 0;
    for (const LevelSource& source : sources) rows = std::max(rows, RowCount(source.board));
    std::vector<LabelledSnapshot> pictures;
    for (const LevelSource& source : sources) {
        pictures.push_back({fmt::format("{} {}", source.number, source.title), Draw(source.board, rows)});
    }
    return ContactSheet(pictures, kColumns, kCellPixels * Coordinate::width);
}

} // namespace dawdle::levels
