#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "engine/render/mesh_shapes.h"

namespace dawdle::bake {

enum class Axis { X, Y, Z };
enum class Mapping { Own, X, Y, Z, Box };
enum class Side { Left, Right, Down, Up, Back, Forward };

inline Vec3 Direction(Axis axis) {
    return axis == Axis::X ? kRight : axis == Axis::Y ? kUp : kForward;
}

inline Vec3 Direction(Side side) {
    constexpr Vec3 kWays[] = {kLeft, kRight, kDown, kUp, kBack, kForward};
    return kWays[static_cast<int>(side)];
}

/// A blend shape: a scaling, turn and move that is whole at `centre` and fades out over `reach`.
struct Deformation {
    std::string name;
    Vec3 centre{0};
    Vec3 reach{0}; ///< along each axis; 0 means that it never fades that way
    Vec3 scale{1};
    Vec3 rotation{0};
    Vec3 move{0};

    FIELDS(name, centre, reach, scale, rotation, move);
};

/// One entry of a model recipe: a shape, another model or a list of parts, and what is done to it.
struct Part {
    std::optional<Vec3> box, sphere;
    std::optional<Vec2> capsule, cylinder, cone, torus, plane, quad;
    std::vector<Vec2> lathe, extrude;
    std::vector<Vec3> sweep;
    Value model, parts;

    float round = 0;
    std::optional<float> corner, top;
    float depth = 0.1f;
    float arc = 360;
    std::vector<float> radius;
    Value holes;
    bool smooth = false;
    float detail = 1;
    std::optional<float> edge;

    std::vector<Side> open;
    float lumps = 0;
    bool faceted = false, inside = false;
    Mapping uv = Mapping::Own;
    std::vector<Color> color;
    Axis along = Axis::Y;
    Value recolor;
    std::vector<Deformation> shapes;

    Vec3 position{0}, scale{1};
    Quat rotation;
    int around = 1;
    Axis axis = Axis::Y;
    std::vector<Axis> mirror;
    Value portrait;

    FIELDS(box, sphere, capsule, cylinder, cone, torus, plane, quad, lathe, extrude, sweep, model, parts, round, corner,
           top, depth, arc, radius, holes, smooth, detail, edge, open, lumps, faceted, inside, uv, color, along,
           recolor, shapes, position, scale, rotation, around, axis, mirror, portrait);
    void OnRead(const Value& value) const;
};

/// The part's own shape; empty for a model or a list.
Mesh BuildShape(const Part& part, const shapes::Detail& detail);

/// Roughens, maps, colours and deforms the mesh as the part asks, then puts its copies in their places.
Mesh FinishPart(Mesh mesh, const Part& part);

} // namespace dawdle::bake
