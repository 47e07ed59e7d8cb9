#pragma once

#include <functional>

#include "core/engine/envelopes.h"
#include "core/engine/run_frames.h"
#include "core/engine/run_results.h"
#include "core/engine/solver.h"
#include "core/model/beam_model.h"
#include "core/model/settings.h"

namespace tev {

// Called wherever a truck run may be stopped (between positions): the truck positions solved so
// far and the number the run will solve in all. Returning false stops the run. May be empty.
using RunProgress = std::function<bool(long done, long planned)>;

// How truck positions are solved: the fast path (the default) or the literal reference engine,
// which any result can be checked against. Both give the same envelopes.
enum class RunEngine { Fast, Reference };

// Starts a truck run: builds the stations for graphIncrement, fixes the diagram scales, solves the
// fixed loads alone and starts every envelope from them (truck 0); `fixed`, when given, takes their
// station values unrounded.
void startTruckRun(const BeamModel& model, const FactoredSystem& system,
                   const RunSettings& settings, RunResults& results,
                   StationValues* fixed = nullptr);

// Drives every truck of the series across the beam facing Left and then, unless it is its own
// mirror image, facing Right: a sweep at truckIncrement, each axle on and just beside every
// support and hinge, and each axle at the free beam ends. Builds the stations for graphIncrement,
// starts the envelopes from the fixed loads alone and merges every position into them. Returns
// false when stopped through `progress`; results are then incomplete. The fast path may share
// the positions among `threads` threads (0: one per processor core), in runs of neighbouring
// positions, with the same results as one thread; `progress` is only ever called on the calling
// thread, and `results` then shows only the calling thread's positions until the run ends.
// `frames` is offered the fixed loads alone and then every full solve of the calling thread's
// positions (with one thread, every truck in order; with more, the first positions only), while
// the other threads go on.
bool truckRun(const BeamModel& model, const FactoredSystem& system, const RunSettings& settings,
              RunResults& results, const RunProgress& progress, RunEngine engine = RunEngine::Fast,
              int threads = 1, const RunFrames& frames = {});

// The number of truck positions truckRun solves (nudged sweep positions included). Throws
// std::invalid_argument when the increment cannot move a truck across the beam.
long plannedTruckPositions(const BeamModel& model, float truckIncrement);

}  // namespace tev
