#pragma once

#include <optional>
#include <string>

#include "core/model/beam_model.h"

namespace tev {

// The first number of the model, within its counts, that is not finite, named as the messages
// name it ("the distance to support 2"); nothing when every number is finite. No file carries such
// a number, but a typed or computed one may.
std::optional<std::string> nonFiniteNumber(const BeamModel& model);

}  // namespace tev
