/*
 * Draws sprites cut to a share or stretched in nine slices, and has helpers that create progress
 * bars and give buttons a sound. Kit2dProgress cuts its quad at each Draw. Kit2dSpriteProgress and
 * Kit2dSpriteExpand instead build a mesh in Commit and leave it as the shape of the sprite on
 * their object, so a new value shows after the next Commit. Kit2dSpriteExpand needs Init first,
 * which finds the sprite and keeps its quad.
 */
#include "ui/widgets/sprite_extensions.h"

#include "engine/render/draw_list.h"
#include "platform/runtime/sound/audio_observer.h"

namespace dawdle {
namespace {

/// The point of a quad at these shares across and up.
template <class Point>
Point Within(const std::array<Point, 4>& quad, Vec2 share) {
    // Corners 0 and 1 are the lower edge, 2 and 3 the upper one. It is unclamped because slice
    // lines can leave 0 to 1: a margin of 0.2 at scale 0.1 lies at 2.
    return LerpUnclamped(LerpUnclamped(quad[0], quad[1], share.x), LerpUnclamped(quad[2], quad[3], share.x), share.y);
}

/// The four lines of a nine-slice along one axis, as shares of the whole.
Vec4 SliceLines(float innerMin, float innerMax, float scale = 1) {
    // Dividing by the scale keeps the borders at their unscaled size: margins 0.25 and 0.75 at
    // scale 2 give 0, 0.125, 0.875 and 1. A mirrored object has a negative scale, hence the
    // absolute value; callers must rule out 0.
    return {0, innerMin / std::abs(scale), 1 - (1 - innerMax) / std::abs(scale), 1};
}

Ref<Kit2dProgress> AddBar(Ref<Object> go, const Asset<Picture>& picture) {
    return go->Add<Kit2dProgress>([&](Kit2dProgress& bar) { bar.image = picture; });
}

} // namespace

Ref<Kit2dProgress> Kit2dProgress::AddComponent(Ref<Object> go, const SpriteCollection& collection, int spriteId) {
    const std::vector<Asset<Picture>> sprites = SpritesOf(collection);
    // An empty collection still yields a bar, without a picture. The overload that takes a name
    // adds nothing and returns null when it finds no sprite.
    if (sprites.empty()) return AddBar(go, {});
    // An id outside the list falls back to the first sprite.
    return AddBar(go, sprites[spriteId >= 0 && spriteId < std::ssize(sprites) ? spriteId : 0]);
}

Ref<Kit2dProgress> Kit2dProgress::AddComponent(Ref<Object> go, const SpriteCollection& collection,
                                               std::string_view spriteName) {
    if (const Asset<Picture> picture = FindSprite(collection, spriteName)) return AddBar(go, picture);
    Log::Error("Unable to find sprite named {} in sprite collection {}", spriteName, collection);
    return {};
}

Ref<Kit2dProgress> Kit2dProgress::CreateFromTexture(const std::shared_ptr<Texture>& texture, float pixelsPerUnit,
                                                    const PixelRect& region, Vec2 anchor) {
    if (!texture || region.Empty()) return {};
    // The bar gets a texture of its own that holds just the region, so its picture does not refer
    // to the source texture.
    const auto part = std::make_shared<Texture>(region.width, region.height);
    part->SetPixels({0, 0, region.width, region.height}, texture->GetPixels(region));
    // The anchor is in pixels of the region: (16, 8) in 32 x 32 becomes (0.5, 0.25). The check for
    // an empty region also keeps this from dividing by zero.
    const Vec2 pivot = anchor / Vec2(region.width, region.height);
    return AddBar(Object::Create("Sprite"), Picture::Of(part, pivot, pixelsPerUnit));
}

std::array<Vec3, 4> Kit2dProgress::GetVertices(const std::array<Vec3, 4>& iPos, Vec3 scale) const {
    const Vec2 low = iPos[0] * scale, high = iPos[3] * scale;
    // The left edge stays and the right one moves: from -1 to 1, a share of 0.25 puts it at -0.5.
    const float front = Lerp(low.x, high.x, Share());
    return {Vec3(low, 0), Vec3(front, low.y, 0), Vec3(low.x, high.y, 0), Vec3(front, high.y, 0)};
}

std::array<Vec2, 4> Kit2dProgress::SetUvs(const std::array<Vec2, 4>& iUv, bool isFlipped) const {
    const int axis = isFlipped ? 1 : 0;
    // For u from 0 to 1 and a share of 0.25, a left draw moves the right corners to 0.25 and shows
    // the picture's left quarter. Otherwise the left corners move to 0.75 and the right quarter
    // shows, still placed at the bar's left edge. A flipped quad has v running across, so v is
    // cut.
    const float cut = Lerp(iUv[0][axis], iUv[3][axis], IsLeftDraw ? Share() : 1 - Share());
    const int lower = IsLeftDraw ? 1 : 0;
    std::array<Vec2, 4> uvs = iUv;
    uvs[lower][axis] = uvs[lower + 2][axis] = cut;
    return uvs;
}

void Kit2dProgress::Draw(DrawList& list) {
    if (!image.get() || Share() == 0) return;
    const SpriteDefinition quad = Definition();
    const std::array<Vec3, 4> corners = GetVertices(quad.positions, kOne);
    // Other modes are drawn whole by Sprite and clipped to the cut corners, so IsLeftDraw has no
    // effect on them. The clip must be popped again before returning.
    if (mode != SpriteMode::Simple) {
        list.PushClip(object->WorldMatrix(), Rect::FromCorners(corners[0], corners[3]));
        Sprite::Draw(list);
        return list.PopClip();
    }
    const std::array<Vec2, 4> uvs = SetUvs(quad.uvs, false);
    std::array<Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = {corners[i], uvs[i]};
    list.Quads(object->WorldMatrix(), vertices, {image.get(), color, blend, false, material.get(), &properties});
}

void Kit2dSpriteProgress::Commit() {
    const Ref<Sprite> sprite = object->Get<Sprite>();
    // An empty range would divide by zero, so the sprite keeps its present shape.
    if (max == min || !sprite) return;
    // A reversed range works too: from 10 down to 0, a value of 4 gives 0.6.
    const float share = Clamp01((value - min) / (max - min));
    const Vec2 kept = eStyle == eSTYLE::eLANDSCAPE ? Vec2(share, 1) : Vec2(1, share);
    const SpriteDefinition quad = sprite->Definition();
    const auto mesh = std::make_shared<Mesh>();
    for (const Vec2& corner : Picture::kUvs) {
        // Positions and uvs shrink by the same share, so the picture is cut off and not squeezed.
        // At 0.4 in landscape, corner (1, 1) becomes (0.4, 1).
        mesh->positions.push_back(Within(quad.positions, corner * kept));
        mesh->uvs.push_back(Within(quad.uvs, corner * kept));
    }
    mesh->indices.assign(SpriteDefinition::kIndices.begin(), SpriteDefinition::kIndices.end());
    sprite->shape = mesh;
}

void Kit2dSpriteExpand::Init() {
    sprite = object->Get<Sprite>();
    if (sprite) quad = sprite->Definition();
    Commit();
}

void Kit2dSpriteExpand::Commit() {
    const Vec3 scale = object->LocalScale();
    // SliceLines divides by both scales.
    if (!sprite || scale.x == 0 || scale.y == 0) return;
    const Vec2 low = marginRate.Min(), high = marginRate.Max();
    const Vec4 columns = SliceLines(low.x, high.x, scale.x), rows = SliceLines(low.y, high.y, scale.y);
    // The uv lines ignore the scale: the borders show the same part of the picture at any size,
    // and the middle stretches.
    const Vec4 across = SliceLines(low.x, high.x), up = SliceLines(low.y, high.y);
    const auto mesh = std::make_shared<Mesh>();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            mesh->positions.push_back(Within(quad.positions, {columns[column], rows[row]}));
            mesh->uvs.push_back(Within(quad.uvs, uvRate.Min() + uvRate.Size() * Vec2(across[column], up[row])));
            // The 4 x 4 points span 3 x 3 cells, so the last row and column start none.
            if (row == 3 || column == 3) continue;
            const auto b = static_cast<std::uint32_t>(4 * row + column);
            // `b` is the cell's lower left point: row 1, column 2 gives 6, and the cell uses 6,
            // 10, 11 and 7.
            mesh->indices.insert(mesh->indices.end(), {b, b + 4, b + 5, b, b + 5, b + 1});
        }
    }
    sprite->shape = mesh;
}

Ref<AudioObserver> Kit2dButtonExtensionsForAudioObserver::RegisterAudioObserver(
    Ref<SpriteButton> button, const Asset<SoundClip>& buttonPressedSound) {
    // A sound that the button already has takes precedence over the one passed in.
    if (!button->pressedSound) button->pressedSound = buttonPressedSound;
    return AudioSourceExtensionsForAudioObserver::RegisterAudioObserver(button->object->GetOrAdd<SoundSource>());
}

REGISTER_DERIVED(Kit2dProgress, Sprite, Percent, IsLeftDraw);
REGISTER_COMPONENT(Kit2dSpriteProgress, eStyle, min, max, value, Commit);
REGISTER_COMPONENT(Kit2dSpriteExpand, marginRate, uvRate, Commit);
REGISTER_DERIVED(Kit2dLocaleSprite, Sprite);

} // namespace dawdle
