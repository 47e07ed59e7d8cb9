#pragma once

#include "core/engine/analysis_run.h"
#include "core/engine/run_results.h"
#include "core/engine/solver.h"
#include "core/engine/truck_run.h"
#include "core/model/beam_model.h"
#include "core/model/settings.h"

namespace tev::influence {

// Replaces the bounds of a started truck run (startTruckRun: the stations, the fixed-load bounds
// and their unrounded station values `fixed`) by the true extremes over every continuous front-axle
// position of every truck, facing Left and, unless the run drives it facing Left only, Right: at
// every support and at every station for shear, moment, deflection and rotation. Each bound is the
// fixed loads' value plus the largest (smallest) value a truck reaches on the influence line, with
// the truck, direction and front-axle position behind it; a bound that no truck beats keeps the
// fixed loads (truck 0). Where the value jumps (shear at its station, an axle leaving the beam) the
// bound is the limit beside the jump and the position a ten-thousandth into the side that reaches
// it. The largest error estimates are those of the fixed loads and of the positions behind the
// reaction bounds. The rows are shared among `threads` threads (0: one per processor core);
// `progress`, called on the calling thread with the rows done (stations, and supports by fours),
// stops the work by answering false, and the answer is then false.
bool exactEnvelopes(const BeamModel& model, const FactoredSystem& system,
                    const StationValues& fixed, RunResults& results,
                    const RunProgress& progress = {}, int threads = 1);

// runAnalysis with exact envelopes in place of the stepped ones; a run without trucks is the same.
// The truck increment moves no truck; the graph increment sets the stations as before.
RunStatus runExactAnalysis(const BeamModel& model, const RunSettings& settings, RunResults& results,
                           const RunProgress& progress = {}, int threads = 1);

}  // namespace tev::influence
