#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "platform/runtime/point.h"

namespace dawdle {

/// Up to six things around a cell, without an allocation: the searches ask for thousands.
template <class T>
class Neighbors {
public:
    void Add(T item) { items[count++] = item; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }

private:
    std::array<T, 6> items;
    std::size_t count = 0;
};

/// The geometry of the hexagonal board. Row 0 is at the top; odd rows sit half a cell to the right and are a cell
/// shorter. Positions are in the board's own space, where rows lie at negative y.
namespace Coordinate {

inline constexpr int width = 11;     ///< columns of an ordinary board
inline constexpr int height = 16;    ///< rows that the play screen makes room for
inline constexpr int gridWidth = 19; ///< columns of a spinner board
inline constexpr Point spinnerPoint{9, 10};
/// How far a spinner level's data is moved into the wider board.
inline constexpr Point kSpinnerShift{4, 4};
/// The height of a row as a share of a cell's width.
inline constexpr float kRowRatio = 0.866f;
/// What `GetDistancePointToLine` gives for a point that is not beside the segment.
inline constexpr float kFarAway = 999;

inline float sizeX = 1;
inline float sizeY = kRowRatio;
/// Sets both sizes from a cell's width.
void SetCellSize(float cellWidth);

/// `gridWidth` while a spinner level is running, else `width`.
int Columns();
constexpr bool IsOddRow(int y) {
    return y % 2 != 0;
}

Vec3 PuzzleToWorld(Point point);
inline Vec3 PuzzleToWorld(int x, int y) {
    return PuzzleToWorld(Point(x, y));
}
/// Not clamped to the board.
Point WorldToPuzzle(Vec3 position);

/// Left, right, the two below, the two above. The last cell of an odd row also gets the column that its row lacks.
Neighbors<Point> GetNeighborPoints(Point point);
/// The cells within `count` rings, ring by ring. From the second ring on that takes in `point` itself.
std::vector<Point> GetNeighbor2Points(Point point, int count);

float GetDistancePointToLine(Vec2 vPoint, Vec2 vStart, Vec2 vEnd);
/// Where two segments cross; zero when they do not.
Vec3 GetIntersectPoint(Vec2 AP1, Vec2 AP2, Vec2 BP1, Vec2 BP2);

} // namespace Coordinate
} // namespace dawdle
