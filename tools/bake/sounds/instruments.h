#pragma once

#include <map>
#include <string>

#include "bake/sounds/signal.h"

namespace dawdle::bake::sound {

/// Plays one note, held for `held` seconds; it may ring on beyond that.
using Instrument = Samples (*)(double pitch, double held, Dice& dice);

const std::map<std::string, Instrument>& Instruments();

} // namespace dawdle::bake::sound
