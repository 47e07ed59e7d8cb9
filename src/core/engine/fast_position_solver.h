#pragma once

#include <vector>

#include "core/engine/axle_kernel_table.h"
#include "core/engine/run_results.h"
#include "core/engine/solver.h"
#include "core/engine/truck_positions.h"
#include "core/model/beam_model.h"

namespace tev {

// Solves truck positions and merges them into the envelopes at a cost per position that does not
// grow with the number of sections or fixed loads. The structure is linear: the fixed loads'
// share of the load vector and of every station value is taken once, from the no-truck solve; the
// kernels of the supports and hinges at the stations are tabulated once; an axle's kernels come
// from AxleKernelTable. Only the unknowns and the axles on the beam change per position.
class FastPositionSolver {
 public:
  // After the no-truck solve and initEnvelopes: the stations, initialRhs and the envelopes are in
  // `results`.
  FastPositionSolver(const BeamModel& model, const FactoredSystem& system,
                     const RunResults& results);

  // Places results.currentTruck facing `direction` at frontAxlePos, solves, and merges everything
  // (Merge::All) or only the error estimates and the shear (Merge::ShearOnly); nothing when no
  // axle stands on the beam.
  void solveAndMerge(Direction direction, float frontAxlePos, Merge merge, RunResults& results);

 private:
  void solve(RunResults& results);
  // The station values of the position; merged into the envelopes only when `merging`.
  void evaluateStations(bool all, bool merging, RunResults& results);

  const BeamModel& model_;
  const FactoredSystem& system_;
  int size_ = 0;
  int numSupports_ = 0;
  double length_ = 0.0;
  double deflectionScale_ = 0.0;
  double rotationScale_ = 0.0;

  std::vector<double> fixedRhs_;
  std::vector<double> inverseRowSums_;  // error estimate: the same for every load case

  int numStations_ = 0;
  std::vector<double> x_;  // station distances, from 0
  std::vector<double> fixedShear_, fixedMoment_, fixedDeflection_, fixedRotation_;
  std::vector<int> supportFirst_;  // first station at or right of each support (from 1)
  std::vector<int> hingeFirst_;    // first station strictly right of each hinge (from 1)
  std::vector<std::vector<double>> supportG_, supportGSlope_;  // [support][station]
  AxleKernelTable stationKernels_;
  AxleKernelTable supportKernels_;

  // Working values of one position, sized once.
  std::vector<double> rhs_, shear_, moment_, deflection_, rotation_;
};

}  // namespace tev
