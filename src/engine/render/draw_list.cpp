/*
 * Turns rectangles, nine-part frames, tiles, triangles and glyphs into tinted corners for a
 * Batcher. The fills drop hidden paint, then measure how many real pixels the whole picture would
 * take; from that Prepare picks an atlas level, sets the batcher's state and returns a Brush that
 * maps coordinates and premultiplies colour. The state has to be set before corners are added, and
 * some methods read it back to decide on clamping or trimming.
 */
#include "engine/render/draw_list.h"

#include "engine/render/batcher.h"

namespace dawdle {
namespace {

/// Above this many real pixels, a cheaper way to fill is worth a draw call of its own.
constexpr float kLargeArea = 160 * 160;
/// A level is shrunk by at most this before the next one takes over.
constexpr float kMostShrinking = 1.75f;
constexpr Rect kWholePicture{0, 0, 1, 1};

/// A Paint made ready for the batcher.
struct Brush {
    Vec2 uvOrigin{0}, uvScale{1};
    Color color;
    bool glows = false; ///< additive, which is premultiplied colour with no alpha

    Vec2 Uv(Vec2 uv) const { return uvOrigin + uv * uvScale; }
    // Clamps alpha before multiplying it in: {1, 0.5, 0} at alpha 0.5 becomes {0.5, 0.25, 0, 0.5}.
    // With `glows` the alpha written is 0, so premultiplied blending adds the colour and takes
    // nothing from what lies beneath.
    Pixel Tint(const Color& vertex = kWhite) const {
        const Color mixed = color * vertex;
        const float alpha = Clamp01(mixed.a);
        return Pixel::From({mixed.r * alpha, mixed.g * alpha, mixed.b * alpha, glows ? 0 : alpha});
    }
};

/// How large the geometry is on screen.
struct Footprint {
    float pixelsPerPicture = 0; ///< the real pixels that the whole picture would cover
    bool large = false;         ///< many pixels, and no vertex fades them
};

const Picture* PictureOf(const Paint& paint) {
    return paint.picture || !paint.material ? paint.picture : paint.material->picture.get();
}

bool HasOwnShader(const Paint& paint) {
    return paint.material && (!paint.material->shader.empty() || !paint.material->fragment.empty());
}

bool MovesPicture(const Paint& paint) {
    return paint.material && (paint.material->tiling != Vec2(1) || paint.material->offset != Vec2(0));
}

bool Hidden(const Batcher& batcher, const Paint& paint) {
    // True when the material's picture handle is set but yields no picture; such a fill is skipped
    // rather than drawn as plain colour.
    const bool missing = !paint.picture && paint.material && paint.material->picture && !PictureOf(paint);
    return missing || paint.color.a * batcher.opacity <= 0;
}

int LevelFor(const Picture& picture, float pixelsPerPicture) {
    const Vec2 finest = picture.LevelSize(0);
    int level = 0;
    // Each level counts as a quarter of the one before. For 1024 x 1024 texels over 256 x 256
    // pixels the limit is 65536 * 3.0625 = 200704, which level 2 with its 65536 texels is the
    // first to meet. The coarsest level serves when none does.
    for (float texels = finest.x * finest.y; level + 1 < picture.LevelCount(); texels /= 4, ++level) {
        if (texels <= pixelsPerPicture * kMostShrinking * kMostShrinking) break;
    }
    return level;
}

/// Plain colour comes from the white spot of the page in use, so that it does not break the batch.
AtlasRegion PlainRegion(const Batcher& batcher) {
    gpu::Image* current = batcher.CurrentState().image;
    AtlasRegion white = Atlas::Get().White();
    if (current != white.image) white.image = nullptr;
    return white;
}

Brush Prepare(Batcher& batcher, const Paint& paint, Footprint footprint) {
    const Material* material = paint.material;
    const Picture* picture = PictureOf(paint);
    Brush brush{.color = material ? paint.color * material->color : paint.color};
    // Done before the blend is chosen, so that the test for Opaque below sees the faded alpha.
    brush.color.a *= batcher.opacity;

    Batcher::State state{.blend = paint.blend, .repeat = picture && (paint.repeat || MovesPicture(paint))};
    if (state.blend == Blend::Auto && material) state.blend = material->blend;
    if (state.blend == Blend::Auto) state.blend = Blend::Alpha;
    // Only a material with its own shader enters the state. The colour, tiling and offset of the
    // others go into the corners, so fills with different plain materials can share a state.
    if (HasOwnShader(paint)) {
        state.material = material;
        if (paint.properties && !paint.properties->Empty()) state.properties = paint.properties;
    } else if (state.blend == Blend::Additive) {
        // Glowing and ordinary fills then have the same blend state, and the difference sits in
        // the alpha of each corner.
        state.blend = Blend::Alpha;
        brush.glows = true;
    } else if (state.blend == Blend::Alpha && footprint.large && brush.color.a >= 1 && (!picture || picture->opaque)) {
        state.blend = Blend::Opaque;
    }

    const Vec2 tiling = material ? material->tiling : Vec2(1);
    AtlasRegion region;
    if (picture) {
        const int level = LevelFor(*picture, footprint.pixelsPerPicture / std::abs(tiling.x * tiling.y));
        region = Atlas::Get().Find(*picture, level, state.repeat || state.material);
    } else if (!footprint.large && !state.material) {
        region = PlainRegion(batcher);
    }
    state.image = region.image;
    brush.uvOrigin = region.origin + (material ? material->offset : Vec2(0)) * region.size;
    brush.uvScale = region.size * tiling;
    batcher.SetState(state);
    return brush;
}

float PixelArea(const Batcher& batcher, Vec3 corner, Vec3 side, Vec3 otherSide) {
    const Vec2 start = batcher.ToPixels(corner);
    return std::abs(Cross(batcher.ToPixels(corner + side) - start, batcher.ToPixels(corner + otherSide) - start));
}

Vec3 Place(const Mat4& matrix, Vec2 point) {
    return matrix[0] * point.x + matrix[1] * point.y + matrix[3];
}

/// The real pixels that a rectangle covers.
float PixelArea(const Batcher& batcher, const Mat4& matrix, const Rect& rect) {
    return PixelArea(batcher, Place(matrix, rect.Min()), matrix[0] * rect.width, matrix[1] * rect.height);
}

/// Judged by the finest of a few triangles.
Footprint FootprintOf(const Batcher& batcher, const Mat4& matrix, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices) {
    constexpr std::size_t kSamples = 6;
    // A multiple of three, so that samples start on whole triangles, and never 0. For 300 indices
    // it is 3 * (100 / 6 + 1) = 51, which gives six samples.
    const std::size_t stride = 3 * (indices.size() / 3 / kSamples + 1);
    float finest = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += stride) {
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= vertices.size()) break;
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Both this and the pixel area are of parallelograms, twice the triangle, so their ratio
        // needs no halving.
        const float uvArea = std::abs(Cross(b.uv - a.uv, c.uv - a.uv));
        if (uvArea <= 0) continue;
        const float area = PixelArea(batcher, matrix * Vec4(a.position, 1), matrix * Vec4(b.position - a.position, 0),
                                     matrix * Vec4(c.position - a.position, 0));
        finest = std::max(finest, area / uvArea);
    }
    // Without usable texture coordinates the finest level is asked for. `large` stays false
    // because vertex colours may fade the geometry.
    return {finest > 0 ? finest : std::numeric_limits<float>::max()};
}

void AddRectangle(Batcher& batcher, const Mat4& matrix, const Rect& rect, const Rect& uv, const Brush& brush) {
    const Vec3 corner = Place(matrix, rect.Min()), right = matrix[0] * rect.width, up = matrix[1] * rect.height;
    const Vec2 low = brush.Uv(uv.Min()), high = brush.Uv(uv.Max());
    const Pixel tint = brush.Tint();
    batcher.AddQuad({{{corner, low, tint},
                      {corner + right, {high.x, low.y}, tint},
                      {corner + up, {low.x, high.y}, tint},
                      {corner + right + up, high, tint}}});
}

} // namespace

const DrawView& DrawList::View() const {
    return batcher.View();
}

void DrawList::Triangles(const Mat4& matrix, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                         const Paint& paint) {
    if (indices.empty() || Hidden(batcher, paint)) return;
    const Brush brush = Prepare(batcher, paint, FootprintOf(batcher, matrix, vertices, indices));
    // Other fills are held within 0..1, since beyond it lies whatever else shares the atlas page.
    const bool wraps = batcher.CurrentState().repeat || batcher.CurrentState().material;
    std::ranges::transform(vertices, batcher.AddTriangles(vertices.size(), indices).begin(), [&](const Vertex& vertex) {
        const Vec2 uv = wraps ? vertex.uv : glm::clamp(vertex.uv, 0.f, 1.f);
        return Batcher::Corner{matrix * Vec4(vertex.position, 1), brush.Uv(uv), brush.Tint(vertex.color)};
    });
}

void DrawList::Quads(const Mat4& matrix, std::span<const Vertex> vertices, const Paint& paint) {
    std::vector<std::uint32_t> indices;
    indices.reserve(vertices.size() / 4 * 6);
    // One to three vertices left over at the end are ignored.
    for (std::uint32_t i = 0; i + 3 < vertices.size(); i += 4) {
        indices.insert(indices.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
    }
    Triangles(matrix, vertices, indices, paint);
}

void DrawList::Rectangle(const Mat4& matrix, const Rect& rect, const Paint& paint, const Rect& uv) {
    if (Hidden(batcher, paint)) return;
    const float area = PixelArea(batcher, matrix, rect);
    // Written this way round so that NaN is turned away along with 0.
    if (!(area > 0)) return;
    // Scales up to the whole picture: if `uv` shows half of it over 10000 pixels, the whole would
    // take 20000.
    const Brush brush = Prepare(batcher, paint, {area / std::abs(uv.width * uv.height), area > kLargeArea});

    const Picture* picture = PictureOf(paint);
    const Batcher::State& state = batcher.CurrentState();
    // The trimming below needs coordinates that run forwards within one copy of the picture. A
    // material's own shader gets the rectangle whole.
    if (!picture || state.repeat || state.material || uv.width <= 0 || uv.height <= 0) {
        return AddRectangle(batcher, matrix, rect, uv, brush);
    }
    const Rect visible = state.blend == Blend::Opaque ? kWholePicture : picture->visible;
    const Vec2 low = glm::max(uv.Min(), visible.Min()), high = glm::min(uv.Max(), visible.Max());
    if (low.x >= high.x || low.y >= high.y) return;
    // Finds where a picture coordinate falls in `rect`, so that trimming does not shift the rest:
    // for x from 100, 200 wide and the full `uv`, a visible edge at 0.25 lands on 150.
    const auto place = [&](Vec2 at) { return rect.Min() + (at - uv.Min()) / uv.Size() * rect.Size(); };
    AddRectangle(batcher, matrix, Rect::FromCorners(place(low), place(high)), Rect::FromCorners(low, high), brush);
}

void DrawList::Sliced(const Mat4& matrix, const Rect& rect, const Paint& paint, float unitsPerPixel, bool fillCenter) {
    const Picture* picture = PictureOf(paint);
    if (!picture || picture->border == Vec4(0)) return Rectangle(matrix, rect, paint);
    if (Hidden(batcher, paint) || rect.width <= 0 || rect.height <= 0) return;
    const Vec2 before{picture->border.x, picture->border.y}, after{picture->border.z, picture->border.w};
    // Borders that do not fit shrink alike on both axes, which keeps round corners round.
    const Vec2 room = rect.Size() / glm::max(before + after, 1e-6f);
    // With 20 pixel borders left and right and 30 units of width, room.x is 30 / 40 = 0.75. A
    // `unitsPerPixel` of 1 is cut to that, each border takes 15 and the middle column vanishes.
    const float scale = std::min({unitsPerPixel, room.x, room.y});
    const Vec2 size = picture->PixelSize();
    const std::array<Vec2, 4> at{rect.Min(), rect.Min() + before * scale, rect.Max() - after * scale, rect.Max()};
    const std::array<Vec2, 4> uv{Vec2(0), before / size, 1.f - after / size, Vec2(1)};

    // One brush serves all the parts. The level follows the scale of the borders, not the
    // stretched middle, and leaving `large` unset keeps Prepare from turning the blend Opaque.
    const Brush brush =
        Prepare(batcher, paint, {PixelArea(batcher, matrix, {rect.x, rect.y, size.x * scale, size.y * scale})});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            const Rect part = cell(at);
            if (part.width <= 0 || part.height <= 0 || (!fillCenter && row == 1 && column == 1)) continue;
            AddRectangle(batcher, matrix, part, cell(uv), brush);
        }
    }
}

void DrawList::Tiled(const Mat4& matrix, const Rect& rect, const Paint& paint, Vec2 tileSize) {
    if (tileSize.x <= 0 || tileSize.y <= 0) return;
    Paint wrapping = paint;
    // Makes the coordinates wrap. A width of 250 with tiles of 100 gives 2.5 copies, the last cut
    // off at the right.
    wrapping.repeat = true;
    Rectangle(matrix, rect, wrapping, {0, 0, rect.width / tileSize.x, rect.height / tileSize.y});
}

void DrawList::Glyph(const Mat4& matrix, const GlyphImageKey& glyph, Vec2 pen, float size, const Color& color) {
    const auto& [region, box] = Atlas::Get().Find(glyph);
    if (!region.image) return;
    batcher.SetState({.image = region.image});
    const Brush brush{region.origin, region.size, color.WithAlpha(color.a * batcher.opacity)};
    AddRectangle(batcher, matrix, Rect::FromCorners(pen + box.Min() * size, pen + box.Max() * size), kWholePicture,
                 brush);
}

float DrawList::PixelsPerUnit(const Mat4& matrix, Vec2 point) const {
    // A short step keeps the measure local, as perspective changes the scale from place to place.
    constexpr float kProbe = 0.25f;
    const Vec2 start = batcher.ToPixels(Place(matrix, point));
    const auto reach = [&](Vec2 step) { return Distance(batcher.ToPixels(Place(matrix, point + step)), start); };
    return std::max(reach({kProbe, 0}), reach({0, kProbe})) / kProbe;
}

void DrawList::SetOpacity(float opacity) {
    // Read as corners are made, so geometry already added keeps the opacity it had.
    batcher.opacity = opacity;
}

float DrawList::Opacity() const {
    return batcher.opacity;
}

void DrawList::PushClip(const Mat4& matrix, const Rect& rect) {
    // Keeps points thrown far out by the projection within what an int can hold.
    constexpr float kFarOff = 1e6f;
    Vec2 low{kFarOff}, high{-kFarOff};
    for (const Vec2& corner : Picture::kUvs) {
        const Vec2 at =
            glm::clamp(batcher.ToPixels(Place(matrix, rect.Min() + corner * rect.Size())), -kFarOff, kFarOff);
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    // Edges are rounded first and the size is taken from them, so that rectangles sharing an edge
    // meet without gap or overlap: 10.4 to 20.6 gives 10 and a width of 11.
    const int left = RoundToInt(low.x), bottom = RoundToInt(low.y);
    batcher.PushClip({left, bottom, RoundToInt(high.x) - left, RoundToInt(high.y) - bottom});
}

void DrawList::PopClip() {
    batcher.PopClip();
}

void DrawList::PushMask(std::function<void()> shape) {
    // Whatever the function captures has to stay alive until the matching PopMask.
    batcher.PushMask(std::move(shape));
}

void DrawList::PopMask() {
    batcher.PopMask();
}

void DrawList::BeginCustom() {
    batcher.Flush();
}

} // namespace dawdle
