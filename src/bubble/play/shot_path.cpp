/*
 * Works out a whole shot before it flies. TraceShot picks one of two walks, which step along the
 * direction, bounce off the walls that CrossWall finds and stop at a bubble that IsCollidingBubble
 * finds. Both fill the same ShotPath with points and bounces and hand back the final direction.
 * Land then drops points from the end until one lies in a cell that can take the shot, and takes
 * the landing data from it.
 */
#include "bubble/play/shot_path.h"

#include "bubble/play/puzzle_state.h"

namespace dawdle::puzzle {
namespace {

using WALL = ParkingStateInfo::WALL;

float HalfRow() {
    return Coordinate::sizeY / 2;
}

// Runs before the wall point is pushed, so the current size is the index that this point will get:
// with 4 points stored, the bounce is noted as 4.
void NoteBounce(ShotPath& path) {
    ++path.reflectCount;
    path.bounceSound.push_back(static_cast<int>(path.movePaths.size()));
}

// Both walks give the direction at their end.

Vec3 WalkToBoard(const Stage& stage, bool isSpinner, Vec3 at, Vec3 direction, ShotPath& path) {
    const float ceiling = stage.grid->object->Position().y - HalfRow();
    while (at.y < ceiling) {
        const Vec3 ahead = at + direction * HalfRow();
        const auto hit = CrossWall(stage, isSpinner, at, ahead);
        if (hit) {
            direction = hit->Reflect(direction);
            NoteBounce(path);
        }
        const bool blocked = IsCollidingBubble(stage, isSpinner, at, ahead) ||
                             (hit && IsCollidingBubble(stage, isSpinner, at, hit->point));
        if (blocked || path.reflectCount > kMostBounces) break;
        at = hit ? hit->point : ahead;
        path.movePaths.push_back(at);
    }
    return direction;
}

Vec3 WalkRoundSpinner(const Stage& stage, bool isSpinner, Vec3 at, Vec3 direction, ShotPath& path) {
    ParkingStateInfo& parking = path.parkingStateInfo;
    parking.hitWallPos = at;
    // The scaled direction shortens each step to two thirds of half a row. Reflection keeps that
    // length, and the returned direction has it too.
    direction *= kDotSpacing;
    while (path.reflectCount <= kMostBounces) {
        const Vec3 ahead = at + direction * HalfRow();
        if (const auto hit = CrossWall(stage, isSpinner, at, ahead)) {
            // Raised to 20 here and to 21 by NoteBounce, which ends the loop and makes TraceShot
            // count the shot as lost.
            if (hit->wall == WALL::BOTTOM) path.reflectCount = kMostBounces;
            parking.wall = hit->wall;
            parking.hitWallPos = at = hit->point;
            direction = hit->Reflect(direction);
            NoteBounce(path);
            path.movePaths.push_back(at);
            if (IsCollidingBubble(stage, isSpinner, at + direction, at)) break;
        } else {
            if (IsCollidingBubble(stage, isSpinner, at, ahead)) break;
            path.movePaths.push_back(at = ahead);
        }
    }
    return direction;
}

Point CellAt(const BubbleGrid& grid, Vec3 position) {
    const Point cell = Coordinate::WorldToPuzzle(grid.object->ToLocal(position));
    // Odd rows hold one cell fewer: with a width of 11, x stops at 10 in an even row and at 9 in
    // an odd one. The row itself is not clamped.
    return {Clamp(cell.x, 0, Coordinate::gridWidth - (Coordinate::IsOddRow(cell.y) ? 2 : 1)), cell.y};
}

/// Cuts the flight back to the last free cell along it.
void Land(const BubbleGrid& grid, Vec3 direction, ShotPath& path) {
    auto& points = path.movePaths;
    while (!points.empty() && !grid.CanTakeShot(CellAt(grid, points.back()))) points.pop_back();
    path.lost = points.empty();
    if (path.lost) return;
    ParkingStateInfo& parking = path.parkingStateInfo;
    parking.destPoint = CellAt(grid, points.back());
    parking.direction = direction;
    parking.destPosition = grid.object->ToWorld(Coordinate::PuzzleToWorld(parking.destPoint)) + direction * HalfRow();
}

} // namespace

// Only a wall that the step heads for counts, so rounding can neither bounce a shot twice nor let it through.
std::optional<WallHit> CrossWall(const Stage& stage, bool isSpinner, Vec3 from, Vec3 to) {
    const Vec3 step = to - from;
    // The strict sign tests below also keep the divisor off zero. From (1, 0) to (3, 4) with a
    // wall at x = 2, the slope 4 / 2 gives the point (2, 2).
    const auto atX = [&](WALL wall, float x) {
        return WallHit{wall, {x, from.y + step.y / step.x * (x - from.x), from.z}};
    };
    const auto atY = [&](WALL wall, float y) {
        return WallHit{wall, {from.x + step.x / step.y * (y - from.y), y, from.z}};
    };
    if (step.x < 0 && to.x <= stage.minX) return atX(WALL::LEFT, stage.minX);
    if (step.x > 0 && to.x >= stage.maxX) return atX(WALL::RIGHT, stage.maxX);
    if (!isSpinner) return {};
    if (step.y < 0 && to.y <= stage.minY) return atY(WALL::BOTTOM, stage.minY);
    if (step.y > 0 && to.y >= stage.maxY) return atY(WALL::TOP, stage.maxY);
    return {};
}

bool IsCollidingBubble(const Stage& stage, bool isSpinner, Vec3 startPos, Vec3 endPos) {
    constexpr float kProbeRadius = 0.1f;
    return isSpinner ? stage.grid->OverlapsBubble((startPos + endPos) / 2.f, kProbeRadius)
                     : stage.grid->IsCollidingBubble(startPos, endPos);
}

ShotPath TraceShot(const Stage& stage, bool isSpinner, Vec3 start, Vec3 direction) {
    ShotPath path;
    direction = isSpinner ? WalkRoundSpinner(stage, isSpinner, start, direction, path)
                          : WalkToBoard(stage, isSpinner, start, direction, path);
    // After 20 bounces a shot can still land; the 21st loses it. Land sets the flag anew, so it
    // must not run for such a shot.
    path.lost = path.reflectCount > kMostBounces;
    if (!path.lost) Land(*stage.grid, direction, path);
    return path;
}

} // namespace dawdle::puzzle
