#include "bubble/play/shot_path.h"

#include "bubble/play/puzzle_ctrl.h"

namespace dawdle::puzzle {
namespace {

using WALL = ParkingStateInfo::WALL;

float HalfRow() {
    return Coordinate::sizeY / 2;
}

void NoteBounce(ShotPath& path) {
    ++path.reflectCount;
    path.bounceSound.push_back(static_cast<int>(path.movePaths.size()));
}

// Both walks give the direction at their end.

Vec3 WalkToBoard(const PuzzleCtrl& pc, Vec3 at, Vec3 direction, ShotPath& path) {
    const float ceiling = pc.grid->object->Position().y - HalfRow();
    while (at.y < ceiling) {
        const Vec3 ahead = at + direction * HalfRow();
        const auto hit = CrossWall(pc, at, ahead);
        if (hit) {
            direction = hit->Reflect(direction);
            NoteBounce(path);
        }
        const bool blocked = IsCollidingBubble(pc, at, ahead) || (hit && IsCollidingBubble(pc, at, hit->point));
        if (blocked || path.reflectCount > kMostBounces) break;
        at = hit ? hit->point : ahead;
        path.movePaths.push_back(at);
    }
    return direction;
}

Vec3 WalkRoundSpinner(const PuzzleCtrl& pc, Vec3 at, Vec3 direction, ShotPath& path) {
    ParkingStateInfo& parking = path.parkingStateInfo;
    parking.hitWallPos = at;
    direction *= kDotSpacing;
    while (path.reflectCount <= kMostBounces) {
        const Vec3 ahead = at + direction * HalfRow();
        if (const auto hit = CrossWall(pc, at, ahead)) {
            if (hit->wall == WALL::BOTTOM) path.reflectCount = kMostBounces;
            parking.wall = hit->wall;
            parking.hitWallPos = at = hit->point;
            direction = hit->Reflect(direction);
            NoteBounce(path);
            path.movePaths.push_back(at);
            if (IsCollidingBubble(pc, at + direction, at)) break;
        } else {
            if (IsCollidingBubble(pc, at, ahead)) break;
            path.movePaths.push_back(at = ahead);
        }
    }
    return direction;
}

Point CellAt(const BubbleGrid& grid, Vec3 position) {
    const Point cell = Coordinate::WorldToPuzzle(grid.object->ToLocal(position));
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
std::optional<WallHit> CrossWall(const PuzzleCtrl& pc, Vec3 from, Vec3 to) {
    const Vec3 step = to - from;
    const auto atX = [&](WALL wall, float x) {
        return WallHit{wall, {x, from.y + step.y / step.x * (x - from.x), from.z}};
    };
    const auto atY = [&](WALL wall, float y) {
        return WallHit{wall, {from.x + step.x / step.y * (y - from.y), y, from.z}};
    };
    if (step.x < 0 && to.x <= pc.minX) return atX(WALL::LEFT, pc.minX);
    if (step.x > 0 && to.x >= pc.maxX) return atX(WALL::RIGHT, pc.maxX);
    if (!pc.isSpinner) return {};
    if (step.y < 0 && to.y <= pc.minY) return atY(WALL::BOTTOM, pc.minY);
    if (step.y > 0 && to.y >= pc.maxY) return atY(WALL::TOP, pc.maxY);
    return {};
}

bool IsCollidingBubble(const PuzzleCtrl& pc, Vec3 startPos, Vec3 endPos) {
    constexpr float kProbeRadius = 0.1f;
    return pc.isSpinner ? pc.grid->OverlapsBubble((startPos + endPos) / 2.f, kProbeRadius)
                        : pc.grid->IsCollidingBubble(startPos, endPos);
}

ShotPath TraceShot(const PuzzleCtrl& pc, Vec3 start, Vec3 direction) {
    ShotPath path;
    direction = pc.isSpinner ? WalkRoundSpinner(pc, start, direction, path) : WalkToBoard(pc, start, direction, path);
    path.lost = path.reflectCount > kMostBounces;
    if (!path.lost) Land(*pc.grid, direction, path);
    return path;
}

} // namespace dawdle::puzzle
