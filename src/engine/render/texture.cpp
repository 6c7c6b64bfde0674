#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/gpu.h"

namespace dawdle {

Pixel Pixel::From(const Color& color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::ToColor() const {
    return Color::FromBytes(r, g, b, a);
}

Pixel Pixel::Premultiplied() const {
    const auto scaled = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
    return {scaled(r), scaled(g), scaled(b), a};
}

Pixel Pixel::Straight() const {
    if (a == 0 || a == 255) return *this;
    const auto scaled = [this](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + a / 2) / a));
    };
    return {scaled(r), scaled(g), scaled(b), a};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x), bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width), top = std::min(y + height, other.y + other.height);
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    const int left = std::min(x, other.x), bottom = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width), top = std::max(y + height, other.y + other.height);
    return {left, bottom, right - left, top - bottom};
}

Texture::Texture(int width, int height, const Color& fill)
    : width(std::max(1, width)), height(std::max(1, height)), pixels(this->width * this->height, Pixel::From(fill)) {}

Texture::Texture(int width, int height, std::vector<Pixel> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {
    if (width < 1 || height < 1 || std::ssize(this->pixels) != width * height) {
        throw std::invalid_argument("a texture needs width times height pixels");
    }
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::ForDrawing(int width, int height) {
    auto texture = std::make_shared<Texture>(1, 1);
    texture->width = std::max(1, width);
    texture->height = std::max(1, height);
    texture->pixels.clear();
    return texture;
}

Color Texture::GetPixel(int x, int y) const {
    if (pixels.empty()) return kTransparent;
    return pixels[Clamp(y, 0, height - 1) * width + Clamp(x, 0, width - 1)].ToColor();
}

void Texture::SetPixel(int x, int y, const Color& color) {
    SetPixels({x, y, 1, 1}, {&color, 1});
}

std::vector<Color> Texture::GetPixels(const PixelRect& block) const {
    std::vector<Color> colors;
    if (block.Empty()) return colors;
    colors.reserve(block.width * block.height);
    for (int y = block.y; y < block.y + block.height; ++y) {
        for (int x = block.x; x < block.x + block.width; ++x) colors.push_back(GetPixel(x, y));
    }
    return colors;
}

void Texture::SetPixels(const PixelRect& block, std::span<const Color> colors) {
    if (block.Empty() || pixels.empty()) return;
    if (std::ssize(colors) < block.width * block.height) throw std::invalid_argument("too few colours for the block");
    const PixelRect inside = block.Intersection({0, 0, width, height});
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        for (int x = inside.x; x < inside.x + inside.width; ++x) {
            pixels[y * width + x] = Pixel::From(colors[(y - block.y) * block.width + x - block.x]);
        }
    }
    changed = changed.Union(inside);
}

void Texture::Fill(const Color& color) {
    std::ranges::fill(Edit({0, 0, width, height}), Pixel::From(color));
}

std::span<Pixel> Texture::Edit(const PixelRect& block) {
    changed = changed.Union(block.Intersection({0, 0, width, height}));
    return pixels;
}

gpu::Image& Texture::OnGpu() {
    if (target || pixels.empty()) return AsTarget().image;
    if (!image || !image->Exists()) {
        image = std::make_unique<gpu::Image>(width, height);
        changed = {0, 0, width, height};
    }
    if (!changed.Empty()) {
        std::vector<Pixel> block(changed.width * changed.height);
        for (int row = 0; row < changed.height; ++row) {
            const Pixel* from = &pixels[(changed.y + row) * width + changed.x];
            std::transform(from, from + changed.width, &block[row * changed.width],
                           [](Pixel pixel) { return pixel.a == 255 ? pixel : pixel.Premultiplied(); });
        }
        image->Upload(changed, block);
        changed = {};
    }
    return *image;
}

gpu::Target& Texture::AsTarget() {
    if (!target || !target->image.Exists()) {
        target = std::make_unique<gpu::Target>(width, height);
        target->image.Upload({0, 0, width, height}, std::vector<Pixel>(width * height));
    }
    return *target;
}

} // namespace dawdle
