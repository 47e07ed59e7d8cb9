#pragma once

#include <optional>
#include <string>

#include "core/model/beam_model.h"

namespace tev {

// The first way in which the model breaks its own limits, said in words; nothing when it keeps
// them all. The limits: every count within its list (an axle count for each truck of the series),
// every counted number finite, and no text holding a double quote, a carriage return or a line
// feed, which no file could store. Whatever fills or edits the model must leave it within them.
std::optional<std::string> modelLimitViolation(const BeamModel& model);

}  // namespace tev
