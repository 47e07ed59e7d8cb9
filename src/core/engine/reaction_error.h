#pragma once

#include <optional>
#include <string>

#include "core/engine/run_results.h"
#include "core/model/settings.h"

namespace tev {

// The largest error estimate of a run: over reactionError after a run without trucks, over
// maxReactionError (every position) after a truck run. NaN when an estimate is NaN.
double largestReactionError(const RunResults& results);

// The warning shown after a run when the warning is on and the largest error estimate, rounded
// to single precision, is strictly greater than the watch value or NaN; nothing otherwise.
std::optional<std::string> reactionErrorWarning(const RunResults& results,
                                                const Settings& settings);

}  // namespace tev
