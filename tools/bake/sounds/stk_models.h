#pragma once

#include "bake/sounds/signal.h"

namespace dawdle::bake::sound {

/// A plucked string, left to ring for `seconds`.
Samples PluckedString(double pitch, double seconds, Dice& dice);
/// What a room gives back, without the sound itself. `size` is from 0 (a cupboard) to 1 (a hall).
Samples Reverberation(const Samples& dry, double size);

} // namespace dawdle::bake::sound
