#pragma once

#include "core/engine/run_results.h"
#include "core/engine/solver.h"
#include "core/model/beam_model.h"

namespace tev {

// Fixes the scales of the animated diagrams before a truck run, so that they do not rescale from
// frame to frame: the heaviest truck is placed at mid-span of the longest span (moment and
// deflection), with its heavier end at a support of that span (shear and reactions), and at the
// end of the longer overhang if there is one. Sets currentTruck to the heaviest truck; merges
// nothing into the envelopes. The stations must be built.
void estimateDiagramScales(const BeamModel& model, const FactoredSystem& system,
                           RunResults& results);

}  // namespace tev
