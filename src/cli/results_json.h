// SPDX-FileCopyrightText: 2026 TEV developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <string>

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"

namespace tev::cli {

// What the JSON results tell about the run besides the model and its results.
struct JsonRunInfo {
  std::string projectPath;
  std::tm time{};          // local time of the run
  float increment = 0.0f;  // between result points, and the step of the trucks
  std::string engine;      // "fast" or "reference"
};

// The results of a run as a JSON document (UTF-8, ending in a line feed) that follows
// tev-results.schema.json: the model echo, then the fixed-load results or, after a truck run, every
// bound with the truck, front-axle position and direction behind it. Every value is in the unit
// the model holds it in (N or lbs., never thousands), and the document names those units.
std::string composeResultsJson(const BeamModel& model, const RunResults& results,
                               const JsonRunInfo& run);

}  // namespace tev::cli
