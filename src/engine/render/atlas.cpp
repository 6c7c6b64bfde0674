#include "engine/render/atlas.h"

#include <malloc.h>

#include "engine/render/frame_record.h"

namespace dawdle {
namespace {

constexpr int kLargestPacked = 300;
constexpr int kShelfStep = 8;
constexpr int kIdleFrames = 180;
constexpr int kSweepInterval = 30;
/// Pictures let go of that hold this many pixels or more give their memory back to the system: a page's worth.
constexpr std::size_t kPixelsWorthGivingBack = std::size_t{1} << 20;
constexpr Pixel kWhitePixel{255, 255, 255, 255};

enum class Use : std::uint64_t { Packed, Alone, Mipmapped, Glyph };

std::uint64_t Key(Use use, std::uint64_t id, int level = 0) {
    return id << 6 | level << 2 | static_cast<std::uint64_t>(use);
}

/// With the edge repeated once all round, so that filtering never reads a neighbour.
std::vector<Pixel> Extruded(const Picture::Level& level) {
    std::vector<Pixel> pixels;
    pixels.reserve((level.width + 2) * (level.height + 2));
    for (int y = -1; y <= level.height; ++y) {
        const Pixel* row = &level.pixels[Clamp(y, 0, level.height - 1) * level.width];
        pixels.push_back(row[0]);
        pixels.insert(pixels.end(), row, row + level.width);
        pixels.push_back(row[level.width - 1]);
    }
    return pixels;
}

} // namespace

Atlas& Atlas::Get() {
    static Atlas atlas;
    static unsigned generation = 0;
    if (std::exchange(generation, gpu::Generation()) != gpu::Generation()) atlas = {};
    return atlas;
}

std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
        return each.height >= height && each.height <= height * 3 / 2 && each.used + size.x <= kPageSide;
    });
    if (shelf == shelves.end()) {
        if (top + height > kPageSide) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, height});
        top += height;
    }
    shelf->used += size.x;
    return glm::ivec2{shelf->used - size.x, shelf->y};
}

Atlas::Page& Atlas::AddPage() {
    constexpr int kSpotSide = 4;
    // Made at once, as what is packed onto it is uploaded (Pack).
    const gpu::RunAhead now;
    Page& page = pages.emplace_back();
    page.Reserve({kSpotSide, kSpotSide});
    page.image.Upload({0, 0, kSpotSide, kSpotSide}, std::vector(kSpotSide * kSpotSide, kWhitePixel));
    return page;
}

void Atlas::Pack(const Picture::Level& level, Entry& entry) {
    if (std::max(level.width, level.height) > kPageSide / 2 ||
        level.width * level.height > kLargestPacked * kLargestPacked) {
        return KeepAlone(level, entry);
    }
    const glm::ivec2 size{level.width + 2, level.height + 2};
    Page* page = pages.empty() ? &AddPage() : &pages.back();
    auto corner = page->Reserve(size);
    if (!corner) {
        page = &AddPage();
        corner = page->Reserve(size);
    }
    {
        // Into space that nothing has drawn from yet, so it need not wait for what the frame drew before.
        const gpu::RunAhead now;
        page->image.Upload({corner->x, corner->y, size.x, size.y}, Extruded(level));
    }
    entry.region = {&page->image, Vec2(*corner + 1) / float{kPageSide}, Vec2(size - 2) / float{kPageSide}, true};
    entry.area = size.x * size.y;
}

void Atlas::KeepAlone(const Picture::Level& level, Entry& entry) {
    entry.own = std::make_unique<gpu::Image>(level.width, level.height, level.pixels);
    entry.region = {entry.own.get()};
    entry.area = level.width * level.height;
}

template <class Make>
Atlas::Entry& Atlas::Lookup(std::uint64_t key, Make make) {
    const auto [found, isNew] = entries.try_emplace(key);
    if (isNew) make(found->second);
    found->second.lastFrame = frame;
    return found->second;
}

AtlasRegion Atlas::Find(const Picture& picture, int level, bool alone) {
    if (picture.Source()) return {&picture.Source()->OnGpu()};
    const auto make = [&](Entry& entry) {
        alone ? KeepAlone(picture.DecodeLevel(level), entry) : Pack(picture.DecodeLevel(level), entry);
    };
    return Lookup(Key(alone ? Use::Alone : Use::Packed, picture.Id(), level), make).region;
}

const Atlas::GlyphRegion& Atlas::Find(const GlyphImageKey& glyph) {
    return Lookup(Key(Use::Glyph, glyph.Packed()), [&](Entry& entry) {
        const GlyphImage image = RasteriseGlyph(glyph);
        if (image.coverage.empty()) return;
        Picture::Level level{image.box.width, image.box.height};
        for (const std::uint8_t value : image.coverage) level.pixels.push_back({value, value, value, value});
        Pack(level, entry);
        const float em = glyph.pixelSize;
        entry.box = {image.box.x / em, image.box.y / em, image.box.width / em, image.box.height / em};
    });
}

AtlasRegion Atlas::White() {
    return {&(pages.empty() ? AddPage() : pages.back()).image, kWhiteSpot, Vec2(0), true};
}

gpu::Image& Atlas::Mipmapped(const Picture* picture) {
    if (picture && picture->Source()) return picture->Source()->OnGpu();
    const auto make = [&](Entry& entry) {
        Picture::Level level = picture ? picture->DecodeLevel(0) : Picture::Level{1, 1, {kWhitePixel}};
        KeepAlone(level, entry);
        if (picture) entry.own->MakeMipmaps(std::move(level.pixels));
    };
    return *Lookup(Key(Use::Mipmapped, picture ? picture->Id() : 0), make).own;
}

void Atlas::StartFrame() {
    // The rasteriser frees a texture once the frames that drew it are done, a frame or two after it is let go; the
    // allocator keeps what is freed for reuse, and what a closed game held would stay with the process.
    if (++frame == frameToGiveBack) malloc_trim(0);
    if (frame % kSweepInterval != 0) return;
    const std::size_t held = PixelCount();
    Sweep();
    if (held - PixelCount() >= kPixelsWorthGivingBack) frameToGiveBack = frame + 3;
}

void Atlas::Sweep() {
    const auto idle = [this](const Entry& entry) { return frame - entry.lastFrame > kIdleFrames; };
    std::erase_if(entries, [&](const auto& each) { return each.second.own && idle(each.second); });

    // Shelves cannot give single places back, so pages that are mostly stale are dropped and filled afresh.
    if (pages.size() < 2) return;
    std::size_t wanted = 0, stale = 0;
    for (const auto& [key, entry] : entries) {
        if (entry.region.shared) (idle(entry) ? stale : wanted) += entry.area;
    }
    if (stale < wanted) return;
    std::erase_if(entries, [](const auto& each) { return !each.second.own; });
    pages.clear();
}

std::size_t Atlas::PixelCount() const {
    std::size_t count = pages.size() * kPageSide * kPageSide;
    for (const auto& [key, entry] : entries) count += entry.own ? entry.area : 0;
    return count;
}

gpu::Image& gpu::WholeImage(const Picture* picture) {
    return Atlas::Get().Mipmapped(picture);
}

} // namespace dawdle
