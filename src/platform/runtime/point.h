#pragma once

#include <functional>
#include <string>

namespace dawdle {

/// A cell of an integer grid: x is the column, y the row, and rows grow southwards.
struct Point {
    enum class CardinalDirection { None = -1, N, NE, E, SE, S, SW, W, NW };

    int x = 0;
    int y = 0;

    static const Point Empty;

    constexpr Point() = default;
    constexpr Point(int x, int y) : x(x), y(y) {}
    /// Clamps both coordinates, testing the upper bound first.
    constexpr Point(int x, int y, int min, int max) : x(Clamped(x, min, max)), y(Clamped(y, min, max)) {}

    constexpr int X() const { return x; }
    constexpr int Y() const { return y; }

    constexpr auto operator<=>(const Point&) const = default;
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    /// Comparing with an absent point fails an assertion.
    bool Equals(const Point* other) const;
    constexpr int GetHashCode() const { return x ^ y; }
    /// As "[3,-1]".
    std::string ToString() const;

    constexpr void Set(Point other) { *this = other; }
    constexpr void Set(int newX, int newY) { *this = {newX, newY}; }
    constexpr void SetFromOffset(Point a, Point b) { *this = a - b; }
    constexpr void SetFromOffset(Point a, Point b, int min, int max) { *this = {a.x - b.x, a.y - b.y, min, max}; }

    float DistanceTo(Point other) const;
    /// True for the four orthogonal neighbours only.
    bool Adjacent(Point other) const { return DistanceTo(other) == 1; }
    /// Where this point lies as seen from `other`.
    CardinalDirection DirectionTo(Point other) const;

private:
    static constexpr int Clamped(int value, int min, int max) { return value > max ? max : value < min ? min : value; }
};

inline constexpr Point Point::Empty{};

} // namespace dawdle

template <>
struct std::hash<dawdle::Point> {
    std::size_t operator()(dawdle::Point point) const { return static_cast<std::size_t>(point.GetHashCode()); }
};
