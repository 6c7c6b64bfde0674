/*
 * Builds flat meshes in code, a quad and a disc or ring, and hands them to the sprite on the same
 * object as its shape. A changed field shows once BuildMesh runs again, which OnStart and the
 * colour setters see to. The camera effect instead refreshes its material at each request.
 */
#include "ui/widgets/planes.h"

#include "engine/sprites/sprite.h"

namespace dawdle {
namespace {

// Never all of the old frame, or the picture would freeze.
const Shader kLingering{"Hidden/ClearFlagsImageEffect", {}, R"(
uniform sampler2D previous;
uniform float _MaxTransparency;
void main() { result = mix(texture(picture, uv), texture(previous, uv), 0.8 * _MaxTransparency); }
)"};

void Show(Object& object, Mesh mesh) {
    object.GetOrAdd<Sprite>()->shape = std::make_shared<Mesh>(std::move(mesh));
}

} // namespace

void PlaneMeshObject::SetColor(Color color) {
    if (colors.empty() || colors.front() == color) return;
    std::ranges::fill(colors, color);
    BuildMesh();
}

void PlaneMeshObject::BuildMesh() {
    Mesh mesh;
    // Lower left, upper left, lower right, upper right: `colors` follows this order too, and both
    // triangles share the diagonal from 0 to 3.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        mesh.positions.emplace_back((region.Min() + region.Size() * corner) * Vec2(scale), 0);
        mesh.uvs.push_back(uv.Min() + uv.Size() * corner);
    }
    mesh.indices = {0, 1, 3, 0, 3, 2};
    if (colors.size() == mesh.positions.size()) mesh.colors = colors;
    Show(*object, std::move(mesh));
}

void PlaneRoundSpotObject::Recolor(Color inner, Color outer) {
    if (inner == innerColor) return;
    innerColor = inner;
    outerColor = outer;
    BuildMesh();
}

void PlaneRoundSpotObject::BuildMesh() {
    Mesh mesh;
    const auto add = [&](Vec2 position, Color color) {
        mesh.positions.emplace_back(position, 0);
        mesh.colors.push_back(color);
    };
    const bool ring = innerRadius > 0;
    // A negative count would turn into a huge unsigned one. At 0 the loop, with its division and
    // remainder, is skipped.
    const auto count = static_cast<std::uint32_t>(std::max(divideCount, 0));
    for (std::uint32_t i = 0; i < count; ++i) {
        // The half step centres a flat edge at the top: a count of 4 gives corners at 45 degrees,
        // so an upright square.
        const Vec2 direction = Rotated({0, 1}, -360 * (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        if (ring) add(direction * innerRadius, innerColor);
        add(direction * outerRadius, outerColor);
        const std::uint32_t next = (i + 1) % count;
        if (ring) {
            // Inner points have even indices and outer ones odd. Segment 0 joins 0, 1, 3 and 0, 3,
            // 2; the last wraps round to 0 and 1.
            mesh.indices.insert(mesh.indices.end(), {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next});
        } else {
            // Index `count` is the centre, which is added after the loop, behind the rim points 0
            // to count - 1.
            mesh.indices.insert(mesh.indices.end(), {count, i, next});
        }
    }
    if (!ring) add({0, 0}, innerColor);
    Show(*object, std::move(mesh));
}

const Material* ClearFlagsImageEffect::EffectMaterial() {
    blending.shader = kLingering.name;
    blending.numbers["_MaxTransparency"] = Clamp01(_maxTransparency);
    return &blending;
}

REGISTER_COMPONENT(PlaneMeshObject, region, uv, scale, colors, GetColor, SetColor, BuildMesh);
REGISTER_COMPONENT(PlaneRoundSpotObject, divideCount, innerRadius, outerRadius, innerColor, outerColor, GetColor,
                   SetColor, SetColorOuterBlur, BuildMesh);
REGISTER_COMPONENT(ClearFlagsImageEffect, _maxTransparency);

} // namespace dawdle
