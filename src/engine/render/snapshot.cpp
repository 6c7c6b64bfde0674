/*
 * Turns pictures into PNG files and back, and lays labelled ones out on a sheet. ContactSheet
 * works a row at a time: it shrinks the row's pictures, lengthens the sheet to hold the tallest
 * and a strip for labels, then copies the pixels in and blends the text over them. The copying and
 * indexing rely on pixels being stored row by row from the top, with no padding between rows.
 */
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/files.h"
#include "engine/render/display.h"
#include "engine/render/text_layout.h"

namespace dawdle {
namespace {

constexpr int kGap = 8;
constexpr int kLabelHeight = 26;
constexpr int kLabelSize = 16;
constexpr Pixel kSheetColor{61, 53, 80, 255};

/// Each new pixel is the mean of the old ones under it.
Snapshot Shrunk(const Snapshot& from, int maxWidth) {
    // Narrower pictures come back unchanged, never enlarged.
    if (from.width <= maxWidth) return from;
    // Integer division could make a very flat picture vanish: 1000 by 2 at a width of 200 gives 0,
    // raised to 1.
    Snapshot small{maxWidth, std::max(1, from.height * maxWidth / from.width)};
    const Vec2 step = Vec2(from.width, from.height) / Vec2(small.width, small.height);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            const Vec2 low = Vec2(x, y) * step, high = glm::min(low + step, Vec2(from.width, from.height));
            Color sum = kTransparent;
            for (int v = static_cast<int>(low.y); v < high.y; ++v) {
                for (int u = static_cast<int>(low.x); u < high.x; ++u) {
                    // Old pixels at the edge count by the share covered. Going from 5 wide to 2,
                    // the step is 2.5, so new pixel 0 takes old pixels 0 and 1 whole and half of
                    // pixel 2.
                    const Vec2 overlap = glm::min(high, Vec2(u + 1, v + 1)) - glm::max(low, Vec2(u, v));
                    sum = sum + from.At(u, v).ToColor() * (overlap.x * overlap.y);
                }
            }
            small.pixels.push_back(Pixel::From(sum * (1 / (step.x * step.y))));
        }
    }
    return small;
}

void WriteLabel(Snapshot& sheet, const std::string& label, glm::ivec2 corner, int width) {
    const TextLayout layout = LayOutText(label, {.size = kLabelSize});
    for (const auto& glyph : layout.glyphs) {
        const GlyphImage image = RasteriseGlyph({glyph.character, FontWeight::Bold, kLabelSize});
        const glm::ivec2 origin =
            corner + glm::ivec2(RoundToInt(glyph.pen.x) + image.box.x, RoundToInt(-glyph.pen.y) - image.box.y);
        for (int i = 0; i < std::ssize(image.coverage); ++i) {
            // Coverage starts with the glyph's bottom row, so later rows go up the sheet. A glyph
            // without coverage never gets here, so its width is not divided by.
            const int x = origin.x + i % image.box.width, y = origin.y - i / image.box.width;
            // Cuts a long label off at the right edge of its cell, before it reaches the next one.
            if (x < 0 || x >= corner.x + width || y < 0 || y >= sheet.height) continue;
            Pixel& pixel = sheet.pixels[y * sheet.width + x];
            pixel = Pixel::From(Lerp(pixel.ToColor(), kWhite, image.coverage[i] / 255.f));
        }
    }
}

} // namespace

std::string Snapshot::Png() const {
    Bytes png;
    const auto append = [](void* to, void* data, int size) {
        static_cast<Bytes*>(to)->append(static_cast<char*>(data), size);
    };
    // The size of a Pixel doubles as the channel count, and a stride of 0 means tightly packed
    // rows.
    stbi_write_png_to_func(append, &png, width, height, sizeof(Pixel), pixels.data(), 0);
    return png;
}

void Snapshot::SavePng(const std::filesystem::path& path) const {
    const Bytes png = Png();
    // No bytes means that encoding failed, which is reported like a failed write.
    if (png.empty() || !WriteFile(std::filesystem::absolute(path), png)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

Snapshot Snapshot::LoadPng(const std::filesystem::path& path) {
    Snapshot shot;
    // The last argument makes stb_image convert to as many channels as a Pixel has bytes, whatever
    // the file holds, so the cast below fits.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(path.c_str(), &shot.width, &shot.height, nullptr, sizeof(Pixel)), stbi_image_free);
    if (!data) throw std::runtime_error("cannot read " + path.string());
    const auto* first = reinterpret_cast<const Pixel*>(data.get());
    shot.pixels.assign(first, first + shot.width * shot.height);
    return shot;
}

Snapshot ContactSheet(std::span<const LabelledSnapshot> pictures, int columns, int cellWidth) {
    const int count = static_cast<int>(pictures.size());
    // Without pictures this leaves one column, and the sheet comes back with no height and no
    // pixels.
    columns = Clamp(columns, 1, std::max(1, count));
    Snapshot sheet{kGap + columns * (cellWidth + kGap)};
    int top = kGap;
    for (int first = 0; first < count; first += columns) {
        std::vector<Snapshot> row;
        for (const auto& each : pictures.subspan(first, std::min(columns, count - first))) {
            row.push_back(Shrunk(each.picture, cellWidth));
        }
        const int bottom = top + std::ranges::max_element(row, {}, &Snapshot::height)->height;
        sheet.height = bottom + kLabelHeight + kGap;
        // The width is fixed from the start, so growing the pixels only adds rows at the bottom
        // and leaves finished ones in place. A first row 100 high ends at 108 and makes the sheet
        // 142 high, where the next row begins.
        sheet.pixels.resize(sheet.width * sheet.height, kSheetColor);
        for (int column = 0; column < std::ssize(row); ++column) {
            const Snapshot& cell = row[column];
            const int left = kGap + column * (cellWidth + kGap);
            for (int y = 0; y < cell.height; ++y) {
                // Shorter pictures are set against the bottom of the row, so that they stand right
                // above their labels.
                std::copy_n(cell.pixels.data() + y * cell.width, cell.width,
                            &sheet.pixels[(bottom - cell.height + y) * sheet.width + left]);
            }
            WriteLabel(sheet, pictures[first + column].label, {left, bottom + 2}, cellWidth);
        }
        top = sheet.height;
    }
    return sheet;
}

} // namespace dawdle
