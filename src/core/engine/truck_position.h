#pragma once

#include "core/engine/run_results.h"
#include "core/engine/solver.h"
#include "core/model/beam_model.h"

namespace tev {

// The axles of truck t that stand on the beam with the front axle at frontAxlePos. An axle is on
// the beam when 0 <= x < beamLength (one exactly at the right end is off it) and carries
// distributionFactor x its load.

// Facing Left: axle a stands at frontAxlePos + axleDist[t][a].
AxlesOnBeam placeTruckLeft(const BeamModel& model, int truck, float frontAxlePos);

// Facing Right: axle a stands at frontAxlePos - axleDist[t][a].
AxlesOnBeam placeTruckRight(const BeamModel& model, int truck, float frontAxlePos);

// placeTruckLeft or placeTruckRight by direction; no axles for Direction::None.
AxlesOnBeam placeTruck(const BeamModel& model, int truck, Direction direction, float frontAxlePos);

// Places results.currentTruck facing `direction` with its front axle at frontAxlePos, records the
// position in results and solves that load case.
void solveTruckAt(const BeamModel& model, const FactoredSystem& system, Direction direction,
                  float frontAxlePos, RunResults& results);

}  // namespace tev
