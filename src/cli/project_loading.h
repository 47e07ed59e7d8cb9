#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "core/model/beam_model.h"

namespace tev::cli {

// Reads the project file at `path` (standard input for "-") into `model`, lets `adjust` change it
// (when given), and validates it as the Run command does, telling `err` what goes wrong. Returns
// the exit status of a failure, or nothing when the model is ready.
std::optional<int> loadValidProject(const std::string& path, bool includeWeight, std::ostream& err,
                                    BeamModel& model,
                                    const std::function<void(BeamModel&)>& adjust = {});

}  // namespace tev::cli
