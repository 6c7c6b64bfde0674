/*
 * Maps board cells to world positions and back on staggered rows, and answers questions of
 * adjacency and line geometry. The conversions share the cell size set by `SetCellSize`, so
 * results from before a change of size no longer fit.
 */
#include "bubble/board/coordinate.h"

#include <algorithm>

#include "bubble/board/board_host.h"

namespace dawdle::Coordinate {

namespace {
constexpr float kHalfWidth = width / 2.f;
}

void SetCellSize(float cellWidth) {
    sizeX = cellWidth;
    sizeY = cellWidth * kRowRatio;
}

int Columns() {
    return BoardHost::SpinnerRunning() ? gridWidth : width;
}

// Even rows are centred on x = 0, odd rows sit half a cell to the right, and y falls as the row
// number grows.
Vec3 PuzzleToWorld(Point point) {
    const float shift = IsOddRow(point.y) ? sizeX / 2 : 0;
    return {sizeX * (point.x - kHalfWidth + 0.5f) + shift, -sizeY * point.y, 0};
}

Point WorldToPuzzle(Vec3 position) {
    // The row must come first, as it decides the shift to take off x. Nothing is clamped, so a
    // position off the board gives a cell off it.
    const int row = -RoundToInt(position.y / sizeY);
    const float shift = IsOddRow(row) ? sizeX / 2 : 0;
    return {RoundToInt((position.x - shift) / sizeX + kHalfWidth - 0.5f), row};
}

Neighbors<Point> GetNeighborPoints(Point point) {
    const auto [x, y] = point;
    const bool hasLeft = x >= 1, hasRight = x + 1 < Columns();
    Neighbors<Point> around;
    if (hasLeft) around.Add({x - 1, y});
    if (hasRight) around.Add({x + 1, y});
    const auto addRow = [&](int row) {
        // From (3, 1) the adjoining rows offer columns 3 and 4; from (3, 2) they offer 2 and 3.
        const int left = IsOddRow(y) ? x : x - 1;
        if (IsOddRow(y) || hasLeft) around.Add({left, row});
        if (hasRight) around.Add({left + 1, row});
    };
    addRow(y + 1);
    if (y >= 1) addRow(y - 1);
    return around;
}

// Grows outwards ring by ring. From a count of 2 the result includes `point` itself, found again
// through its neighbours: 6 + 12 + 1 = 19 cells in open space.
std::vector<Point> GetNeighbor2Points(Point point, int count) {
    const auto firstRing = GetNeighborPoints(point);
    std::vector<Point> cells(firstRing.begin(), firstRing.end());
    std::size_t next = 0;
    for (int ring = 2; ring <= count; ++ring) {
        // The end is fixed before the loop adds cells, so new ones wait for the next ring, and
        // `next` carries on so that no cell is expanded twice.
        for (const std::size_t ringEnd = cells.size(); next < ringEnd; ++next) {
            for (const Point cell : GetNeighborPoints(cells[next])) {
                if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
            }
        }
    }
    return cells;
}

float GetDistancePointToLine(Vec2 vPoint, Vec2 vStart, Vec2 vEnd) {
    const Vec2 along = vEnd - vStart;
    const float t = Dot(vPoint - vStart, along) / Dot(along, along);
    // Beyond either end the point counts as far away. A segment of no length gives NaN, which
    // fails both tests and ends the same way.
    return t >= 0 && t <= 1 ? Distance(vStart + along * t, vPoint) : kFarAway;
}

Vec3 GetIntersectPoint(Vec2 AP1, Vec2 AP2, Vec2 BP1, Vec2 BP2) {
    const Vec2 a = AP2 - AP1, b = BP2 - BP1;
    const float denominator = Cross(a, b);
    if (denominator == 0) return kZero;
    const float alongA = Cross(b, AP1 - BP1) / denominator;
    const float alongB = Cross(a, AP1 - BP1) / denominator;
    // Both segments must reach the crossing, and two that merely share their start do not count.
    if (alongA < 0 || alongA > 1 || alongB < 0 || alongB > 1 || (alongA == 0 && alongB == 0)) return kZero;
    return {AP1 + a * alongA, 0};
}

} // namespace dawdle::Coordinate
