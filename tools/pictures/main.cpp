// Shows the pictures of an SVG file, or the models of a models.yaml, on one labelled sheet, without baking anything
// else.

#include <chrono>
#include <iostream>

#include "bake/models/portrait.h"
#include "bake/pictures/picture_baker.h"
#include "engine/render/display.h"
#include "engine/render/picture.h"

namespace dawdle {
namespace {

constexpr int kSheetWidth = 1500;
constexpr int kNarrowestCell = 180;

/// On a faint chequerboard, which shows how far the picture reaches.
Snapshot OnBackdrop(const Picture& picture) {
    constexpr int kSquare = 24;
    const auto texture = picture.CopyPixels();
    Snapshot shot{picture.width, picture.height};
    // Rows are pushed from the highest y down, so the shot's first row is the texture's last.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color backdrop = Color::Hex((x / kSquare + y / kSquare) % 2 ? 0xD9D2CB : 0xD1CAC4);
            const Color color = texture->GetPixel(x, y);
            // The colour is made opaque before blending, so its alpha only sets the mix and the
            // sheet itself has no transparent pixels.
            shot.pixels.push_back(Pixel::From(Lerp(backdrop, color.WithAlpha(1), color.a)));
        }
    }
    return shot;
}

void Preview(const std::filesystem::path& source, const std::string& output, const std::vector<std::string>& prefixes) {
    // Throws when the file does not exist. The full path is needed for the climb through its
    // parents below.
    const auto file = std::filesystem::canonical(source);
    // Climbs to the nearest folder named `content`. The root is its own parent, so the climb has
    // to stop there, and the check below then reports it.
    auto content = file.parent_path();
    while (content.filename() != "content" && content.has_relative_path()) content = content.parent_path();
    if (!content.has_relative_path()) throw std::runtime_error("the file must be under content/");

    const auto start = std::chrono::steady_clock::now();
    bake::BakeJob job(content, file.lexically_relative(content));
    // Any extension other than .svg is taken for a file of models.
    const auto bake = file.extension() == ".svg" ? bake::BakePictures : bake::BakePortraits;
    bake(job, [&](const std::string& name) {
        return prefixes.empty() ||
               std::ranges::any_of(prefixes, [&](const auto& prefix) { return name.starts_with(prefix); });
    });
    // Taken before decoding and drawing, so the time printed is that of the bake alone.
    const std::chrono::duration<float> taken = std::chrono::steady_clock::now() - start;

    std::vector<LabelledSnapshot> cells;
    for (const auto& [name, bytes] : job.result.assets) {
        const auto picture = Picture::Decode(bytes);
        const std::string stem = std::filesystem::path(name).stem();
        cells.push_back({fmt::format("{} {}x{}", stem, picture->width, picture->height), OnBackdrop(*picture)});
    }
    // Must come before the layout, where no cells would give zero columns and a division by zero.
    if (cells.empty()) throw std::runtime_error("there are no such pictures");
    // Tallest first, as the height is negated, and by label among equals, so that rows hold
    // pictures of similar height.
    const auto height = [](const LabelledSnapshot& cell) { return std::pair(-cell.picture.height, cell.label); };
    std::ranges::sort(cells, {}, height);
    int widest = kNarrowestCell;
    for (const auto& cell : cells) widest = std::max(widest, cell.picture.width);
    // Ten pictures give ceil(sqrt(13)) = 4 columns, and eight is the limit. This only caps the
    // cell width, here at 375; if the widest picture is 200, the sheet fits 1500 / 200 = 7 across.
    const int columns = std::min(CeilToInt(std::sqrt(cells.size() * 1.3)), kSheetWidth / kNarrowestCell);
    const int cellWidth = std::min(widest, kSheetWidth / columns);
    ContactSheet(cells, kSheetWidth / cellWidth, cellWidth).SavePng(output);
    std::cout << fmt::format("{} pictures, baked in {:.2f} s\n", cells.size(), taken.count());
}

} // namespace
} // namespace dawdle

int main(int count, char** arguments) {
    if (count < 3) {
        std::cerr << "usage: dawdle-pictures content/.../art.svg sheet.png [start of a picture's name ...]\n";
        return 2;
    }
    try {
        // Arguments from the third on are name prefixes. With none the range is empty, and every
        // picture is shown.
        dawdle::Preview(arguments[1], arguments[2], {arguments + 3, arguments + count});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
