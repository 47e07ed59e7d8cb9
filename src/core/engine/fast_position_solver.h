#pragma once

#include <vector>

#include "engine/axle_kernel_table.h"
#include "engine/run_results.h"
#include "engine/solver.h"
#include "engine/station_terms.h"
#include "engine/truck_positions.h"
#include "model/beam_model.h"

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
  // The axles' segments and station terms, found once for the solve and the stations.
  void placeAxleTerms(const AxlesOnBeam& axles);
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
  // From 0 for the station sums: the supports' and hinges' places, their first stations (at or
  // right of a support, strictly right of a hinge) and the supports' kernels [support][station].
  std::vector<double> supportAt_, hingeAt_;
  std::vector<int> supportFirst_, hingeFirst_;
  std::vector<double> supportG_, supportGSlope_;
  AxleKernelTable stationKernels_;
  AxleKernelTable supportKernels_;

  // Working values of one position, sized once.
  std::vector<double> rhs_, shear_, moment_, deflection_, rotation_;
  std::vector<AxleTerm> axleTerms_;
  std::vector<int> axleSegments_;
};

}  // namespace tev
