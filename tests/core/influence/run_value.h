#pragma once

#include "core/engine/internal_forces.h"
#include "core/engine/run_results.h"
#include "core/engine/solver.h"
#include "core/engine/truck_position.h"
#include "core/influence/influence_line.h"
#include "core/model/beam_model.h"

namespace tev::influence {

// The run's own value of a target for a truck position, fixed loads included, as the reference
// engine solves it, before it is rounded to single precision.
inline double runValue(const BeamModel& m, const FactoredSystem& system, const Target& t, int truck,
                       Direction dir, float f) {
  RunResults r;
  r.currentTruck = truck;
  solveTruckAt(m, system, dir, f, r);
  switch (t.quantity) {
    case Quantity::Reaction:
      return r.solution[t.support];
    case Quantity::Shear:
      return shearValue(m, r.solution, r.axles, t.at);
    case Quantity::Moment:
      return momentValue(m, r.solution, r.axles, t.at);
    case Quantity::Deflection:
      return deflectionValue(m, system.flexStep, r.solution, r.axles, t.at);
    case Quantity::Rotation:
      return rotationValue(m, system.flexStep, r.solution, r.axles, t.at);
  }
  return 0.0;
}

}  // namespace tev::influence
