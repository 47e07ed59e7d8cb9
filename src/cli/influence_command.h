#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "core/engine/run_results.h"
#include "core/model/beam_model.h"

namespace tev::cli {

// Reads and validates the project of `options` and writes its influence line (and the truck's
// extremes) to the file it names or to `out`. Messages go to `err`. Returns the exit status.
int influenceProject(const InfluenceOptions& options, std::ostream& out, std::ostream& err);

// After a truck run: one line per quantity to `err` telling the row whose bound falls shortest of
// what a truck reaches between the sweep's steps. With `showProgress` a progress line shows the
// rows checked.
void tellStepCheck(const BeamModel& model, const RunResults& results, std::ostream& err,
                   bool showProgress);

}  // namespace tev::cli
