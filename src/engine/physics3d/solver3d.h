#pragma once

#include "engine/physics/simulation.h"

namespace dawdle {

/// The one 3D simulation, made on first use.
Simulation& Simulation3D();

std::unique_ptr<Solver> MakeSolver3D();

} // namespace dawdle
