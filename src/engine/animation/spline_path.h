#pragma once

#include <vector>

#include "engine/core/component.h"

namespace dawdle {

/// A curve through points in its object's space, measured by its length so that a fraction of it is an even share.
class SplinePath : public Component {
public:
    std::vector<Vec3> points; ///< in the object's space; with none, the children's local positions
    bool closed = true;       ///< runs back from the last point to the first
    bool smooth = false;      ///< a curve through the points rather than straight lines between them

    /// Measures the curve again; call it after moving the object or changing the points.
    void Rebuild();
    /// In world units.
    float Length() const;
    /// The world position at a fraction of the length, 0 being the first point; outside 0 to 1 it is held at the ends.
    Vec3 PositionAt(double fraction) const;

    void OnCreate() override { Rebuild(); }

private:
    std::vector<Vec3> line;       ///< the world points of the curve
    std::vector<float> distances; ///< of each of them from the start
};

/// Moves its object along a path at an even speed while `follow` is on, and stops at the path's end.
class SplineFollower : public Component {
public:
    Ref<SplinePath> path;
    float followSpeed = 1; ///< world units a second
    bool follow = false;

    /// Back to the path's start, which the object reaches at its next step.
    void Rebuild();
    /// How far along the path the object is, 0 to 1.
    double Percent() const { return percent; }

    void OnFrame() override;

private:
    double percent = 0;
};

} // namespace dawdle
