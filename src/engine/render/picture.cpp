/*
 * Bakes premultiplied pixels into a header followed by zstd-compressed levels of shrinking size,
 * and reads them back. Encode and Decode must agree on the order of the fields, as nothing in the
 * stream names them. Decode keeps the levels packed; DecodeLevel unpacks one at a time when asked.
 * A picture made with Of has no levels and reads its texture instead, which is why the pixel
 * readers test `source` first. AlphaAt and ColorAt fill mutable caches without a lock, so first
 * calls on the same picture must not overlap.
 */
#include "engine/render/picture.h"

#include <zstd.h>

#include <atomic>

#include "engine/core/log.h"

namespace dawdle {
namespace {

constexpr int kMaxSide = 8192;
// More than Encode needs: a longest side of 8192 reaches 8 after ten halvings, which makes 11
// levels.
constexpr int kMaxLevels = 14;
constexpr int kSmallestSide = 8;
constexpr int kCompressionLevel = 1;
constexpr int kUnseenAlpha = 1; ///< the far fringe of a soft shadow, which is not worth filling

// Rounds up, so that a side never becomes 0: 5 gives 3, then 2, then 1. LevelSize relies on this
// rounding.
glm::ivec2 Halved(glm::ivec2 size) {
    return (size + 1) / 2;
}

/// Bilinear, so that an odd side neither shifts nor stretches the drawing.
Picture::Level Halve(const Picture::Level& from) {
    const glm::ivec2 size = Halved({from.width, from.height});
    struct Tap {
        int first, second, weight; ///< of the second, out of 256
    };
    // Maps the centre of each new pixel back onto the old side. From 5 to 3 the centres fall at
    // 0.33, 2 and 3.67, so the last one mixes pixels 3 and 4 with weight 171 on the second. The
    // clamp on `second` matters for a side of 1, where both taps are pixel 0.
    const auto taps = [](int fromSide, int toSide) {
        std::vector<Tap> all;
        for (int i = 0; i < toSide; ++i) {
            const float at = (i + 0.5f) * fromSide / toSide - 0.5f;
            const int first = static_cast<int>(at);
            all.push_back({first, std::min(first + 1, fromSide - 1), RoundToInt((at - first) * 256)});
        }
        return all;
    };
    Picture::Level half{size.x, size.y, std::vector<Pixel>(size.x * size.y)};
    Pixel* out = half.pixels.data();
    const auto columns = taps(from.width, size.x);
    for (const Tap& row : taps(from.height, size.y)) {
        const Pixel* low = &from.pixels[row.first * from.width];
        const Pixel* high = &from.pixels[row.second * from.width];
        for (const Tap& column : columns) {
            const auto mix = [&](std::uint8_t Pixel::* channel) {
                const auto along = [&](const Pixel* line) {
                    return line[column.first].*channel * (256 - column.weight) +
                           line[column.second].*channel * column.weight;
                };
                // The weights of each axis add up to 256, so the sum is scaled by 65536. Adding
                // half of that, 32768, rounds to nearest, and the largest value, 255 * 65536 +
                // 32768, still fits an int.
                return static_cast<std::uint8_t>((along(low) * (256 - row.weight) + along(high) * row.weight + 32768) >>
                                                 16);
            };
            *out++ = {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
        }
    }
    return half;
}

/// Each row is stored as its difference from the one before, which gradients make nearly constant.
Bytes Compress(const Picture::Level& level) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(level.pixels.data());
    const std::size_t size = level.pixels.size() * sizeof(Pixel), stride = level.width * sizeof(Pixel);
    std::vector<std::uint8_t> differences(raw, raw + size);
    std::uint8_t* out = differences.data();
    // Subtracts the untouched row in `raw`, not the one already changed in `out`. Bytes wrap
    // around: 3 - 5 is stored as 254, and AddRow gets 3 back from 254 + 5. The first row stays as
    // it is.
    for (std::size_t i = stride; i < size; ++i) out[i] -= raw[i - stride];
    // The bound is the worst case for this size, so the result fits and is then cut to its real
    // length.
    Bytes packed(ZSTD_compressBound(size), 0);
    packed.resize(ZSTD_compress(packed.data(), packed.size(), out, size, kCompressionLevel));
    return packed;
}

// The rows must not overlap, as `__restrict` promises the compiler.
void AddRow(std::uint8_t* __restrict row, const std::uint8_t* __restrict before, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) row[i] += before[i];
}

// The box around all pixels above kUnseenAlpha, as shares of the size. With a width of 100 and
// columns 10 to 19 visible, the margin makes it 0.08 to 0.22 across.
Rect VisiblePart(const Picture::Level& level) {
    glm::ivec2 low{level.width, level.height}, high{0};
    for (int y = 0; y < level.height; ++y) {
        const Pixel* row = &level.pixels[y * level.width];
        int left = 0, right = level.width;
        while (left < right && row[left].a <= kUnseenAlpha) ++left;
        while (left < right && row[right - 1].a <= kUnseenAlpha) --right;
        if (left == right) continue;
        low = glm::min(low, {left, y});
        high = glm::max(high, {right, y + 1});
    }
    // Still 0 only if every row was skipped.
    if (high.x == 0) return {};
    // The margin keeps the soft edge that filtering gives a shrunk picture.
    constexpr int kMargin = 2;
    const Vec2 size(level.width, level.height);
    return Rect::FromCorners(glm::max(Vec2(low - kMargin) / size, 0.f), glm::min(Vec2(high + kMargin) / size, 1.f));
}

// Counts from 1, so 0 is never a picture's id. Atomic, so that pictures made on different threads
// get different ids.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace

Picture::Picture() : id(NextId()) {}
Picture::~Picture() = default;

Bytes Picture::Encode(PictureInfo info, std::vector<Pixel> premultiplied, int pixelWidth) {
    if (pixelWidth == 0) pixelWidth = info.width;
    // The height follows from the number of pixels, which has to be a multiple of the row length.
    Level level{pixelWidth, static_cast<int>(premultiplied.size()) / pixelWidth, std::move(premultiplied)};
    // Both facts are taken from the full-size level, before the loop below replaces it.
    info.visible = VisiblePart(level);
    info.opaque = std::ranges::all_of(level.pixels, [](Pixel pixel) { return pixel.a == 255; });

    ByteWriter out;
    for (const int side : {info.width, info.height, level.width, level.height}) out.Write(side);
    for (int i = 0; i < 2; ++i) out.Write(info.pivot[i]);
    for (int i = 0; i < 4; ++i) out.Write(info.border[i]);
    out.Write(info.pixelsPerUnit);
    out.Write(info.visible);
    out.Write<std::uint8_t>(info.opaque);
    out.WriteText(Compress(level));
    // A level of 64 x 20 is followed by 32 x 10, 16 x 5 and 8 x 3. Neither the count nor the
    // smaller sizes are written: Decode reads to the end, and LevelSize works out the sizes.
    while (std::max(level.width, level.height) > kSmallestSide) {
        level = Halve(level);
        out.WriteText(Compress(level));
    }
    return out.bytes;
}

std::shared_ptr<Picture> Picture::Decode(Bytes baked) {
    ByteReader in(baked);
    auto picture = std::make_shared<Picture>();
    glm::ivec4 sides;
    for (int i = 0; i < 4; ++i) sides[i] = in.Read<int>();
    picture->width = sides.x;
    picture->height = sides.y;
    picture->finest = {sides.z, sides.w};
    for (int i = 0; i < 2; ++i) picture->pivot[i] = in.Read<float>();
    for (int i = 0; i < 4; ++i) picture->border[i] = in.Read<float>();
    picture->pixelsPerUnit = in.Read<float>();
    picture->visible = in.Read<Rect>();
    picture->opaque = in.Read<std::uint8_t>() != 0;
    while (!in.AtEnd()) picture->levels.emplace_back(in.ReadText());
    // Size() divides by pixelsPerUnit, and the level limit keeps the shift in LevelSize small.
    // Only the header is judged here; damaged pixels come to light in DecodeLevel.
    const bool sized = glm::clamp(sides, 1, kMaxSide) == sides && picture->pixelsPerUnit > 0;
    if (!sized || picture->levels.empty() || picture->LevelCount() > kMaxLevels) {
        throw std::runtime_error("the picture is damaged");
    }
    return picture;
}

std::shared_ptr<Picture> Picture::Load(const AssetFile& file) {
    auto picture = Decode(file.bytes);
    // DecodeLevel names the picture by this in its error message.
    picture->name = file.name;
    return picture;
}

// A null texture gives an empty asset. The size is read once, here, while `finest` and `levels`
// stay empty, so DecodeLevel is not for such a picture.
Asset<Picture> Picture::Of(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    if (!texture) return {};
    auto picture = std::make_shared<Picture>();
    picture->width = texture->Width();
    picture->height = texture->Height();
    picture->pivot = pivot;
    picture->pixelsPerUnit = pixelsPerUnit;
    picture->source = std::move(texture);
    return Asset<Picture>(std::move(picture));
}

Rect Picture::LocalRect() const {
    // At 192 pixels per unit, 384 x 192 pixels with a central pivot span (-1, -0.5) to (1, 0.5).
    return Rect::FromCorners(-pivot * Size(), (1.f - pivot) * Size());
}

std::array<Vec3, 4> Picture::Positions() const {
    std::array<Vec3, 4> corners;
    std::ranges::transform(kUvs, corners.begin(), [this](Vec2 uv) { return Vec3((uv - pivot) * Size(), 0); });
    return corners;
}

glm::ivec2 Picture::LevelSize(int level) const {
    // Rounds up in one step to what repeated halving gives: 5 becomes (5 + 3) >> 2 = 2 at level 2.
    // A mismatch with Halved would make DecodeLevel expect the wrong number of bytes.
    return (finest + (1 << level) - 1) >> level;
}

Picture::Level Picture::DecodeLevel(int index) const {
    const glm::ivec2 size = LevelSize(index);
    Level level{size.x, size.y, std::vector<Pixel>(size.x * size.y)};
    auto* raw = reinterpret_cast<std::uint8_t*>(level.pixels.data());
    const std::size_t stride = size.x * sizeof(Pixel), total = stride * size.y;
    const Bytes& packed = levels.at(index);
    // An error code from zstd is never equal to the expected size, so one comparison catches both
    // failure and a wrong length.
    if (ZSTD_decompress(raw, total, packed.data(), packed.size()) != total) {
        Log::Error("The picture {} is damaged", name);
        std::ranges::fill(level.pixels, Pixel{});
    }
    // Goes upwards from the second row, because each row needs the one before it already restored.
    for (std::size_t row = stride; row < total; row += stride) AddRow(raw + row, raw + row - stride, stride);
    return level;
}

std::shared_ptr<Texture> Picture::CopyPixels() const {
    if (source) {
        const auto pixels = source->Pixels();
        if (pixels.empty()) return std::make_shared<Texture>(width, height);
        return std::make_shared<Texture>(width, height, std::vector(pixels.begin(), pixels.end()));
    }
    const Level level = DecodeLevel(0);
    std::vector<Pixel> pixels(width * height);
    for (int y = 0; y < height; ++y) {
        // Takes the nearest pixel, since level 0 may be finer or coarser than the picture's
        // nominal size. The division has to come before the multiplication by the row length, so
        // that it yields a whole row: of 200 rows shown as 100, y = 3 reads row 6.
        const Pixel* row = &level.pixels[y * level.height / height * level.width];
        for (int x = 0; x < width; ++x) pixels[y * width + x] = row[x * level.width / width].Straight();
    }
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

float Picture::AlphaAt(Vec2 uv) const {
    if (source) return source->GetPixel(FloorToInt(uv.x * width), FloorToInt(uv.y * height)).a;
    // Keeps one byte per pixel, apart from the full pixels that ColorAt keeps. A texture is never
    // cached, as it may change.
    if (alpha.empty()) {
        const Level level = DecodeLevel(0);
        alpha.resize(level.pixels.size());
        std::ranges::transform(level.pixels, alpha.begin(), &Pixel::a);
    }
    return alpha[FinestIndex(uv)] / 255.f;
}

Color Picture::ColorAt(Vec2 uv) const {
    if (source) return source->GetPixel(FloorToInt(uv.x * width), FloorToInt(uv.y * height));
    if (colors.empty()) colors = DecodeLevel(0).pixels;
    return colors[FinestIndex(uv)].Straight().ToColor();
}

std::size_t Picture::FinestIndex(Vec2 uv) const {
    // A coordinate of exactly 1 would land one past the end: with 4 columns it gives 4, which is
    // clamped to 3. Uses `finest`, because the caches hold level 0.
    const glm::ivec2 at = glm::clamp(glm::ivec2(uv * Vec2(finest)), glm::ivec2(0), finest - 1);
    return static_cast<std::size_t>(at.y * finest.x + at.x);
}

REGISTER_ASSET(Picture);

} // namespace dawdle
