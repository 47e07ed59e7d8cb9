#include "core/drawing/live_results.h"

#include <algorithm>
#include <exception>

#include "core/drawing/run_diagrams.h"
#include "core/engine/analysis_run.h"
#include "core/engine/run_refusal.h"
#include "core/engine/stations.h"
#include "core/input/validation.h"
#include "core/results/run_failure.h"
#include "core/text/number_text.h"

namespace tev::drawing {

float liveIncrement(const BeamModel& model, const RunSettings& run) {
  const float proposed = run.graphIncrement > 0.0f ? run.graphIncrement : defaultIncrement(model);
  return std::max(proposed, minimumIncrement(model));
}

std::optional<LiveResults> computeLiveResults(const BeamModel& model, const RunSettings& run,
                                              const std::function<bool()>& goOn) {
  if (!goOn()) {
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
  if (auto refusal = runRefusal(model, settings)) {
    live.message = std::move(refusal->message);
    return live;
  }
  try {
    const RunStatus status =
        runAnalysis(model, settings, live.results, [&goOn](long, long) { return goOn(); });
    if (status == RunStatus::Aborted) {
      return std::nullopt;
    }
    live.message = live.results.message;  // a singular system, a result that is not finite
  } catch (const std::exception& failure) {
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

}  // namespace tev::drawing
