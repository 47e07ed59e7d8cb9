#pragma once

#include <optional>
#include <string>

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"

namespace tev {

// Why the results of a run cannot be kept: the first result that is not a finite number (too large
// for single precision, or the NaN that an overflow leaves behind), named with its place and the
// likely cause. Nothing when every result the run shows is finite: after a run without trucks the
// solution, its error estimates and the station values; after a truck run the envelopes, the
// largest error estimates and the diagram scales.
std::optional<std::string> notFiniteMessage(const BeamModel& model, const RunResults& results);

// The likely cause of a result too large to be held, as a sentence telling what to check: the
// loads for a reaction, shear or moment, the stiffness (`stiffness`) for a deflection or rotation.
std::string tooLargeCause(const BeamModel& model, bool stiffness);

}  // namespace tev
