/*
 * Moves an object along a polyline at a speed set only by the ease, however unequal the legs are.
 * Begin() turns the waypoints into points and running distances, and Show() turns progress into a
 * distance, finds the step that holds it, places and turns the object, then reports waypoints
 * passed. The two lists run in parallel, with waypoint n at index n * stepsPerLeg.
 */
#include <algorithm>

#include <glm/gtx/spline.hpp>

#include "engine/core/log.h"
#include "engine/tween/tween_state.h"

namespace dawdle {
namespace {

constexpr int kStepsPerCurve = 24;

/// Moves an object along a line of short straight steps, at an even speed.
class PathTween : public TweenState {
public:
    PathTween(Ref<Object> object, Space space, std::vector<Vec3> waypoints, float seconds, PathKind kind,
              PathFacing facing)
        : TweenState(object, seconds, Ease::OutQuad),
          object(object),
          space(space),
          waypoints(std::move(waypoints)),
          stepsPerLeg(kind == PathKind::Smooth ? kStepsPerCurve : 1),
          facing(facing) {}

private:
    void Begin() override {
        const Vec3 start = space == Space::World ? object->Position() : object->LocalPosition();
        if (relative) {
            for (Vec3& waypoint : waypoints) waypoint += start;
        }
        // The start becomes waypoint 0, after the offsets so that it is not shifted itself. This
        // changes the stored list, so Begin() may run only once. An empty path gets its start
        // twice, because Show() needs two points.
        waypoints.insert(waypoints.begin(), start);
        if (waypoints.size() == 1) waypoints.push_back(start);

        points = {start};
        distances = {0};
        for (int leg = 0; leg + 1 < std::ssize(waypoints); ++leg) {
            for (int step = 1; step <= stepsPerLeg; ++step) {
                const Vec3 point = OnLeg(leg, static_cast<float>(step) / static_cast<float>(stepsPerLeg));
                distances.push_back(distances.back() + Distance(points.back(), point));
                points.push_back(point);
            }
        }
    }

    Vec3 OnLeg(int leg, float share) const {
        const Vec3 from = waypoints[leg], to = waypoints[leg + 1];
        // The exact waypoint avoids rounding at the joints. Between equal waypoints the curve
        // would bulge out and back, so the object stays put.
        if (share == 1 || from == to) return to;
        // An end leg lacks a neighbour, so one is mirrored: a single leg from 0 to 10 gets -10 and
        // 20, which keeps it straight.
        const Vec3 before = leg > 0 ? waypoints[leg - 1] : 2.f * from - to;
        const Vec3 after = leg + 2 < std::ssize(waypoints) ? waypoints[leg + 2] : 2.f * to - from;
        return glm::catmullRom(before, from, to, after, share);
    }

    void Show(const Moment& moment) override {
        const float distance = Clamp01(moment.progress) * distances.back();
        // Leaving out the first and last entries keeps `next` between 1 and the last index. With
        // distances 0, 3 and 7, a distance of 5 gives 2, halfway from point 1 to point 2.
        const auto next = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
        const Vec3 from = points[next - 1], to = points[next];
        Vec3 point = moment.progress >= 1 ? points.back()
                                          : Lerp(from, to, InverseLerp(distances[next - 1], distances[next], distance));
        // With `laps` at 2, a path from 0 to 10 runs from 20 to 30.
        point += (points.back() - points.front()) * static_cast<float>(moment.laps);
        space == Space::World ? object->SetPosition(point) : object->SetLocalPosition(point);
        Face(to - from);
        PassWaypoints(distance, moment.silent);
    }

    void Face(Vec3 ahead) const {
        // Flattened before the zero test, so a vertical step leaves the rotation alone.
        if (facing == PathFacing::Level) ahead.y = 0;
        if (facing == PathFacing::None || ahead == kZero) return;
        const Quat turn = facing == PathFacing::Flat ? FromEuler(0, 0, Heading(Vec2(ahead))) : LookRotation(ahead);
        space == Space::World ? object->SetRotation(turn) : object->SetLocalRotation(turn);
    }

    void PassWaypoints(float distance, bool silent) {
        const auto distanceOf = [this](int waypoint) { return distances[waypoint * stepsPerLeg]; };
        while (passed > 0 && distanceOf(passed - 1) > distance) --passed;
        // A long step reports each waypoint it skipped, in order. `passed` moves on before the
        // action runs, and Alive() is asked again each time because an action may kill the tween.
        while (passed < std::ssize(waypoints) && distanceOf(passed) <= distance && Alive()) {
            const int waypoint = passed++;
            // Copied, since the action may replace onWaypoint while it runs.
            if (const auto action = onWaypoint; action && !silent) Guarded(nullptr, [&] { action(waypoint); });
        }
    }

    void Restart(int) override { passed = 0; }

    Ref<Object> object;
    Space space;
    std::vector<Vec3> waypoints;
    int stepsPerLeg;
    PathFacing facing;
    std::vector<Vec3> points;
    std::vector<float> distances; ///< of each point from the start
    int passed = 0;               ///< waypoints behind the object
};

} // namespace

Tween Tween::Path(Ref<Object> object, std::vector<Vec3> waypoints, float seconds, PathKind kind, PathFacing facing) {
    return Start(std::make_shared<PathTween>(object, Space::World, std::move(waypoints), seconds, kind, facing));
}

Tween Tween::LocalPath(Ref<Object> object, std::vector<Vec3> waypoints, float seconds, PathKind kind,
                       PathFacing facing) {
    return Start(std::make_shared<PathTween>(object, Space::Local, std::move(waypoints), seconds, kind, facing));
}

} // namespace dawdle
