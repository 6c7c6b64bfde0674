#pragma once

#include <list>
#include <unordered_map>

#include "engine/render/font.h"
#include "engine/render/gpu.h"

namespace dawdle {

/// Where a picture or a glyph lies on the GPU.
struct AtlasRegion {
    gpu::Image* image = nullptr;
    Vec2 origin{0}; ///< texture coordinates
    Vec2 size{1};
    bool shared = false; ///< on an atlas page, which has a white spot at `Atlas::kWhiteSpot`
};

/// Keeps on the GPU what is being drawn: small pictures and glyphs together on pages, large ones by themselves.
/// Only the level of a picture that suits its size on screen is ever unpacked.
class Atlas {
public:
    /// A page is made in the middle of play, and a larger one takes several frames to clear in software.
    static constexpr int kPageSide = 1024;
    static constexpr Vec2 kWhiteSpot{2.f / kPageSide};

    struct GlyphRegion {
        AtlasRegion region;
        Rect box; ///< around the pen, in ems
    };

    /// The atlas of the open display.
    static Atlas& Get();

    /// `alone` gives it a texture of its own, as wrapping and custom shaders need.
    AtlasRegion Find(const Picture& picture, int level, bool alone);
    const GlyphRegion& Find(const GlyphImageKey& glyph);
    AtlasRegion White();
    gpu::Image& Mipmapped(const Picture* picture);

    /// Lets go of what has not been drawn for a while. Earlier regions are void.
    void StartFrame();
    /// How many pixels are held.
    std::size_t PixelCount() const;

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    struct Page {
        gpu::Image image{kPageSide, kPageSide};
        std::vector<Shelf> shelves;
        int top = 0;

        std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    };
    struct Entry : GlyphRegion {
        std::unique_ptr<gpu::Image> own;
        int area = 0;
        int lastFrame = 0;
    };

    template <class Make>
    Entry& Lookup(std::uint64_t key, Make make);
    void Pack(const Picture::Level& level, Entry& entry);
    static void KeepAlone(const Picture::Level& level, Entry& entry);
    Page& AddPage();
    void Sweep();

    std::list<Page> pages;
    std::unordered_map<std::uint64_t, Entry> entries;
    int frame = 0;
    int frameToGiveBack = 0; ///< when the memory of pictures let go goes back to the system
};

} // namespace dawdle
