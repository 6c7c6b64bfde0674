#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace dawdle {

namespace gpu {
class Image;
class Target;
} // namespace gpu

/// One pixel, eight bits a channel.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const;
    Pixel Premultiplied() const;
    Pixel Straight() const;
    bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels, counted from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// Pixels that code reads and writes, or that a camera draws into. Show it with `Picture::Of(texture)`.
/// Rows run from the bottom and alpha is straight. What was written shows at the next draw: only the changed
/// block is uploaded. Writes outside the texture are dropped, and reads there are clamped to the edge.
class Texture {
public:
    Texture(int width, int height, const Color& fill = {0, 0, 0, 0});
    Texture(int width, int height, std::vector<Pixel> pixels);
    ~Texture();

    /// A texture for cameras and full-screen passes to draw into. It has no pixels for code to read.
    static std::shared_ptr<Texture> ForDrawing(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    std::vector<Color> GetPixels(const PixelRect& block) const;
    void SetPixels(const PixelRect& block, std::span<const Color> colors);
    void Fill(const Color& color);
    std::span<const Pixel> Pixels() const { return pixels; }
    /// All the pixels, for fast writing inside `block`.
    std::span<Pixel> Edit(const PixelRect& block);

    /// For drawing code only: these need a display.
    gpu::Image& OnGpu();
    gpu::Target& AsTarget();

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    PixelRect changed;
    std::unique_ptr<gpu::Image> image;
    std::unique_ptr<gpu::Target> target;
};

} // namespace dawdle
