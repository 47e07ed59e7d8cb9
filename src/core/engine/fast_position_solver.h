#pragma once

#include <vector>

#include "core/engine/fast_run_tables.h"
#include "core/engine/run_results.h"
#include "core/engine/station_terms.h"
#include "core/engine/truck_positions.h"

namespace tev {

// Solves truck positions and merges them into the envelopes at a cost per position that does not
// grow with the number of sections or fixed loads: only the unknowns and the axles on the beam
// change per position, everything else is in the run's FastRunTables. One per thread.
class FastPositionSolver {
 public:
  explicit FastPositionSolver(const FastRunTables& tables);

  // Places results.currentTruck facing `direction` at frontAxlePos, solves, and merges everything
  // (Merge::All) or only the error estimates and the shear (Merge::ShearOnly); nothing when no
  // axle stands on the beam.
  void solveAndMerge(Direction direction, float frontAxlePos, Merge merge, RunResults& results);

 private:
  // The axles' segments and station terms, found once for the solve and the stations.
  void placeAxleTerms(const AxlesOnBeam& axles);
  void solve(RunResults& results);
  // The station values of the position; merged into the envelopes only when `merging`.
  void evaluateStations(bool all, bool merging, RunResults& results);

  const FastRunTables& t_;

  // Working values of one position, sized once.
  std::vector<double> rhs_, shear_, moment_, deflection_, rotation_;
  std::vector<double> residualSums_;
  std::vector<AxleTerm> axleTerms_;
  std::vector<int> axleSegments_;
  int nearSegment_ = 0;  // where the searches of the next axle start
  int nearStation_ = 0;
};

}  // namespace tev
