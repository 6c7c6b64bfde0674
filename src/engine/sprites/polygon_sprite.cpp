/*
 * Draws a filled or pictured outline in the object's own space, with a soft edge about one pixel
 * wide. Draw keeps the triangles from frame to frame and recomputes them when the outline's
 * corners differ from the copy they were made for, so outline can be edited freely. The vertices
 * and the fringe are built anew at each call, since the fringe depends on the view.
 */
#include "engine/sprites/polygon_sprite.h"

#include "engine/render/draw_list.h"

namespace dawdle {
namespace {

/// Smooths an outline's edge with a strip that fades out to its right.
void AddFringe(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, Vec2 width) {
    // Taken before the loop adds to vertices: the faded copy of corner i is then at count + i, and
    // the outline's own indices stay valid.
    const auto count = static_cast<std::uint32_t>(vertices.size());
    for (std::uint32_t at = 0; at < count; ++at) {
        const std::uint32_t next = (at + 1) % count;
        // A copy, because push_back may move the vertices.
        const Vertex corner = vertices[at];
        const Vec3 ahead = Normalized(Normalized(corner.position - vertices[(at + count - 1) % count].position) +
                                      Normalized(vertices[next].position - corner.position));
        vertices.push_back(
            {corner.position + Vec3(Vec2(ahead.y, -ahead.x) * width, 0), corner.uv, kWhite.WithAlpha(0)});
        indices.insert(indices.end(), {at, next, count + at, count + at, next, count + next});
    }
}

} // namespace

Bounds PolygonSprite::LocalBounds() const {
    if (outline.empty()) return {};
    Bounds bounds{Vec3(outline.front(), 0)};
    for (const Vec2& corner : outline) bounds.Include(Vec3(corner, 0));
    return bounds;
}

void PolygonSprite::Draw(DrawList& list) {
    const Picture* picture = image.get();
    if (image && !picture) return;
    if (triangulated != outline) {
        triangulated = outline;
        triangles = Triangulate(outline);
    }
    if (triangles.empty()) return;
    const Bounds bounds = LocalBounds();
    const Rect frame = picture ? picture->LocalRect() : Rect::FromCorners(bounds.Min(), bounds.Max());
    std::vector<Vertex> vertices;
    for (const Vec2& corner : outline) {
        vertices.push_back({Vec3(corner, 0), glm::clamp((corner - frame.Min()) / frame.Size(), 0.f, 1.f)});
    }
    std::vector<std::uint32_t> indices = triangles;
    const Vec2 scale = glm::max(glm::abs(Vec2(object->WorldScale())), 1e-4f);
    // The right of an anticlockwise outline is its outside. For a clockwise one the sign turns the
    // width negative, which sends the fringe to the left, again outwards.
    AddFringe(vertices, indices, list.View().PixelSizeAt(object->Position()) / scale * Sign(SignedArea(outline)));
    list.Triangles(object->WorldMatrix(), vertices, indices,
                   {.picture = picture, .color = color, .material = material.get(), .properties = &properties});
}

REGISTER_DERIVED(PolygonSprite, Renderer, image, outline, color);

} // namespace dawdle
