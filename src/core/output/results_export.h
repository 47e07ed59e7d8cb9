#pragma once

#include <optional>
#include <string>

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"

namespace tev {

// What the head of the export names besides the project and the run.
struct ExportHead {
  std::string projectPath;  // the project file last opened or saved; empty when there is none
  std::string date;         // mm-dd-yyyy
  std::string time;         // hh:mm:ss, 24-hour clock
};

// The results export file: the whole input of the project and the results of the run, as
// comma-separated records ending in CR LF, in Windows-1252 (UTF-8 when a text needs it). The model
// and the results are only read; the results section follows `results.truckRun`.
std::string composeResultsExport(const BeamModel& model, const RunResults& results,
                                 const ExportHead& head);

// Composes the export and writes it to `path` through a temporary file, so that a failure never
// leaves a partial file under that name. Returns the error (path and reason) or nothing.
std::optional<std::string> writeResultsExport(const std::string& path, const BeamModel& model,
                                              const RunResults& results, const ExportHead& head);

}  // namespace tev
