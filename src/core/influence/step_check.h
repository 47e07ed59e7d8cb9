#pragma once

#include <array>
#include <functional>

#include "core/engine/run_results.h"
#include "core/influence/influence_line.h"
#include "core/influence/truck_on_line.h"
#include "core/results/result_headings.h"

namespace tev::influence {

// How far the run's envelope at one row falls short of what a truck reaches at a front-axle
// position between the run's steps. The envelope itself is never changed.
struct StepCheck {
  double bound = 0.0;      // the run's envelope value
  double reached = 0.0;    // the largest (Upper) or smallest (Lower) value any position reaches,
                           // the fixed loads included
  double shortfall = 0.0;  // how far the envelope stays short of it; 0 within rounding
  double percent = 0.0;    // the shortfall as a per cent of |reached|
  Reach where;             // the truck position that reaches it

  bool operator==(const StepCheck&) const = default;
};

// Whether the run's bounds are those the check measures: a truck run without a live-load model.
// A live-load model's bounds hold factors and lane loads that no single truck position reaches;
// its exact envelopes give the true extremes.
bool stepCheckApplies(const BeamModel& model, const RunResults& results);

// The target of row `index` of a table of a truck run: a support for reactions, else a station.
Target rowTarget(const RunResults& results, Quantity quantity, int index);

// Both bounds of one row of a truck run (results of runAnalysis on basis.model()); nothing to
// check (every shortfall 0) where stepCheckApplies does not.
std::array<StepCheck, 2> checkRow(const InfluenceBasis& basis, const RunResults& results,
                                  Quantity quantity, int index);

// The row of one quantity whose bound falls shortest, with the bound and its check; a shortfall
// of 0 when no row falls short.
struct WorstRow {
  int index = 0;
  Bound bound = Bound::Upper;
  StepCheck check;

  bool operator==(const WorstRow&) const = default;
};

// Checks every row of every quantity of a truck run (none where stepCheckApplies does not); the
// worst row of each quantity in the order of the result tabs (of equal shortfalls the first row,
// Upper before Lower). The rows are shared among `threads` threads (0: one per processor core).
// `rowDone`, when given, is told on the calling thread how many rows are done and stops the check
// by answering false (the result is then empty).
std::array<WorstRow, 5> checkRun(const InfluenceBasis& basis, const RunResults& results,
                                 const std::function<bool(long done, long rows)>& rowDone = {},
                                 int threads = 1);

}  // namespace tev::influence
