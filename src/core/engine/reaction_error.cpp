#include "core/engine/reaction_error.h"

#include <cmath>

#include "core/text/number_text.h"

namespace tev {

double largestReactionError(const RunResults& results) {
  const std::vector<double>& errors =
      results.truckRun ? results.maxReactionError : results.reactionError;
  double largest = 0.0;
  for (std::size_t m = 1; m < errors.size(); ++m) {
    // A NaN is no small error: it is the largest of all.
    if (std::isnan(errors[m])) {
      return errors[m];
    }
    if (errors[m] > largest) {
      largest = errors[m];
    }
  }
  return largest;
}

std::optional<std::string> reactionErrorWarning(const RunResults& results,
                                                const Settings& settings) {
  // Compared as the single-precision value the warning shows, so that it never calls a value
  // greater than a watch value written the same.
  const float largest = static_cast<float>(largestReactionError(results));
  if (!settings.showReactionWarning || largest <= settings.reactionErrorWatch) {
    return std::nullopt;
  }
  return "WARNING! - The calculated maximum reaction error (" + numberText(largest) +
         ") is greater than the watch value set for maximum reaction error (" +
         numberText(settings.reactionErrorWatch) +
         "). Results for this run may not meet your desired accuracy. The results for reactions, "
         "shear, moment, deflection, and rotations should be checked for reasonableness. You can "
         "review the calculated maximum error reactions from the Results Window, by selecting the "
         "Diagnostics Menu, and the Reaction Error option. The Reaction Error  watch value can be "
         "changed from the Input Window, by selecting the  Options menu, and the Reaction Error "
         "option. ";
}

}  // namespace tev
