#pragma once

#include <vector>

#include "core/engine/run_results.h"
#include "core/influence/influence_line.h"
#include "core/model/beam_model.h"
#include "core/results/result_headings.h"

namespace tev::influence {

// What the Influence Line view shows for one row of a result table: the line of the row's
// quantity at its station (at its support for reactions), the truck behind the row standing on
// it, and the row's value split into the fixed loads' share and the truck's.
struct RowInfluence {
  InfluenceLine line;
  int truck = 0;  // 0: the fixed loads alone
  Direction direction = Direction::None;
  float frontAxlePos = 0.0f;
  double fixed = 0.0;    // the value of the fixed loads alone
  double byTruck = 0.0;  // the truck's axle loads times the line under them
  // A live-load bound: the combination behind it (from 1), and what its factors, allowance and
  // lane load add to the truck's value.
  int combination = 0;
  double byLiveLoad = 0.0;

  double value() const { return fixed + byTruck + byLiveLoad; }
};

// Row `index` of the table of `quantity` (results of a run on basis.model()): after a truck run
// the bound `bound` with the truck, front-axle position and direction that produced it; after a
// run without trucks the fixed loads alone, whatever `bound` says.
RowInfluence rowInfluence(const InfluenceBasis& basis, const RunResults& results, Quantity quantity,
                          Bound bound, int index);

// The positions between the breaks at which the view draws a line: the stations of a run at the
// smallest increment, fine enough for a smooth curve at any window size.
std::vector<float> viewGrid(const BeamModel& model);

}  // namespace tev::influence
