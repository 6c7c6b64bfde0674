#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "platform/runtime/point.h"

namespace dawdle {

namespace puzzle {
struct Stage;
}

/// Where a shot stops.
struct ParkingStateInfo {
    enum class WALL { LEFT, RIGHT, BOTTOM, TOP };

    Vec3 destPosition{}; ///< half a step past the landing cell: the point of impact
    Point destPoint;     ///< the landing cell
    Vec3 direction{};    ///< at the end of the flight
    // For the turn of a spinner board.
    Vec3 hitWallPos{}; ///< the last bounce, or else the shooter
    WALL wall = WALL::BOTTOM;
};

/// A whole flight, worked out before it begins.
struct ShotPath {
    std::vector<Vec3> movePaths;  ///< in the world, evenly spaced
    std::vector<int> bounceSound; ///< the indices of the points on a wall
    int reflectCount = 0;
    bool lost = false; ///< it bounces too often, leaves by the bottom or finds no cell, and so never lands
    ParkingStateInfo parkingStateInfo;
};

namespace puzzle {

inline constexpr int kMostBounces = 20;
/// From one guide dot to the next.
inline constexpr float kDotSpacing = 0.6666667f;

/// Where a step meets a wall.
struct WallHit {
    ParkingStateInfo::WALL wall;
    Vec3 point;

    bool OnSide() const { return wall == ParkingStateInfo::WALL::LEFT || wall == ParkingStateInfo::WALL::RIGHT; }
    Vec3 Reflect(Vec3 direction) const { return direction * (OnSide() ? Vec3(-1, 1, 1) : Vec3(1, -1, 1)); }
};

/// Ordinary levels have only side walls; a spinner's board has four.
std::optional<WallHit> CrossWall(const Stage& stage, bool isSpinner, Vec3 from, Vec3 to);
/// Whether a short step runs into a bubble.
bool IsCollidingBubble(const Stage& stage, bool isSpinner, Vec3 startPos, Vec3 endPos);
/// The flight from a world position along a unit direction, with the board as it stands.
ShotPath TraceShot(const Stage& stage, bool isSpinner, Vec3 start, Vec3 direction);

} // namespace puzzle
} // namespace dawdle
