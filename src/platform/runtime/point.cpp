/*
 * Compares, prints and measures grid points, and names the compass step from one to another.
 */
#include "platform/runtime/point.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/debugger.h"

namespace dawdle {

bool Point::Equals(const Point* other) const {
    return Debugger::Assert(other != nullptr) && *this == *other;
}

std::string Point::ToString() const {
    return fmt::format("[{},{}]", x, y);
}

float Point::DistanceTo(Point other) const {
    const double dx = static_cast<double>(x) - other.x, dy = static_cast<double>(y) - other.y;
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

Point::CardinalDirection Point::DirectionTo(Point other) const {
    // Only the sign of each difference counts: (9,2) seen from (4,1) clamps to (1,1), index 3, so
    // SE. The order must stay that of the enum; equal points give None.
    static constexpr Point kOffsets[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    const auto found = std::ranges::find(kOffsets, Point(x - other.x, y - other.y, -1, 1));
    return found == std::end(kOffsets) ? CardinalDirection::None : static_cast<CardinalDirection>(found - kOffsets);
}

} // namespace dawdle
