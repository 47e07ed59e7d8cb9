#pragma once

#include <algorithm>
#include <vector>

#include "core/engine/axle_kernel_table.h"
#include "core/engine/run_results.h"
#include "core/engine/solver.h"
#include "core/model/beam_model.h"

namespace tev {

// What every position of a fast truck run shares, built once per run and only read afterwards, by
// as many threads as the run has. The structure is linear: the fixed loads' share of the load
// vector and of every station value is taken once, from the no-truck solve; the kernels of the
// supports at the stations are tabulated once; an axle's kernels come from AxleKernelTable.
// Stations, supports and hinges count from 0 here.
struct FastRunTables {
  // After the no-truck solve and initEnvelopes: the stations and initialRhs are in `results`.
  FastRunTables(const BeamModel& model, const FactoredSystem& system, const RunResults& results);

  const BeamModel& model;
  const FactoredSystem& system;
  int size = 0;
  int numSupports = 0;
  double length = 0.0;
  double deflectionScale = 0.0;
  double rotationScale = 0.0;

  std::vector<double> fixedRhs;
  std::vector<double> inverseRowSums;  // error estimate: the same for every load case

  int numStations = 0;
  std::vector<double> x;  // station distances
  std::vector<double> fixedShear, fixedMoment, fixedDeflection, fixedRotation;
  // The supports' and hinges' places and first stations (at or right of a support, strictly right
  // of a hinge), and the supports' kernels [support][station].
  std::vector<double> supportAt, hingeAt;
  std::vector<int> supportFirst, hingeFirst;
  std::vector<double> supportG, supportGSlope;
  AxleKernelTable stationKernels;
  AxleKernelTable supportKernels;

  // initialMatrix by columns, for the error estimate: column c (from 1) at c x (size + 1).
  std::vector<double> initialColumns;

  // The first station at or right of a, walking from station `near`, which costs little when a is
  // near it.
  int firstStationFrom(double a, int near) const {
    int i = std::clamp(near, 0, numStations);
    while (i > 0 && x[i - 1] >= a) {
      --i;
    }
    while (i < numStations && x[i] < a) {
      ++i;
    }
    return i;
  }
};

}  // namespace tev
