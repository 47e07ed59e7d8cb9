#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/engine/run_results.h"
#include "core/influence/step_check.h"
#include "core/model/beam_model.h"

namespace tev::influence {

// A stepped truck run is worth running again with exact envelopes when, for some quantity, the
// worst shortfall of checkRun exceeds this per cent of the largest magnitude its bound takes
// along the beam: measured against the peak, a tiny value near a zero crossing counts for little.
inline constexpr double kNoticePercent = 0.5;

// The notice of the Results Window after a stepped truck run: a heading line, then for every
// quantity that falls short as above "Shear: the Lower Bound at 50 ft. falls short by ...".
// Nothing when no quantity does, or after an exact run or a run without trucks. After a stepped
// run of a live-load model, which the check does not measure, kLiveLoadNotice.
std::optional<std::string> stepShortfallNotice(const BeamModel& model, const RunResults& results,
                                               const std::array<WorstRow, 5>& worst);

inline constexpr const char* kNoticeHeading =
    "The stepped envelopes miss more than 0.5 % of what the trucks reach between the sweep "
    "steps:";
inline constexpr const char* kLiveLoadNotice =
    "The stepped envelopes may miss what the trucks reach between the sweep steps:\n"
    "Live load: the trucks of each combination stood only at the steps, and the check of the "
    "steps is not made for a live-load model. Its exact envelopes give the true extremes.";
inline constexpr const char* kExactRerunCommand = "Run Again with Exact Envelopes";

}  // namespace tev::influence
