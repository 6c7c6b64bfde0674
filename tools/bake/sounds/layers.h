#pragma once

#include "bake/sounds/recipe.h"

namespace dawdle::bake::sound {

/// A block, or the mix of a recipe's `layers`, with its effects applied, at a loudness of 1.
Samples RenderLayer(Recipe& recipe);
/// The length of the longest tune in a recipe; 0 when it has none.
double LongestTune(const Value& written, Setting setting);
/// Lays whatever runs on beyond `loop` seconds over the start.
Samples Wrapped(const Samples& samples, double loop);

} // namespace dawdle::bake::sound
