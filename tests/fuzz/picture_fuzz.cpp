/*
 * Decodes arbitrary bytes as a baked picture, then decodes its levels and samples two points, with
 * a thrown std::exception or a null picture counting as a refusal.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/render/picture.h"
#include "seeds.h"

using namespace dawdle;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::vector<Pixel> pixels(8 * 4, Pixel{200, 40, 40, 255});
    // One differing pixel among 32 keeps the seed from being a single flat colour.
    pixels[5] = Pixel{0, 0, 0, 0};
    FuzzSeeds::Write(*argc, *argv,
                     {Picture::Encode({.width = 8, .height = 4, .border = {1, 1, 1, 1}}, pixels),
                      Picture::Encode({.width = 1, .height = 1}, {Pixel{0, 0, 0, 0}})});
    return 0;
}

// A baked picture that decodes gives every level of its pixels, or a transparent one after an error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<Picture> picture;
    try {
        picture = Picture::Decode(Bytes(data, data + size));
    } catch (const std::exception&) {
        return 0;
    }
    if (!picture) return 0;
    for (int level = 0; level < picture->LevelCount(); ++level) {
        const auto decoded = picture->DecodeLevel(level);
        // The cast comes before the multiplication, so 65536 by 65536 is not worked out in a
        // 32-bit int.
        if (decoded.pixels.size() != static_cast<std::size_t>(decoded.width) * decoded.height) std::abort();
    }
    picture->AlphaAt({0.5f, 0.5f});
    picture->ColorAt({0.25f, 0.75f});
    return 0;
}
