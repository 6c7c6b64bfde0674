#include "engine/sprites/polygon_sprite.h"

#include "engine/render/draw_list.h"

namespace dawdle {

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
    list.Triangles(object->WorldMatrix(), vertices, triangles,
                   {.picture = picture, .color = color, .material = material.get(), .properties = &properties});
}

REGISTER_DERIVED(PolygonSprite, Renderer, image, outline, color);

} // namespace dawdle
