#include "core/drawing/live_results.h"

#include <algorithm>
#include <exception>
#include <string>
#include <thread>

#include "core/drawing/run_diagrams.h"
#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/influence/live_load_run.h"
#include "core/input/validation.h"
#include "core/results/run_failure.h"
#include "core/text/number_text.h"

namespace tev::drawing {

namespace {

// The truck positions are shared among the processor's cores but one, which stays with the user
// interface: typing goes on while the pane computes.
int liveRunThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 2 ? static_cast<int>(cores) - 1 : 1;
}

}  // namespace

float liveIncrement(const BeamModel& model, const RunSettings& run) {
  const float proposed = run.graphIncrement > 0.0f ? run.graphIncrement : defaultIncrement(model);
  return std::max(proposed, minimumIncrement(model));
}

std::optional<LiveResults> computeLiveResults(const BeamModel& model, const RunSettings& run,
                                              const RunProgress& progress) {
  if (!progress(0, 0)) {
    return std::nullopt;
  }
  LiveResults live;
  live.model = model;
  if (auto failure = validateInput(model)) {
    live.message = std::move(*failure);
    return live;
  }
  live.increment = liveIncrement(model, run);
  const RunSettings settings{live.increment, live.increment, false};
  try {
    // A live-load model's lane loads and combinations come in as in the Results Window.
    const RunStatus status = influence::runSteppedAnalysis(model, settings, live.results, progress,
                                                           RunEngine::Fast, liveRunThreads());
    if (status == RunStatus::Aborted) {
      return std::nullopt;
    }
    live.message = live.results.message;  // a singular system, a result that is not finite
  } catch (const std::exception& failure) {
    // A refusal of the run in its own words, or an internal error.
    live.results = RunResults{};
    live.message = runFailureMessage(failure);
  }
  return live;
}

DisplayList drawLiveDiagram(const LiveResults& live, Quantity quantity, int width, int height) {
  return drawRunDiagram(live.model, live.results, quantity, width, height);
}

std::string liveHeading(const LiveResults& live) {
  if (!live.message.empty()) {
    return {};
  }
  return "Increment" + numberText(live.increment) + (live.model.unitSystem ? " meters" : " feet");
}

std::string liveUpdatingText(long done, long planned) {
  std::string text = "Updating...";
  if (planned > 0) {
    text += " " + std::to_string(std::clamp(done, 0L, planned) * 100 / planned) + " %";
  }
  return text;
}

}  // namespace tev::drawing
