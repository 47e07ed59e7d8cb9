#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/influence/influence_line.h"
#include "core/model/beam_model.h"

namespace tev::influence {

// Why a line can be neither told nor drawn: the first value of line.points(grid), as the results
// show it, or of what truck `truck` (from 1; 0 for none) reaches on it, that is too large to be
// held as a number, named with its place and the likely cause. Nothing when every value is held.
std::optional<std::string> lineTooLargeMessage(const BeamModel& model, const InfluenceLine& line,
                                               const std::vector<float>& grid, int truck);

}  // namespace tev::influence
