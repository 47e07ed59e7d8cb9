#pragma once

#include <ctime>
#include <ostream>

#include "cli/cli_options.h"

namespace tev::cli {

// Reads, validates and runs the project of `options` and writes the results export to the file
// it names or to `out`, and the report when one is asked for (which needs a QGuiApplication).
// Messages go to `err`; with `showProgress` a truck run keeps a progress line there. `now` stamps
// the export. Returns the exit status.
int runProject(const RunOptions& options, std::ostream& out, std::ostream& err, bool showProgress,
               const std::tm& now);

}  // namespace tev::cli
