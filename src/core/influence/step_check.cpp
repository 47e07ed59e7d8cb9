/*
 * Measures how far each row's envelope bound falls short of the extreme that the reach search on
 * the row's influence line finds for the run's trucks. It does so only for a truck run without a
 * live-load model. checkRow does one row. checkRun lays out every row of every quantity, checks
 * them on shared threads and keeps the worst of each quantity. Shortfalls below a threshold set by
 * each quantity's largest bound count as none.
 */
#include "core/influence/step_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/influence/shared_rows.h"
#include "core/results/result_tables.h"

namespace tev::influence {

namespace {

// Differences below a millionth of the quantity's largest bound are rounding, not steps: the
// envelope holds single-precision values.
double roundingOf(const RunResults& results, Quantity quantity) {
  const Envelope& upper = envelopeOf(results, quantity, Bound::Upper);
  const Envelope& lower = envelopeOf(results, quantity, Bound::Lower);
  double largest = 0.0;
  // Slot 0 is not a row; rows count from 1, as in checkRun's loop.
  for (std::size_t i = 1; i < upper.value.size(); ++i) {
    largest = std::max({largest, std::fabs(static_cast<double>(upper.value[i])),
                        std::fabs(static_cast<double>(lower.value[i]))});
  }
  // A largest bound of 2500 gives a threshold of 0.0025.
  return largest * 1e-6;
}

int rowCount(const BeamModel& model, const RunResults& results, Quantity quantity) {
  return quantity == Quantity::Reaction ? model.numSupports : results.numStations;
}

std::array<StepCheck, 2> checkRowWithin(const InfluenceBasis& basis, const RunResults& results,
                                        Quantity quantity, int index, double rounding) {
  const Target target = rowTarget(results, quantity, index);
  const InfluenceLine line = basis.line(target);
  const Reaches reaches = seriesReaches(line, basis.model());
  const double fixed = basis.fixedValue(target);
  std::array<StepCheck, 2> checks;
  for (const Bound bound : {Bound::Upper, Bound::Lower}) {
    StepCheck& check = checks[bound == Bound::Upper ? 0 : 1];
    const bool upper = bound == Bound::Upper;
    check.bound = envelopeOf(results, quantity, bound).value[index];
    check.where = upper ? reaches.largest : reaches.smallest;
    check.reached = fixed + check.where.value;
    // Positive when the reach goes past the bound. For Upper, reached 105 against a bound of 100
    // gives 5; for Lower the subtraction is swapped.
    const double beyond = upper ? check.reached - check.bound : check.bound - check.reached;
    if (beyond > rounding) {
      check.shortfall = beyond;
      // With reached 105 and a shortfall of 5, percent is 5 / 105 * 100 ≈ 4.76; a reached value of
      // 0 leaves the percent at 0 rather than dividing by it.
      check.percent = check.reached != 0.0 ? beyond / std::fabs(check.reached) * 100 : 0.0;
    }
  }
  return checks;
}

}  // namespace

bool stepCheckApplies(const BeamModel& model, const RunResults& results) {
  return results.truckRun && model.liveLoad.empty();
}

Target rowTarget(const RunResults& results, Quantity quantity, int index) {
  Target target;
  target.quantity = quantity;
  if (quantity == Quantity::Reaction) {
    target.support = index;
  } else {
    target.at = results.stationDist[index];
  }
  return target;
}

std::array<StepCheck, 2> checkRow(const InfluenceBasis& basis, const RunResults& results,
                                  Quantity quantity, int index) {
  if (!stepCheckApplies(basis.model(), results)) {
    return {};
  }
  return checkRowWithin(basis, results, quantity, index, roundingOf(results, quantity));
}

std::array<WorstRow, 5> checkRun(const InfluenceBasis& basis, const RunResults& results,
                                 const std::function<bool(long done, long rows)>& rowDone,
                                 int threads) {
  if (!stepCheckApplies(basis.model(), results)) {
    return {};
  }
  struct Row {
    std::size_t quantity;
    int index;
    std::array<StepCheck, 2> checks;
  };
  std::vector<Row> rows;
  // One threshold per quantity, found once before the threads start so that every row of that
  // quantity reuses it.
  std::array<double, 5> rounding{};
  for (std::size_t k = 0; k < kQuantities.size(); ++k) {
    rounding[k] = roundingOf(results, kQuantities[k]);
    for (int i = 1; i <= rowCount(basis.model(), results, kQuantities[k]); ++i) {
      // All rows exist before the work starts, and each worker writes only its own Row, so the
      // threads share no written data.
      rows.push_back({k, i, {}});
    }
  }
  const auto work = [&](std::size_t r) {
    Row& row = rows[r];
    row.checks = checkRowWithin(basis, results, kQuantities[row.quantity], row.index,
                                rounding[row.quantity]);
  };
  if (!shareRows(rows.size(), threads, work, rowDone)) {
    // A stopped check discards the rows already done.
    return {};
  }
  std::array<WorstRow, 5> worst;
  for (const Row& row : rows) {
    for (const Bound b : {Bound::Upper, Bound::Lower}) {
      const StepCheck& check = row.checks[b == Bound::Upper ? 0 : 1];
      // The strict comparison keeps the first row of equal shortfalls, with Upper before Lower. A
      // quantity with no shortfall keeps index 0.
      if (check.shortfall > worst[row.quantity].check.shortfall) {
        worst[row.quantity] = {row.index, b, check};
      }
    }
  }
  return worst;
}

}  // namespace tev::influence
