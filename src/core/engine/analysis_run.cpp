#include "core/engine/analysis_run.h"

#include <stdexcept>
#include <utility>

#include "core/engine/finite_results.h"
#include "core/engine/internal_forces.h"
#include "core/engine/kernels.h"
#include "core/engine/run_refusal.h"
#include "core/engine/solver.h"
#include "core/engine/stations.h"

namespace tev {

namespace {

// Evaluates one of the four quantities at every station.
template <typename At>
void evaluateAll(std::vector<float>& values, const RunResults& results, At at) {
  values.assign(static_cast<std::size_t>(results.numStations) + 1, 0.0f);
  for (int i = 1; i <= results.numStations; ++i) {
    values[i] = at(results.stationDist[i]);
  }
}

}  // namespace

void evaluateStaticStations(const BeamModel& model, float graphIncrement, RunResults& results) {
  buildStations(model, graphIncrement, results);
  const std::vector<double> flexStep = flexSteps(model);
  const std::vector<double>& solution = results.solution;
  const AxlesOnBeam& axles = results.axles;
  evaluateAll(results.shear, results, [&](float x) { return shearAt(model, solution, axles, x); });
  evaluateAll(results.moment, results,
              [&](float x) { return momentAt(model, solution, axles, x); });
  evaluateAll(results.deflection, results,
              [&](float x) { return deflectionAt(model, flexStep, solution, axles, x); });
  evaluateAll(results.rotation, results,
              [&](float x) { return rotationAt(model, flexStep, solution, axles, x); });
}

RunStatus runAnalysis(const BeamModel& model, const RunSettings& settings, RunResults& results,
                      const RunProgress& progress, RunEngine engine, int threads,
                      const RunFrames& frames) {
  if (!model.liveLoad.empty()) {
    // The lane loads need the influence lines, a layer above.
    throw std::invalid_argument("a live-load model is run by influence::runSteppedAnalysis");
  }
  return runAnalysisWith(
      model, settings, results, [&](const FactoredSystem& system, RunResults& into) {
        return truckRun(model, system, settings, into, progress, engine, threads, frames);
      });
}

RunStatus runAnalysisWith(const BeamModel& model, const RunSettings& settings, RunResults& results,
                          const TruckEnvelopes& envelopes) {
  if (auto refusal = runRefusal(model, settings)) {
    throw RunRefused(std::move(*refusal));
  }
  results = RunResults{};
  results.beamLength = model.beamLength();
  results.matrixSize = model.numSupports + 2 + model.numHinges;

  FactoredSystem system;
  if (!factorSystem(model, system)) {
    results = RunResults{};
    results.message = kSingularSystemMessage;
    return RunStatus::Singular;
  }
  results.initialMatrix = system.initialMatrix;

  if (model.numTrucks > 0 || !model.liveLoad.empty()) {
    if (!envelopes(system, results)) {
      results = RunResults{};
      return RunStatus::Aborted;
    }
  } else {
    solveLoadCase(model, system, results.axles, results);
    evaluateStaticStations(model, settings.graphIncrement, results);
  }
  // Results are kept only when every one of them is a number.
  if (std::optional<std::string> message = notFiniteMessage(model, results)) {
    results = RunResults{};
    results.message = std::move(*message);
    return RunStatus::NotFinite;
  }
  return RunStatus::Completed;
}

}  // namespace tev
