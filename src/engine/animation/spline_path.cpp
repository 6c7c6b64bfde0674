/*
 * Measures a path as a line of world points with running distances, and moves objects along it by
 * length. `Rebuild` bakes both lists, and `PositionAt` and `Length` read only those. The follower
 * turns its speed into a share of that length each frame and asks the path for the position.
 */
#include "engine/animation/spline_path.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/render/mesh_shapes.h"

namespace dawdle {

void SplinePath::Rebuild() {
    std::vector<Vec3> local = points;
    if (local.empty()) {
        for (const auto& child : object->Children()) local.push_back(child->LocalPosition());
    }
    if (smooth) local = shapes::Spline(local, closed);
    if (closed && !local.empty()) local.push_back(local.front());

    line.clear();
    distances.clear();
    for (const Vec3& point : local) {
        const Vec3 world = object->ToWorld(point);
        // With an unscaled object, a closed path through (0,0,0), (3,0,0) and (3,4,0) gets the
        // distances 0, 3, 7 and 12.
        distances.push_back(line.empty() ? 0 : distances.back() + Distance(line.back(), world));
        line.push_back(world);
    }
}

float SplinePath::Length() const {
    return distances.empty() ? 0 : distances.back();
}

Vec3 SplinePath::PositionAt(double fraction) const {
    if (line.empty()) return object->Position();
    const float distance = static_cast<float>(std::clamp(fraction, 0.0, 1.0)) * Length();
    // Finds the first point strictly farther on, so repeated points are stepped over and the two
    // distances below differ. Half of 0, 3, 7, 12 is 6, three quarters of the way from 3 to 7.
    const auto next = std::upper_bound(distances.begin(), distances.end(), distance) - distances.begin();
    if (next >= std::ssize(line)) return line.back();
    if (next == 0) return line.front();
    return Lerp(line[next - 1], line[next], InverseLerp(distances[next - 1], distances[next], distance));
}

void SplineFollower::Rebuild() {
    percent = 0;
}

void SplineFollower::OnFrame() {
    if (!follow || !path) return;
    const float length = path->Length();
    // At speed 2 on a length of 10, a frame of 0.1 seconds adds 0.02. A path without length counts
    // as finished, which avoids dividing by zero.
    percent = length > 0 ? std::min(percent + followSpeed * Time::Delta() / length, 1.0) : 1.0;
    object->SetPosition(path->PositionAt(percent));
}

REGISTER_COMPONENT(SplinePath, points, closed, smooth, Rebuild, Length);
REGISTER_COMPONENT(SplineFollower, path, followSpeed, follow, Rebuild, Percent);

} // namespace dawdle
