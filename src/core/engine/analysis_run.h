#pragma once

#include <functional>
#include "core/engine/run_frames.h"
#include "core/engine/run_refusal.h"
#include "core/engine/run_results.h"
#include "core/engine/truck_run.h"
#include "core/model/beam_model.h"
#include "core/model/settings.h"

namespace tev {

// NotFinite: a result too large to be held as a number; results.message says which and why.
enum class RunStatus { Completed, Singular, Aborted, NotFinite };

// Shown when the equations of the beam cannot be solved.
inline constexpr const char* kSingularSystemMessage =
    "An error occurred while trying to solve for the beam's reactions. Please check the input "
    "data. If no error can be found, contact the program author.";

// Analyses a validated model into `results` (replaced whole; the model is only read). Without
// trucks: the fixed loads at every station of graphIncrement. With trucks: the envelopes of
// truckRun, moving the trucks by truckIncrement, with `engine` and `threads` as truckRun takes
// them. `progress` may stop a truck run; `frames` animates it (see truckRun). A singular
// system, a stopped run or a result that is not finite leaves `results` empty but for its message
// (kSingularSystemMessage, or the one that names the result). Throws RunRefused, before `results`
// is touched, with the message of runRefusal (counts outside the model's lists, a beam without a
// finite length, an increment below minimumIncrement, a truck the increment cannot move across
// the beam). A model with a live-load model goes through influence::runSteppedAnalysis instead;
// here it throws std::invalid_argument.
RunStatus runAnalysis(const BeamModel& model, const RunSettings& settings, RunResults& results,
                      const RunProgress& progress = {}, RunEngine engine = RunEngine::Fast,
                      int threads = 1, const RunFrames& frames = {});

// What makes the envelopes of a truck run from the equations of the beam; false when stopped.
using TruckEnvelopes = std::function<bool(const FactoredSystem& system, RunResults& results)>;

// runAnalysis with another way to the envelopes of a truck run (a run without trucks and without a
// live-load model is the same).
RunStatus runAnalysisWith(const BeamModel& model, const RunSettings& settings, RunResults& results,
                          const TruckEnvelopes& envelopes);

// Rebuilds the stations for graphIncrement and evaluates shear, moment, deflection and rotation
// at each of them for the solution in `results` (a run without trucks; nothing is solved again).
void evaluateStaticStations(const BeamModel& model, float graphIncrement, RunResults& results);

}  // namespace tev
