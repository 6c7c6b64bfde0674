/*
 * Labels connected groups of cells and traces the border of one label as a closed list of grid
 * steps. Labelling scans once to hand out provisional numbers and again to merge them; tracing
 * then slides a 2 x 2 window round the finished labels. Reads outside the grid give 0, which lets
 * both work at the edges without special cases.
 */
#include "platform/runtime/toolkit/block_grid.h"

#include <algorithm>

#include "engine/core/log.h"

namespace dawdle::QZCommon::QZTool {
namespace {

constexpr Point kStepLeft{-1, 0}, kStepRight{1, 0}, kStepUp{0, 1}, kStepDown{0, -1};

std::set<int> ValuesAround(const BlockGrid& grid, Point centre, std::initializer_list<Point> offsets) {
    std::set<int> values;
    for (const Point offset : offsets) values.insert(Grid(grid, centre + offset));
    // Unlabelled cells and places outside the grid read as 0 and do not count as neighbours.
    values.erase(0);
    return values;
}

// At 0 no cell of the window holds the value and at 15 all four do, so there is no border to
// follow.
bool IsOnBorder(int window) {
    return window != 0 && window != 15;
}

// Steps so that the label stays on the left. A lone cell gives windows 4, 8, 1 and 2, hence right,
// up, left and down. Windows 5 and 10 are passed twice on one walk, and only the previous step
// tells the two passes apart.
Point NextStep(int window, Point previous) {
    // clang-format off
    switch (window) {
        case 1: case 3: case 7: return kStepLeft;
        case 2: case 6: case 14: return kStepDown;
        case 4: case 12: case 13: return kStepRight;
        // Two cells that touch at a corner: keep both inside the border.
        case 5: return previous == kStepUp ? kStepRight : kStepLeft;
        case 10: return previous == kStepLeft ? kStepUp : kStepDown;
        default: return kStepUp;
    }
    // clang-format on
}

} // namespace

int Grid(const BlockGrid& grid, Point p) {
    return grid.Contains(p) ? grid.cells[p.y * grid.xmax + p.x] : 0;
}

int Grid(const BlockGrid& grid, int x, int y) {
    return Grid(grid, {x, y});
}

BlockGrid CreateBitMapFromBlocks(std::span<const Point> blks, int posVal, int negVal, int xmax, int ymax) {
    BlockGrid grid(xmax, ymax, negVal);
    for (const Point block : blks) {
        if (grid.Contains(block)) grid[block] = posVal;
    }
    return grid;
}

int ConnectedComponentLabeling(const BlockGrid& data, BlockGrid& labels, int xmax, int ymax, bool use8Way) {
    std::vector<int> joinedTo{0}; // by label: a smaller one of the same group, or itself
    const auto smallestOf = [&](int label) {
        while (joinedTo[label] != label) label = joinedTo[label];
        return label;
    };
    for (int y = ymax - 1; y >= 0; --y) {
        for (int x = 0; x < xmax; ++x) {
            if (Grid(data, x, y) == 0) continue;
            const auto around = use8Way ? Get5Neighbors(labels, {x, y}) : Get3Neighbors(labels, {x, y});
            // Entry 0 stands for no label, so new labels start at 1 and begin as their own
            // smallest. The set is sorted, so its first value is the smallest neighbour.
            const int label = around.empty() ? joinedTo.emplace_back(joinedTo.size()) : *around.begin();
            labels[{x, y}] = label;
            for (const int other : around) {
                const int ours = smallestOf(label), theirs = smallestOf(other);
                // Links run from larger to smaller, which keeps smallestOf from looping. The arms
                // of a U get 1 and 2, and the cell where they meet links 2 to 1.
                joinedTo[std::max(ours, theirs)] = std::min(ours, theirs);
            }
        }
    }
    int largest = 0;
    for (int& label : labels.cells) {
        // Links made late in the scan also affect cells labelled early, so the numbers are settled
        // only now.
        label = smallestOf(label);
        largest = std::max(largest, label);
    }
    return largest;
}

std::set<int> Get5Neighbors(const BlockGrid& grid, Point cur) {
    return ValuesAround(grid, cur, {kStepLeft, kStepUp + kStepLeft, kStepUp, kStepUp + kStepRight});
}

std::set<int> Get3Neighbors(const BlockGrid& grid, Point cur) {
    return ValuesAround(grid, cur, {kStepLeft, kStepUp});
}

int MarchingSquareVal(const BlockGrid& data, int x, int y, int v) {
    return (Grid(data, x, y) == v) | (Grid(data, x + 1, y) == v) << 1 | (Grid(data, x + 1, y + 1) == v) << 2 |
           (Grid(data, x, y + 1) == v) << 3;
}

Point FindFirstOccurance(const BlockGrid& grid, int val) {
    const int index = static_cast<int>(std::ranges::find(grid.cells, val) - grid.cells.begin());
    // Cells are stored row by row from the bottom: with xmax 3, index 7 is (1, 2).
    return index < std::ssize(grid.cells) ? Point(index % grid.xmax, index / grid.xmax) : Point(-1, -1);
}

std::optional<std::vector<Point>> CreateEdgePointsForLabel(const BlockGrid& labels, int labelIndex) {
    const Point first = FindFirstOccurance(labels, labelIndex);
    if (first.x < 0) return {};
    // The found cell is the upper right one of this window, and for a label other than 0 the other
    // three cannot hold it, so the walk begins at window 4. Label 0 also matches places outside
    // the grid and can give 15, which is refused.
    const Point start = first - Point(1, 1);
    if (const int window = MarchingSquareVal(labels, start.x, start.y, labelIndex); !IsOnBorder(window)) {
        Log::Error("CreateBoundMeshFromBlocks initialVal({}) is out of range {}", window, start.ToString());
        return {};
    }
    std::vector<Point> border{start};
    Point step;
    do {
        const Point at = border.back();
        const int window = MarchingSquareVal(labels, at.x, at.y, labelIndex);
        if (!IsOnBorder(window)) {
            Log::Error("CreateBoundMeshFromBlocks MarchingSquareVal for {} is {}", at.ToString(), window);
            return {};
        }
        step = NextStep(window, step);
        border.push_back(at + step);
    } while (border.back() != start);
    return border;
}

void Print(const BlockGrid& board) {
    std::string text;
    for (int y = board.ymax - 1; y >= 0; --y) {
        for (int x = 0; x < board.xmax; ++x) text += std::to_string(Grid(board, x, y));
        text += '\n';
    }
    Log::Write(LogKind::Info, text);
}

} // namespace dawdle::QZCommon::QZTool
