#include "engine/truck_run.h"

#include <optional>

#include "engine/diagram_scales.h"
#include "engine/envelopes.h"
#include "engine/fast_position_solver.h"
#include "engine/stations.h"
#include "engine/truck_position.h"
#include "engine/truck_positions.h"

namespace tev {

long plannedTruckPositions(const BeamModel& model, float truckIncrement) {
  long count = 0;
  for (int t = 1; t <= model.numTrucks; ++t) {
    truckPositions(
        model, t, truckIncrement, [&](Direction, float, Merge) { ++count; }, [] { return true; });
  }
  return count;
}

bool truckRun(const BeamModel& model, const FactoredSystem& system, const RunSettings& settings,
              RunResults& results, const RunProgress& progress, RunEngine engine) {
  results.truckRun = true;
  results.beamLength = model.beamLength();
  buildStations(model, settings.graphIncrement, results);
  estimateDiagramScales(model, system, results);

  results.axles = AxlesOnBeam{};
  results.truckDirection = Direction::None;
  results.currentTruck = 0;
  solveLoadCase(model, system, results.axles, results);
  initEnvelopes(model, system.flexStep, results);

  const long planned = plannedTruckPositions(model, settings.truckIncrement);
  long done = 0;
  std::optional<FastPositionSolver> fast;
  if (engine == RunEngine::Fast) {
    fast.emplace(model, system, results);
  }
  const auto visit = [&](Direction direction, float f, Merge merge) {
    if (fast) {
      fast->solveAndMerge(direction, f, merge, results);
    } else {
      solveTruckAt(model, system, direction, f, results);
      if (merge == Merge::All) {
        updateEnvelopes(model, system.flexStep, results);
      } else {
        updateShearEnvelope(model, results);
      }
    }
    ++done;
  };
  const auto proceed = [&] { return !progress || progress(done, planned); };
  for (int t = 1; t <= model.numTrucks; ++t) {
    results.currentTruck = t;
    if (!truckPositions(model, t, settings.truckIncrement, visit, proceed)) {
      return false;
    }
  }
  results.currentTruck = 1;
  results.axles = AxlesOnBeam{};
  return true;
}

}  // namespace tev
