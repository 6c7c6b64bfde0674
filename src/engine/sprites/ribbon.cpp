/*
 * Builds flat bands that face the camera along paths in world space. Line makes its path from its
 * points, while Trail records where its object has been; both hand it to DrawPath. There the path
 * becomes rungs, which FaceCamera turns to the view, the ramps give width and colour, Cap rounds
 * off and AddRung joins into triangles. That order matters, since a cap copies the direction,
 * width and colour of the finished end rung. Trail's points and births run in parallel and must be
 * changed together.
 */
#include "engine/sprites/ribbon.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/sprites/ramp.h"

namespace dawdle {
namespace {

// Points nearer than this count as one, since a leg without length has no direction.
constexpr float kSamePlace = 1e-5f;
constexpr float kLongestMitre = 2; ///< in widths
constexpr int kCapSteps = 4;

/// A cut across the band.
struct Rung {
    Vec3 centre;
    float distance = 0; ///< from the start
    Vec3 ahead, side;   ///< the side is longer than 1 in a bend
    float halfWidth = 0;
    Color color;
};

/// One rung for each point, and one wherever one of `stops` evenly spread widths or colours falls between points.
std::vector<Rung> PlaceRungs(std::span<const Vec3> path, std::size_t stops, float width) {
    std::vector<Rung> rungs;
    for (const Vec3& point : path) {
        // Measured from the last rung kept, not the last point seen, so many tiny steps still add
        // up to a new rung.
        const float step = rungs.empty() ? 0 : Distance(rungs.back().centre, point);
        if (rungs.empty() || step > kSamePlace)
            rungs.push_back({point, rungs.empty() ? 0 : rungs.back().distance + step});
    }
    // A path with more than two points to a stop is taken as dense enough to show the ramp by
    // itself.
    if (rungs.size() < 2 || rungs.size() > 2 * stops) return rungs;
    // The first and last stops fall on the path's ends, which have rungs already. With 3 stops
    // over a length of 10, only the one at 5 is tried; it always has a rung on either side.
    for (std::size_t stop = 1; stop + 1 < stops; ++stop) {
        const float distance = rungs.back().distance * static_cast<float>(stop) / static_cast<float>(stops - 1);
        const auto after = std::ranges::lower_bound(rungs, distance, {}, &Rung::distance);
        const Rung& before = *std::prev(after);
        // Too near an existing rung, the stop is left out, as a very short leg beside a bend could
        // make the band fold over itself.
        if (std::min(after->distance - distance, distance - before.distance) <= std::max(width / 2, kSamePlace))
            continue;
        const float t = InverseLerp(before.distance, after->distance, distance);
        rungs.insert(after, {Lerp(before.centre, after->centre, t), distance});
    }
    return rungs;
}

// Needs at least two rungs, which DrawPath checks first.
void FaceCamera(std::vector<Rung>& rungs, const DrawView& view) {
    const bool closed = rungs.size() > 3 && rungs.front().centre == rungs.back().centre;
    const bool perspective = view.camera && !view.camera->orthographic;
    const std::size_t last = rungs.size() - 1;
    const auto leg = [&](std::size_t from) { return Normalized(rungs[from + 1].centre - rungs[from].centre); };
    for (std::size_t i = 0; i <= last; ++i) {
        // An open end uses its single leg for both directions. On a closed path the first and last
        // rungs share the same two legs, so their sides agree and the seam does not show.
        const Vec3 in = leg(i > 0 ? i - 1 : closed ? last - 1 : 0), out = leg(i < last ? i : closed ? 0 : last - 1);
        const Vec3 sight = perspective ? Normalized(rungs[i].centre - view.position) : view.forward;
        const Vec3 sideOut = Normalized(Cross(sight, out));
        const Vec3 side = Normalized(Normalized(Cross(sight, in)) + sideOut);
        // The side is lengthened by one over the cosine of half the turn, to keep the band's width
        // through a bend: about 1.41 for a right angle. From 120 degrees on it stays at 2, or a
        // sharp turn would shoot out a spike.
        rungs[i].side = side / std::max(Dot(side, sideOut), 1 / kLongestMitre);
        rungs[i].ahead = Cross(side, sight);
    }
}

/// The rungs of a half disc, from its base to its tip.
std::vector<Rung> Cap(const Rung& end, float outwards) {
    // With a half width of 1, the second step is at 45 degrees: 0.71 outwards and 0.71 wide. The
    // last has no width and lies 1 outwards. The distance is unchanged, so a picture's edge column
    // is drawn out over the cap.
    std::vector<Rung> cap(kCapSteps, end);
    for (int i = 0; i < kCapSteps; ++i) {
        const float angle = kPi / 2 * static_cast<float>(i + 1) / kCapSteps;
        cap[i].centre += end.ahead * (outwards * end.halfWidth * std::sin(angle));
        cap[i].halfWidth *= std::cos(angle);
    }
    return cap;
}

/// Adds the corners across a rung, and joins them to those of the rung before.
void AddRung(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, const Rung& rung, float u,
             float fade) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The fade straddles the true edge: a half width of 5 with a fade of 1 is solid to 4.5 and
    // gone at 5.5. A band thinner than the fade keeps a solid centre line and so stays visible.
    const float solid = std::max(rung.halfWidth - fade / 2, 0.f);
    const auto add = [&](float offset, float v, Color color) {
        vertices.push_back({rung.centre + rung.side * offset, {u, v}, color});
    };
    if (fade > 0) add(-solid - fade, 0, rung.color.WithAlpha(0));
    add(-solid, 0, rung.color);
    add(solid, 1, rung.color);
    if (fade > 0) add(solid + fade, 1, rung.color.WithAlpha(0));
    const auto across = static_cast<std::uint32_t>(vertices.size()) - first;
    // The first rung has none before it to join. For later ones the indices count back by across,
    // so all rungs of a band must have the same number of corners.
    if (first < across) return;
    for (std::uint32_t at = first; at + 1 < first + across; ++at) {
        indices.insert(indices.end(), {at - across, at - across + 1, at, at, at - across + 1, at + 1});
    }
}

} // namespace

Bounds Ribbon::LocalBounds() const {
    const Bounds world = WorldBounds();
    Bounds local{object->ToLocal(world.Min())};
    local.Include(object->ToLocal(world.Max()));
    return local;
}

Bounds Ribbon::BoundsOf(std::span<const Vec3> path) const {
    Bounds bounds{path.empty() ? object->Position() : path.front()};
    for (const Vec3& point : path) bounds.Include(point);
    // The size is the full extent. A width of 1 has a half width of 0.5, which the longest mitre
    // doubles to 1 on each side, so 2 is added.
    bounds.size += width * kLongestMitre * (widths.empty() ? 1 : std::ranges::max(widths));
    return bounds;
}

void Ribbon::DrawPath(DrawList& list, std::span<const Vec3> path, float travelled) const {
    std::vector<Rung> rungs = PlaceRungs(path, std::max(widths.size(), colors.size()), width);
    // Two rungs also mean a length above 0, which the divisions below rely on.
    if (rungs.size() < 2 || (image && !image.get())) return;
    const float length = rungs.back().distance;
    FaceCamera(rungs, list.View());
    for (Rung& rung : rungs) {
        rung.halfWidth = width * Ramp(widths, rung.distance / length, 1.f) / 2;
        rung.color = Ramp(colors, rung.distance / length, kWhite);
    }
    if (roundEnds && rungs.front().centre != rungs.back().centre) {
        const auto start = Cap(rungs.front(), -1), end = Cap(rungs.back(), 1);
        // Reversed, so that the band begins at the tip and runs towards the base.
        rungs.insert(rungs.begin(), start.rbegin(), start.rend());
        rungs.insert(rungs.end(), end.begin(), end.end());
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Rung& rung : rungs) {
        const float u =
            tileOffset + (tileLength > 0 ? (travelled + rung.distance) / tileLength : rung.distance / length);
        // A plain band fades out over one pixel; a picture brings its own soft edge.
        AddRung(vertices, indices, rung, u, image ? 0 : list.View().PixelSizeAt(rung.centre));
    }
    list.Triangles(Mat4(1), vertices, indices,
                   {image.get(), color, blend, tileLength > 0 || tileOffset != 0, material.get(), &properties});
}

std::vector<Vec3> Line::Path() const {
    std::vector<Vec3> path = points;
    if (!worldSpace) {
        for (Vec3& point : path) point = object->ToWorld(point);
    }
    // An exact copy of the first point, which is how FaceCamera and DrawPath recognise a closed
    // path.
    if (loop && path.size() > 2) path.push_back(path.front());
    return path;
}

Bounds Line::WorldBounds() const {
    return BoundsOf(Path());
}

void Line::Draw(DrawList& list) {
    DrawPath(list, Path());
}

void Trail::Clear() {
    strokes.clear();
    // Extend must open a new stroke next, as there is no last one to add to.
    laying = false;
}

int Trail::PointCount() const {
    std::size_t count = 0;
    for (const Stroke& stroke : strokes) count += stroke.points.size();
    return static_cast<int>(count);
}

Bounds Trail::WorldBounds() const {
    // Starts from the object's own place, so the stretch from the newest point to the object is
    // covered too.
    Bounds bounds = BoundsOf({});
    for (const Stroke& stroke : strokes) bounds.Include(BoundsOf(stroke.points));
    return bounds;
}

void Trail::Draw(DrawList& list) {
    for (const Stroke& stroke : strokes) {
        std::vector<Vec3> path;
        // The object may have moved less than minDistance since the last point; this joins the
        // band to it meanwhile.
        if (laying && &stroke == &strokes.back()) path.push_back(object->Position());
        path.insert(path.end(), stroke.points.rbegin(), stroke.points.rend());
        // The path runs from newest to oldest, so the head's distance from the stroke's start is
        // passed as a negative. A point laid 3 along the stroke then gets -3 whatever the head
        // does, and a tiled picture stays put on the ground.
        DrawPath(list, path, -stroke.length - Distance(path.front(), stroke.points.back()));
    }
}

void Trail::OnLateFrame() {
    clock += Time::Delta();
    if (time > 0) Expire();
    if (emitting) {
        Extend(object->Position());
    } else {
        // The next time it emits, a new stroke begins, and the gap is not bridged.
        laying = false;
    }
}

void Trail::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void Trail::Extend(Vec3 position) {
    if (!laying) strokes.push_back({{position}, {clock}});
    laying = true;
    Stroke& stroke = strokes.back();
    const float step = Distance(stroke.points.back(), position);
    if (step < std::max(minDistance, kSamePlace)) return;
    // The object may have rested at the first point for long. After 5 seconds of rest and a time
    // of 1, the tail would otherwise jump about four fifths along the first leg on the next frame.
    if (stroke.points.size() == 1) stroke.births.front() = std::max(stroke.births.front(), clock - Time::Delta());
    stroke.points.push_back(position);
    stroke.births.push_back(clock);
    stroke.length += step;
}

void Trail::Expire() {
    const float oldest = clock - time;
    for (Stroke& stroke : strokes) {
        // The first point goes only once the second is too old as well, since the tail still has
        // to slide between them. One point is always left.
        while (stroke.points.size() > 1 && stroke.births[1] <= oldest) {
            stroke.points.erase(stroke.points.begin());
            stroke.births.erase(stroke.births.begin());
        }
        if (stroke.points.size() < 2 || stroke.births[0] >= oldest) continue;
        // The tail slides along its last leg instead of jumping from point to point.
        stroke.points[0] =
            Lerp(stroke.points[0], stroke.points[1], InverseLerp(stroke.births[0], stroke.births[1], oldest));
        // The moved point takes the matching birth, which keeps the slide even. With births 1 and
        // 1.5 and oldest at 1.2, the tail moves 0.4 of the leg and continues from 1.2.
        stroke.births[0] = oldest;
    }
    std::erase_if(strokes, [&](const Stroke& stroke) {
        // The stroke being laid is kept however old it is, because Extend goes on from its last
        // point.
        return stroke.births.back() <= oldest && !(laying && &stroke == &strokes.back());
    });
}

REGISTER_DERIVED(Ribbon, Renderer, image, tileLength, tileOffset, width, widths, color, colors, roundEnds, blend);
REGISTER_DERIVED(Line, Ribbon, points, worldSpace, loop);
REGISTER_DERIVED(Trail, Ribbon, time, minDistance, emitting, Clear, PointCount);

} // namespace dawdle
