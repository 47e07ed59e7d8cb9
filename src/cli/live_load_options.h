#pragma once

#include "cli/cli_options.h"
#include "core/model/beam_model.h"

namespace tev::cli {

// Puts the live-load options of a run into the model: --live-load fills the series and the
// model from the preset, then --impact and --lane replace the combinations by one of every truck
// with that allowance on the axles and that lane load (given in the project's display unit).
void applyLiveLoadOptions(const RunOptions& options, BeamModel& model);

}  // namespace tev::cli
