/*
 * Does the geometry for 3D collider shapes: bounds, ray hits and nearest points. The public
 * functions at the end take the variant and pass it to the Cast or Nearest overload for the kind
 * of solid it holds. Boxes are solved in their own space, capsules as a tube with a ball at each
 * end, and meshes one triangle at a time in world space. Casts return distances in lengths of the
 * ray's direction, so callers should pass a unit direction when they want world units.
 */
#include "engine/physics3d/solid.h"

#include <array>
#include <limits>

namespace dawdle {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

/// Calls `visit(corners, indices)` for each triangle, in the world and facing outward.
template <class Visit>
void ForEachTriangle(const SolidMesh& solid, Visit visit) {
    std::vector<Vec3> points;
    points.reserve(solid.mesh->positions.size());
    for (const Vec3& position : solid.mesh->positions) points.emplace_back(solid.matrix * Vec4(position, 1));
    // A mirroring matrix turns the triangles inside out. Swapping the last two corners turns them
    // back, and the indices are swapped along with them so that texture coordinates still match
    // their corners.
    const bool mirrored = glm::determinant(solid.matrix) < 0;
    const auto& indices = solid.mesh->indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array at{indices[i], indices[i + (mirrored ? 2 : 1)], indices[i + (mirrored ? 1 : 2)]};
        visit(std::array{points[at[0]], points[at[1]], points[at[2]]}, at);
    }
}

Vec3 NearestOnLine(Vec3 a, Vec3 b, Vec3 point) {
    // Equal ends would divide by zero, and they do occur: a sphere is a capsule whose ends meet.
    return a == b ? a : Lerp(a, b, Dot(point - a, b - a) / Dot(b - a, b - a));
}

Vec3 NearestOnTriangle(const std::array<Vec3, 3>& corners, Vec3 normal, Vec3 point) {
    Vec3 nearest = corners[0];
    // `over` stays true only if the point lies on the inner side of all three edges, seen along
    // the normal. A triangle without area has a zero normal, and its edges alone decide.
    bool over = normal != kZero;
    for (int i = 0; i < 3; ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % 3], candidate = NearestOnLine(a, b, point);
        over &= Dot(Cross(b - a, point - a), normal) >= 0;
        if (Distance(candidate, point) < Distance(nearest, point)) nearest = candidate;
    }
    // `normal` must have length 1 here, or the drop onto the plane would be the wrong length.
    return over ? point - normal * Dot(point - corners[0], normal) : nearest;
}

Hit3D HitAt(const Ray& ray, float distance, Vec3 normal) {
    return {.point = ray.At(distance), .normal = normal, .distance = distance};
}

/// Where a line enters a ball round the origin, in lengths of `direction`; negative when that lies behind.
float EnterBall(Vec3 origin, Vec3 direction, float radius) {
    // From (-3, 0, 0) along (1, 0, 0) with radius 1, the closest approach is at 3, the depth is 1
    // and the entry is at 2. With direction (2, 0, 0) the pace is 4 and the entry is at 1.
    const float pace = Dot(direction, direction);
    // A ray along a capsule's axis has almost no direction left across it, so it can't enter
    // through the side, and dividing by the pace would blow up.
    if (pace < 1e-12f) return -1;
    const float closest = -Dot(origin, direction) / pace;
    const Vec3 miss = origin + direction * closest;
    const float depth = radius * radius - Dot(miss, miss);
    return depth < 0 ? -1 : closest - std::sqrt(depth / pace);
}

std::optional<Hit3D> Cast(std::monostate, const Ray&) {
    return {};
}

std::optional<Hit3D> Cast(const SolidBox& box, const Ray& ray) {
    // The direction is turned but not scaled, so distances found in the box's space hold in the
    // world too.
    const Vec3 origin = box.pose.ToLocal(ray.origin), direction = glm::conjugate(box.pose.rotation) * ray.direction;
    // The ray is inside the box from the last entry through a pair of faces until the first exit.
    // From x = -3 along +x with a half size of 1, it enters at 2 and leaves at 4.
    float enter = -kFar, leave = kFar;
    Vec3 normal{0};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces either lies between them all the way, and they set no
        // limit, or misses the box.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.half[axis]) return {};
            continue;
        }
        const float side = -Sign(direction[axis]);
        const float in = (side * box.half[axis] - origin[axis]) / direction[axis];
        // The exit has to be updated before the test below, which skips the rest of the loop for
        // axes that don't move the entry.
        leave = std::min(leave, (-side * box.half[axis] - origin[axis]) / direction[axis]);
        if (in <= enter) continue;
        enter = in;
        normal = kZero;
        normal[axis] = side;
    }
    // A negative entry means that the ray starts inside the box or has it behind; both are misses.
    if (enter < 0 || enter > leave) return {};
    return HitAt(ray, enter, box.pose.rotation * normal);
}

std::optional<Hit3D> Cast(const SolidCapsule& capsule, const Ray& ray) {
    if (Distance(NearestOnLine(capsule.a, capsule.b, ray.origin), ray.origin) < capsule.radius) return {};
    const Vec3 axis = Normalized(capsule.b - capsule.a);
    // Removing the part along the axis flattens the tube to a disc, so the ball test also finds
    // where the ray enters its side.
    const auto across = [axis](Vec3 vector) { return vector - axis * Dot(vector, axis); };
    float side = EnterBall(across(ray.origin - capsule.a), across(ray.direction), capsule.radius);
    const float height = Dot(ray.At(side) - capsule.a, axis);
    // The flattened tube has no ends, so a side hit beyond either one is dropped and left to the
    // balls.
    if (height < 0 || height > Distance(capsule.a, capsule.b)) side = -1;

    float nearest = kFar;
    // The ray starts outside, so it meets the outer surface before any part of a ball that lies
    // within the tube. The smallest distance is therefore the true one.
    for (const float distance : {side, EnterBall(ray.origin - capsule.a, ray.direction, capsule.radius),
                                 EnterBall(ray.origin - capsule.b, ray.direction, capsule.radius)}) {
        if (distance >= 0) nearest = std::min(nearest, distance);
    }
    if (nearest == kFar) return {};
    return HitAt(ray, nearest, Normalized(ray.At(nearest) - NearestOnLine(capsule.a, capsule.b, ray.At(nearest))));
}

std::optional<Hit3D> Cast(const SolidMesh& solid, const Ray& ray) {
    constexpr float kSeam = 1e-5f; // so that no ray slips between two triangles
    std::optional<Hit3D> best;
    ForEachTriangle(solid, [&](const auto& corners, const auto& indices) {
        const Vec3 ab = corners[1] - corners[0], ac = corners[2] - corners[0], normal = Cross(ab, ac);
        // Positive only when the ray runs against the triangle's front. Skipping the rest drops
        // back faces and also keeps the divisions below from dividing by zero.
        const float facing = -Dot(ray.direction, normal);
        if (facing <= 0) return;
        const Vec3 from = ray.origin - corners[0], swept = Cross(from, ray.direction);
        // `u` and `v` are the weights of the second and third corners. For corners (0, 0, 0), (1,
        // 0, 0), (0, 1, 0) and a ray from (0.25, 0.25, 2) along -z, facing is 1, distance 2, and u
        // and v are both 0.25.
        const float distance = Dot(from, normal) / facing, u = Dot(ac, swept) / facing, v = -Dot(ab, swept) / facing;
        if (distance < 0 || u < -kSeam || v < -kSeam || u + v > 1 + kSeam || (best && distance >= best->distance))
            return;
        best = HitAt(ray, distance, glm::normalize(normal));
        const auto& uvs = solid.mesh->uvs;
        if (!uvs.empty()) best->uv = uvs[indices[0]] * (1 - u - v) + uvs[indices[1]] * u + uvs[indices[2]] * v;
    });
    return best;
}

std::optional<Vec3> Nearest(std::monostate, Vec3) {
    return {};
}

std::optional<Vec3> Nearest(const SolidBox& box, Vec3 point) {
    const Vec3 local = box.pose.ToLocal(point), held = glm::clamp(local, -box.half, box.half);
    // Inside, the point itself is returned and not a round trip through the box's space, because
    // Contains compares for exact equality.
    return held == local ? point : box.pose.ToWorld(held);
}

std::optional<Vec3> Nearest(const SolidCapsule& capsule, Vec3 point) {
    const Vec3 core = NearestOnLine(capsule.a, capsule.b, point);
    return Distance(core, point) <= capsule.radius ? point : core + Normalized(point - core) * capsule.radius;
}

std::optional<Vec3> Nearest(const SolidMesh& solid, Vec3 point) {
    std::optional<Vec3> nearest;
    bool inside = solid.convex;
    ForEachTriangle(solid, [&](const auto& corners, const auto&) {
        const Vec3 area = Cross(corners[1] - corners[0], corners[2] - corners[0]);
        // A triangle without area gets a zero normal, which makes the plane test below give 0, so
        // it can't turn an inside point into an outside one.
        const Vec3 normal = Length(area) > 0 ? glm::normalize(area) : kZero;
        const Vec3 candidate = NearestOnTriangle(corners, normal, point);
        // The point is inside only if it is behind the planes of all the triangles, which holds
        // for convex meshes alone. Others start with `inside` false and give a point on the
        // surface.
        inside &= Dot(point - corners[0], normal) <= 0;
        if (!nearest || Distance(candidate, point) < Distance(*nearest, point)) nearest = candidate;
    });
    // A mesh with no whole triangle leaves `nearest` empty, and the result is then nothing even
    // though `inside` may still be true.
    return nearest && inside ? point : nearest;
}

} // namespace

Solid3D BoxUnder(const Mat4& matrix) {
    const Vec3 half{glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
    // The two longer axes decide the rotation, so that the third may be flat, mirrored or sheared.
    const int thin = half.z <= half.x && half.z <= half.y ? 2 : half.y <= half.x ? 1 : 0;
    // Taking the axes in cyclic order keeps the frame right-handed. For half sizes (2, 3, 0), thin
    // is 2, first is 0 and second is 1.
    const int first = (thin + 1) % 3, second = (thin + 2) % 3;
    const Vec3 across = Cross(Vec3(matrix[first]), Vec3(matrix[second]));
    // Two parallel or zero axes span no plane, so there is no box. Written this way round, the
    // test also turns away NaN.
    if (!(Length(across) > 0)) return {};
    glm::mat3 axes;
    axes[first] = Vec3(matrix[first]) / half[first];
    axes[thin] = glm::normalize(across);
    // Rebuilt at right angles to the other two, since a quaternion can't hold shear. Any shear in
    // the matrix is lost here, while the half sizes keep the full column lengths.
    axes[second] = Cross(axes[thin], axes[first]);
    return SolidBox{{Vec3(matrix[3]), glm::normalize(glm::quat_cast(axes))}, half};
}

std::optional<Bounds> BoundsOf(const Solid3D& solid) {
    if (const auto* box = std::get_if<SolidBox>(&solid)) {
        // The half sizes already include the scale, so only the position and rotation are applied.
        return Bounds{kZero, box->half * 2.f}.Transformed(ComposeMatrix(box->pose.position, box->pose.rotation, kOne));
    }
    if (const auto* capsule = std::get_if<SolidCapsule>(&solid)) {
        return Bounds::FromCorners(glm::min(capsule->a, capsule->b) - capsule->radius,
                                   glm::max(capsule->a, capsule->b) + capsule->radius);
    }
    // This turns the mesh's local box, not its points, so the result can be larger than the
    // tightest fit.
    if (const auto* mesh = std::get_if<SolidMesh>(&solid)) return mesh->mesh->LocalBounds().Transformed(mesh->matrix);
    return {};
}

std::optional<Hit3D> CastAtSolid(const Solid3D& solid, const Ray& ray, float length) {
    const auto hit = std::visit([&](const auto& shape) { return Cast(shape, ray); }, solid);
    // The overloads ignore the ray's length, so the limit is applied here; a hit exactly at
    // `length` still counts.
    return hit && hit->distance <= length ? hit : std::nullopt;
}

std::optional<Vec3> NearestInSolid(const Solid3D& solid, Vec3 point) {
    return std::visit([&](const auto& shape) { return Nearest(shape, point); }, solid);
}

} // namespace dawdle
