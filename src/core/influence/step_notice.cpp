#include "core/influence/step_notice.h"

#include <algorithm>
#include <cmath>

#include "core/influence/step_check_text.h"
#include "core/results/result_tables.h"

namespace tev::influence {

namespace {

double peakOf(const Envelope& envelope, int rows) {
  double peak = 0.0;
  for (int i = 1; i <= rows && i < static_cast<int>(envelope.value.size()); ++i) {
    peak = std::max(peak, std::fabs(static_cast<double>(envelope.value[i])));
  }
  return peak;
}

}  // namespace

std::optional<std::string> stepShortfallNotice(const BeamModel& model, const RunResults& results,
                                               const std::array<WorstRow, 5>& worst) {
  if (!results.truckRun || results.exactEnvelopes) {
    return std::nullopt;
  }
  if (!model.liveLoad.empty()) {
    return std::string(kLiveLoadNotice);
  }
  std::string text;
  for (std::size_t k = 0; k < kQuantities.size(); ++k) {
    const Quantity quantity = kQuantities[k];
    const WorstRow& row = worst[k];
    const int rows = quantity == Quantity::Reaction ? model.numSupports : results.numStations;
    const double peak = peakOf(envelopeOf(results, quantity, row.bound), rows);
    if (row.check.shortfall <= 0.0 || row.check.shortfall * 100 <= kNoticePercent * peak) {
      continue;
    }
    text += "\n" + quantityName(quantity) + ": " +
            stepCheckText(model, results, quantity, row.index, row.bound, row.check);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  return kNoticeHeading + text;
}

}  // namespace tev::influence
