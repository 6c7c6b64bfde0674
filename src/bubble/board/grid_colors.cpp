/*
 * Works out which colours are worth giving to the player. `GetRemainColor` lists the colours
 * present in the lowest rows, or higher up if those have none. `GetEdgeColors` first draws by
 * chance whether to help at all, then looks only at bubbles that `OpenEdge` can reach from below
 * and prefers colours that already have a partner beside them. Both lists are free of duplicates
 * and keep the order in which the colours were found.
 */
#include <algorithm>

#include "bubble/board/board_host.h"
#include "bubble/board/bubble_grid.h"
#include "bubble/data/common.h"
#include "bubble/data/data_container.h"
#include "engine/device/settings.h"

namespace dawdle {
namespace {

/// True when it was not there yet.
template <class T>
bool AddOnce(std::vector<T>& list, const T& item) {
    const bool isNew = std::ranges::find(list, item) == list.end();
    if (isNew) list.push_back(item);
    return isNew;
}

/// The longer the player's winning streak, the less often the shooter is helped.
bool AssistGranted(bool logged) {
    const BoardHost* host = BoardHost::Running();
    const auto [percents, firstLevel] = Common::AssistOf(Root::GetPostfix());
    // No draw takes place without a running level or before the first level that the table applies
    // to: help is then certain.
    if (!host || host->currentLevel->levelNumber + 1 < firstLevel) return true;

    const int half = static_cast<int>(percents.size()) / 2;
    // The middle entry stands for no streak, which is also what a level already cleared counts as.
    // With five entries `half` is 2, so a streak of 7 is cut to 2 and reads entry 4, and one of -7
    // reads entry 0.
    const int streak =
        host->currentLevel->record().isClear ? 0 : Clamp(Settings::GetInt(Common::kStreakKey), -half, half);
    const int percent = percents[half + streak];
    const bool granted = percent >= RandomInt(0, 100);
    if (logged) Log::Info("현재 연승은 {} 확률은 {} 적용 {}", streak, percent, granted ? 'O' : 'X');
    return granted;
}

} // namespace

std::vector<int> BubbleGrid::GetRemainColor(int calculateColorLineCount) const {
    const auto colorsIn = [this](int firstRow, int lastRow) {
        std::vector<int> colors;
        for (const auto& bubble : GetBubbleOverDeadline(firstRow, lastRow)) {
            if (!IsColorType(bubble->Kind())) continue;
            // A bubble that is not resting still counts while a wing covers it.
            if (!bubble->IsResting() && !HasCover(bubble->Cell(), BubbleType::Wing)) continue;
            const int code = bubble->bubbleInfo.c;
            AddOnce(colors, ColorCode::Base(code));
            if (ColorCode::IsPair(code)) AddOnce(colors, ColorCode::Overlay(code));
        }
        return colors;
    };
    // With the lowest row at 12 and a count of 4, rows 8 to 12 are searched first, and rows 0 to 7
    // only if those hold no colour.
    const int lowest = GetHighY(), start = lowest - calculateColorLineCount;
    const auto colors = colorsIn(start, lowest);
    return colors.empty() && start > 0 ? colorsIn(0, start - 1) : colors;
}

// The bubbles of the lowest rows that border the empty space reaching up from below the board.
BubbleList BubbleGrid::OpenEdge(int lines) const {
    // With the lowest row at 12 and 4 lines, the fill stays within rows 8 to 13. Row 13 holds no
    // bubbles, so the fill can run along it to every gap.
    const int bottom = GetHighY() + 1, top = std::max(bottom - 1 - lines, 0);
    std::vector<Point> open{{Coordinate::width / 2, bottom}};
    BubbleList edge;
    // `open` grows during the loop, hence the index. A pocket that bubbles close off is never
    // entered, so its walls are not part of the edge.
    for (std::size_t next = 0; next < open.size(); ++next) {
        for (const Point cell : Coordinate::GetNeighborPoints(open[next])) {
            if (cell.y < top || cell.y > bottom || Get(cell) || !AddOnce(open, cell)) continue;
            for (const auto& bubble : GetNeighborBubbles(cell)) {
                if (bubble->Cell().y >= top) AddOnce(edge, bubble);
            }
        }
    }
    return edge;
}

std::vector<int> BubbleGrid::GetEdgeColors(int calculateColorLineCount, bool isShooter) const {
    if (!AssistGranted(isShooter)) return {};

    std::vector<int> paired, all;
    for (const auto& bubble : OpenEdge(calculateColorLineCount)) {
        if (!IsColorType(bubble->Kind())) continue;
        const int code = bubble->bubbleInfo.c;
        // Each bubble on the edge offers one colour at most.
        for (const auto& neighbor : GetNeighborBubbles(bubble->Cell())) {
            if (!IsColorType(neighbor->Kind())) continue;
            const auto offer = [&](int color) {
                AddOnce(all, color);
                // True only for a colour that the neighbour shares and that is new to `paired`. A
                // colour found before does not end the search, so the bubble can still contribute
                // another one.
                return ColorCode::Carries(neighbor->bubbleInfo.c, color) && AddOnce(paired, color);
            };
            if (ColorCode::IsPair(code) && offer(ColorCode::Overlay(code))) break;
            if (offer(ColorCode::Base(code))) break;
        }
    }
    // An empty result means either that help was refused or that no edge bubble has a coloured
    // neighbour.
    return paired.empty() ? all : paired;
}

} // namespace dawdle
