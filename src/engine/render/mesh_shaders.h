#pragma once

#include "engine/core/fields.h"
#include "engine/render/light.h"

namespace dawdle {

/// How a lit surface shines; a material sets these as `numbers`.
struct Finish {
    float gloss = 0.3f;   ///< the strength of the highlight
    float shininess = 28; ///< the higher, the smaller the highlight
    float rim = 0.25f;    ///< the sky's sheen on edges that turn away
    float metal = 0;      ///< how far it mirrors its surroundings

    FIELDS(gloss, shininess, rim, metal);
};
inline constexpr Finish kUsualFinish;

/// The "lit" shader's colour for one point, for drawing without a GPU. Directions have length 1, and `sunlit` is 0
/// in full shadow.
Vec3 ShadeLit(Vec3 base, Vec3 normal, Vec3 toEye, Vec3 toLight, float sunlit, const Light& light, const Finish& finish);

} // namespace dawdle
