#pragma once

#include "bake/sounds/recipe.h"

namespace dawdle::bake::sound {

/// The seconds from a tune's first beat to the end of its last, without what rings on.
double TuneLength(Recipe& recipe);

} // namespace dawdle::bake::sound
