#pragma once

#include <optional>
#include <set>
#include <span>
#include <vector>

#include "platform/runtime/point.h"

/// Finds the groups of blocks on a grid and walks round them.
namespace dawdle::QZCommon::QZTool {

/// Cells or labels by (x, y), with y growing upwards. They are wider than a byte so that labels never run out.
struct BlockGrid {
    BlockGrid(int xmax, int ymax, int fill = 0) : xmax(xmax), ymax(ymax), cells(xmax * ymax, fill) {}

    bool Contains(Point p) const { return p.x >= 0 && p.x < xmax && p.y >= 0 && p.y < ymax; }
    int& operator[](Point p) { return cells[p.y * xmax + p.x]; }

    int xmax, ymax;
    std::vector<int> cells;
};

// 0 outside the grid.
int Grid(const BlockGrid& grid, Point p);
int Grid(const BlockGrid& grid, int x, int y);

BlockGrid CreateBitMapFromBlocks(std::span<const Point> blks, int posVal, int negVal, int xmax, int ymax);
/// Gives each connected group of set cells one label in `labels`, which starts as zeros. Returns the largest label;
/// numbers below it may be unused.
int ConnectedComponentLabeling(const BlockGrid& data, BlockGrid& labels, int xmax, int ymax, bool use8Way);
// The values other than 0 among the neighbours that a scan from the top left has already passed.
std::set<int> Get5Neighbors(const BlockGrid& grid, Point cur);
std::set<int> Get3Neighbors(const BlockGrid& grid, Point cur);

/// Which cells of the 2 x 2 window from (x, y) hold `v`, as bits counter-clockwise from the lower left.
int MarchingSquareVal(const BlockGrid& data, int x, int y, int v);
/// The lowest, then leftmost cell with that value; (-1, -1) when there is none.
Point FindFirstOccurance(const BlockGrid& grid, int val);
/// The windows along the label's border, counter-clockwise and ending where they began.
std::optional<std::vector<Point>> CreateEdgePointsForLabel(const BlockGrid& labels, int labelIndex);
/// Writes the grid to the log, top row first.
void Print(const BlockGrid& board);

} // namespace dawdle::QZCommon::QZTool
