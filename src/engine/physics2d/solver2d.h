#pragma once

#include "engine/physics/simulation.h"

namespace dawdle {

/// The one 2D simulation, made on first use.
Simulation& Simulation2D();

std::unique_ptr<Solver> MakeSolver2D(float unitsPerMetre, int subSteps = 1);

/// How far a rotation turns things in the xy plane, in radians.
float PlaneAngle(Quat rotation);

} // namespace dawdle
