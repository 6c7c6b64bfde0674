#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/bytes.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace dawdle {

/// At this density a camera of half height 5 shows 1080 x 1920 art pixel for pixel.
inline constexpr float kPixelsPerUnit = 192;

/// Everything about a picture but its pixels.
struct PictureInfo {
    int width = 0;          ///< pixels
    int height = 0;         ///< pixels
    Vec2 pivot{0.5f, 0.5f}; ///< share of the size, from the bottom left
    Vec4 border{0};         ///< nine-slice margins in pixels: left, bottom, right, top
    float pixelsPerUnit = kPixelsPerUnit;
    Rect visible{0, 0, 1, 1}; ///< the part that is not fully transparent, in texture coordinates
    bool opaque = false;      ///< no pixel lets anything through
};

/// A drawing baked from SVG, or a view of a Texture. Its texture coordinates always run from (0, 0) at the
/// bottom left to (1, 1): the renderer packs atlases behind the scenes. Pixels are decoded only when needed.
class Picture : public PictureInfo {
public:
    static constexpr std::string_view kExtension = "picture";
    static std::shared_ptr<Picture> Load(const AssetFile& file);
    /// The baked form of premultiplied pixels, rows from the bottom. Works out `visible` and `opaque`.
    /// The pixels may be finer or coarser than `info` says: then `pixelWidth` is the length of their rows.
    static Bytes Encode(PictureInfo info, std::vector<Pixel> premultiplied, int pixelWidth = 0);
    static std::shared_ptr<Picture> Decode(Bytes baked);
    /// A picture that shows a texture as it changes.
    static Asset<Picture> Of(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                             float pixelsPerUnit = kPixelsPerUnit);

    Picture();
    ~Picture();

    Vec2 PixelSize() const { return Vec2(width, height); }
    /// The size in world units.
    Vec2 Size() const { return PixelSize() / pixelsPerUnit; }
    /// Where the picture lies around its pivot, in world units.
    Rect LocalRect() const;
    /// The corners of LocalRect: bottom left, bottom right, top left, top right. `kUvs` go with them.
    std::array<Vec3, 4> Positions() const;
    static constexpr std::array<Vec2, 4> kUvs{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}};

    /// A new writable texture with this picture's pixels.
    std::shared_ptr<Texture> CopyPixels() const;
    /// Opacity at a texture coordinate, for hit tests. The first call decodes the picture.
    float AlphaAt(Vec2 uv) const;
    /// The colour at a texture coordinate, not premultiplied, for a picture read as a map. The first call decodes it.
    Color ColorAt(Vec2 uv) const;
    /// The texture behind a picture made with Of; null for a baked one.
    const std::shared_ptr<Texture>& Source() const { return source; }

    /// One of the baked sizes, each half of the one before: premultiplied, rows from the bottom.
    struct Level {
        int width = 0;
        int height = 0;
        std::vector<Pixel> pixels;
    };
    int LevelCount() const { return static_cast<int>(levels.size()); }
    glm::ivec2 LevelSize(int level) const;
    /// Transparent, after a logged error, if the data is damaged.
    Level DecodeLevel(int level) const;
    /// Unique for the life of the process, unlike the address.
    std::uint64_t Id() const { return id; }

private:
    std::uint64_t id;
    std::string name;
    glm::ivec2 finest{0};      ///< the size of level 0
    std::vector<Bytes> levels; ///< compressed
    std::shared_ptr<Texture> source;
    mutable std::vector<std::uint8_t> alpha;
    mutable std::vector<Pixel> colors;

    /// Where a texture coordinate falls among the pixels of level 0.
    std::size_t FinestIndex(Vec2 uv) const;
};

} // namespace dawdle
