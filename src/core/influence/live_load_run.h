#pragma once

#include "core/engine/analysis_run.h"
#include "core/engine/run_results.h"
#include "core/engine/truck_run.h"
#include "core/model/beam_model.h"
#include "core/model/settings.h"

namespace tev::influence {

// How the truck part of every combination is found: in steps, or exactly.
struct TruckEnvelopeWay {
  bool exact = false;
  RunEngine engine = RunEngine::Fast;
  int threads = 1;
};

// Replaces the bounds of a started truck run (startTruckRun: the stations, the fixed-load bounds
// and their unrounded station values `fixed`) by those of the model's live-load model. Each
// combination's value at a bound is its factor times the distribution factor times the truck
// factor, (1 + allowance) where it applies and the envelope of its trucks (stepped or exact, as
// `way` says), plus its lane load times the integral of the parts of the bound's influence line
// whose sign makes the bound worse. A bound is the fixed loads' value plus the worst combination
// that applies there, and no less extreme than the fixed loads alone; it names that combination
// and the truck, front-axle position and direction of its truck envelope. Combinations for the
// negative-moment region apply only to the lower moment bound where a uniform load over the whole
// beam gives negative moment, and to the reactions of the supports between the first and the
// last. `progress` counts the positions (stepped) or rows (exact) of every truck envelope found;
// false when stopped.
bool liveLoadEnvelopes(const BeamModel& model, const RunSettings& settings,
                       const StationValues& fixed, RunResults& results, const RunProgress& progress,
                       TruckEnvelopeWay way);

// runAnalysis for every model: a model with a live-load model has the bounds of
// liveLoadEnvelopes, with stepped truck envelopes (the diagrams are then not animated).
RunStatus runSteppedAnalysis(const BeamModel& model, const RunSettings& settings,
                             RunResults& results, const RunProgress& progress = {},
                             RunEngine engine = RunEngine::Fast, int threads = 1,
                             const RunFrames& frames = {});

// The run of a live-load model, its truck envelopes found as `way` says.
RunStatus runLiveLoadAnalysis(const BeamModel& model, const RunSettings& settings,
                              RunResults& results, const RunProgress& progress,
                              TruckEnvelopeWay way);

}  // namespace tev::influence
