#pragma once

#include <optional>
#include <string>

#include "core/model/beam_model.h"

namespace tev {

// The support count field's own message, also shown for a project file with fewer supports.
inline constexpr const char* kTooFewSupportsMessage = "The minimum number of supports = 2. ";

// Tests the model before a run, rule by rule in a fixed order, and returns the message of the
// first rule that fails, or nothing when the model may be run: fewer than two supports first,
// then any number that is not finite, then the twenty rules. Reads the model only; the counts must
// lie within the capacities of the model's lists.
std::optional<std::string> validateInput(const BeamModel& model);

}  // namespace tev
