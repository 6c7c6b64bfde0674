/*
 * Draws a picture, a plain rectangle or a custom shape in the world. Size and Pivot settle the
 * rectangle, which bounds and the cover test read through LocalRect. For a flip, LocalRect mirrors
 * the pivot, while Draw leaves the rectangle alone and negates matrix axes; both end on the same
 * area, so a change to one needs the same change in the other.
 */
#include "engine/sprites/sprite.h"

#include "engine/render/draw_list.h"

namespace dawdle {
namespace {

// A mesh may have fewer uvs or colors than positions; the vertices left over keep the defaults of
// Vertex.
std::vector<Vertex> VerticesOf(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.positions[i];
        if (i < mesh.uvs.size()) vertices[i].uv = mesh.uvs[i];
        if (i < mesh.colors.size()) vertices[i].color = mesh.colors[i];
    }
    return vertices;
}

} // namespace

// An axis at 0 is filled in from the picture. With a picture of 2 by 1 and a size of (4, 0),
// Simple mode keeps the proportions and gives (4, 2), while the other modes take the missing axis
// as it is and give (4, 1).
Vec2 Sprite::Size() const {
    const Picture* picture = image.get();
    if (!picture || (size.x != 0 && size.y != 0)) return size;
    const Vec2 own = picture->Size();
    if (size.x == 0 && size.y == 0) return own;
    if (mode != SpriteMode::Simple) return {size.x != 0 ? size.x : own.x, size.y != 0 ? size.y : own.y};
    return own * (size.x != 0 ? size.x / own.x : size.y / own.y);
}

// With a width of 4 and a pivot x of 0.25 this spans -1 to 3, and flipped -3 to 1.
Rect Sprite::LocalRect() const {
    Vec2 origin = Pivot();
    if (flipX) origin.x = 1 - origin.x;
    if (flipY) origin.y = 1 - origin.y;
    const Vec2 drawn = Size();
    return Rect::FromCorners(-origin * drawn, (1.f - origin) * drawn);
}

void Sprite::SetSpriteName(std::string_view name) {
    const SpriteCollection collection = CollectionOf(image);
    const Asset<Picture> found = FindSprite(collection, name);
    if (!found) return Log::Error("{}: there is no picture {} in '{}'", object->Path(), name, collection);
    image = found;
}

SpriteDefinition Sprite::Definition() const {
    const Rect rect = LocalRect();
    SpriteDefinition quad;
    for (std::size_t i = 0; i < quad.positions.size(); ++i) {
        quad.positions[i] = Vec3(rect.Min() + rect.Size() * Picture::kUvs[i], 0);
        // A flip turns u into |1 - u|, which swaps the sides; without one, |0 - u| leaves it as it
        // was.
        quad.uvs[i] = glm::abs(Vec2(flipX, flipY) - Picture::kUvs[i]);
    }
    return quad;
}

Bounds Sprite::LocalBounds() const {
    if (shape) return shape->LocalBounds();
    const Rect rect = LocalRect();
    return {Vec3(rect.Center(), 0), Vec3(rect.Size(), 0)};
}

bool Sprite::Covers(const Mat4& viewProjection) const {
    const bool solid = !shape && (!image || (image.get() && image->opaque));
    if (!solid || color.a < 1 || material || masking != Masking::None || blend != Blend::Auto) return false;
    const Mat4 toClip = viewProjection * object->WorldMatrix();
    // Clip x must not depend on local y, nor y on x, and w must be constant over the sprite. Only
    // then do two opposite corners tell where all of it lies.
    const bool upright = toClip[0].y == 0 && toClip[1].x == 0 && toClip[0].w == 0 && toClip[1].w == 0;
    const Rect rect = LocalRect();
    const Vec4 a = toClip * Vec4(rect.Min(), 0, 1), b = toClip * Vec4(rect.Max(), 0, 1);
    // Slightly inside the true edge, so that rounding does not rule out a sprite that fits the
    // view exactly.
    const float edge = a.w * 0.9999f;
    return upright && std::min(a.x, b.x) <= -edge && std::max(a.x, b.x) >= edge && std::min(a.y, b.y) <= -edge &&
           std::max(a.y, b.y) >= edge && std::max(std::abs(a.z), std::abs(b.z)) < a.w;
}

void Sprite::Draw(DrawList& list) {
    const Picture* picture = image.get();
    // An image or material that is set but gives no pointer skips the draw, rather than showing as
    // a plain rectangle.
    if ((image && !picture) || (material && !material.get())) return;
    const Paint paint{picture, color, blend, false, material.get(), &properties};
    if (shape) return list.Triangles(object->WorldMatrix(), VerticesOf(*shape), shape->indices, paint);
    const Vec2 drawn = Size(), origin = Pivot();
    const Rect rect = Rect::FromCorners(-origin * drawn, (1.f - origin) * drawn);
    Mat4 matrix = object->WorldMatrix();
    // Negating an axis mirrors about the object's origin, where the pivot lies, so the rectangle
    // needs no change.
    if (flipX) matrix[0] = -matrix[0];
    if (flipY) matrix[1] = -matrix[1];

    if (picture && mode == SpriteMode::Sliced) return list.Sliced(matrix, rect, paint, 1 / picture->pixelsPerUnit);
    if (picture && mode == SpriteMode::Tiled) return list.Tiled(matrix, rect, paint, picture->Size());
    list.Rectangle(matrix, rect, paint);
}

REGISTER_DERIVED(Sprite, Renderer, image, color, flipX, flipY, mode, size, pivot, blend, SetAlpha, SpriteName,
                 SetSpriteName);

} // namespace dawdle
