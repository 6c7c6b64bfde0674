#pragma once

#include "bake/pictures/picture_baker.h"
#include "engine/render/display.h"
#include "engine/render/picture.h"
#include "support/support.h"

namespace dawdle::test {

/// The picture "p" of these SVG elements, baked as if from a file in common/.
inline Asset<Picture> Baked(const std::string& elements) {
    bake::BakeJob job(SourceFolder() + "/content", "common/sample.svg", "<svg>" + elements + "</svg>");
    bake::BakePictures(job);
    return Picture::Decode(job.result.assets.at("common/p.picture"));
}

/// Whether a pixel is that colour, but for rounding.
inline testing::AssertionResult Looks(Pixel pixel, const Color& color) {
    const Vec4 error = glm::abs(pixel.ToColor().ToVec4() - color.ToVec4());
    if (std::max({error.r, error.g, error.b, error.a}) < 0.02f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it is {} {} {} {}", pixel.r, pixel.g, pixel.b, pixel.a);
}

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

} // namespace dawdle::test
