#include "core/engine/fast_position_solver.h"

#include <algorithm>

#include "core/engine/envelopes.h"
#include "core/engine/station_terms.h"
#include "core/engine/truck_position.h"

namespace tev {

namespace {

// values[i] = fixed[i] + sums[i] x scale, rounded to single precision. A scale of 1 changes no bit
// of a product, so shear and moment take the same loop.
void roundSums(int count, const double* __restrict fixed, const double* __restrict sums,
               double scale, float* __restrict values) {
  for (int i = 0; i < count; ++i) {
    values[i] = static_cast<float>(fixed[i] + sums[i] * scale);
  }
}

// sums[m] += column[m] x v for m < count.
void addScaled(int count, double v, const double* __restrict column, double* __restrict sums) {
  for (int m = 0; m < count; ++m) {
    sums[m] += column[m] * v;
  }
}

}  // namespace

FastPositionSolver::FastPositionSolver(const FastRunTables& tables)
    : t_(tables),
      rhs_(static_cast<std::size_t>(tables.size) + 1, 0.0),
      residualSums_(static_cast<std::size_t>(tables.size), 0.0) {
  axleTerms_.reserve(kMaxAxles);
  axleSegments_.reserve(kMaxAxles);
  for (std::vector<double>* values : {&shear_, &moment_, &deflection_, &rotation_}) {
    values->assign(static_cast<std::size_t>(tables.numStations), 0.0);
  }
}

void FastPositionSolver::solveAndMerge(Direction direction, float frontAxlePos, Merge merge,
                                       RunResults& results) {
  results.truckDirection = direction;
  results.frontAxlePos = frontAxlePos;
  results.axles = placeTruck(t_.model, results.currentTruck, direction, frontAxlePos);
  placeAxleTerms(results.axles);
  solve(results);
  // With no axle on the beam the load case is that of the fixed loads alone, which started every
  // bound; the sums here may differ from it by rounding, and noise must not move a bound.
  const bool merging = results.axles.count > 0;
  const bool all = merge == Merge::All;
  if (all && merging) {
    for (int j = 1; j <= t_.numSupports; ++j) {
      mergeBound(results.reactionUpper, results.reactionLower, j,
                 static_cast<float>(results.solution[j]), results);
    }
  }
  if (merging) {
    mergeReactionErrors(results);
  }
  evaluateStations(all, merging, results);
}

void FastPositionSolver::placeAxleTerms(const AxlesOnBeam& axles) {
  axleTerms_.clear();
  axleSegments_.clear();
  // The axles stand in order, and a position near the last: each search walks from the last find.
  for (int n = 1; n <= axles.count; ++n) {
    const double p = axles.pos[n];
    // Both tables have the section boundaries of the model: one segment for both.
    const int s = nearSegment_ = t_.stationKernels.segment(p, nearSegment_);
    nearStation_ = t_.firstStationFrom(p, nearStation_);
    axleSegments_.push_back(s);
    axleTerms_.push_back({nearStation_, axles.load[n], p, t_.stationKernels.weight(s),
                          t_.stationKernels.g0(s), t_.stationKernels.g1(s), t_.stationKernels.r0(s),
                          t_.stationKernels.r1(s)});
  }
}

void FastPositionSolver::solve(RunResults& results) {
  const AxlesOnBeam& axles = results.axles;
  const int ns = t_.numSupports;
  const int size = t_.size;
  std::copy(t_.fixedRhs.begin(), t_.fixedRhs.end(), rhs_.begin());
  const AxleKernelTable& kernels = t_.supportKernels;
  for (int n = 1; n <= axles.count; ++n) {
    const double w = axles.load[n];
    const double p = axles.pos[n];
    const int s = axleSegments_[n - 1];
    addAxleKernels(ns, w, p, kernels.weight(s), t_.supportAt.data(), kernels.g0(s), kernels.g1(s),
                   rhs_.data() + 1);
    rhs_[ns + 1] += w;
    rhs_[ns + 2] += w * (t_.length - p);
    for (int h = 1; h <= t_.model.numHinges; ++h) {
      const double y = t_.model.hingeDist[h];
      if (p < y) {
        rhs_[ns + 2 + h] += w * (y - p);
      }
    }
  }
  std::copy(rhs_.begin(), rhs_.end(), results.initialRhs.begin());
  substituteLoadVector(t_.system, rhs_, results.solution);
  results.constA = results.solution[ns + 1];
  results.constB = results.solution[ns + 2];
  // The residual of each equation, its sum over the columns in column order as written, taken for
  // all equations at once.
  std::fill(residualSums_.begin(), residualSums_.end(), 0.0);
  for (int c = 1; c <= size; ++c) {
    addScaled(size, results.solution[c],
              t_.initialColumns.data() + static_cast<std::ptrdiff_t>(c) * (size + 1) + 1,
              residualSums_.data());
  }
  for (int m = 1; m <= size; ++m) {
    results.reactionError[m] =
        std::abs(t_.inverseRowSums[m] * (results.initialRhs[m] - residualSums_[m - 1]));
  }
}

void FastPositionSolver::evaluateStations(bool all, bool merging, RunResults& results) {
  const int count = t_.numStations;
  const std::vector<double>& solution = results.solution;
  StationTerms terms;
  terms.count = count;
  terms.all = all;
  terms.x = t_.x.data();
  terms.a = results.constA;
  terms.b = results.constB;
  terms.numSupports = t_.numSupports;
  terms.reaction = solution.data() + 1;
  terms.supportAt = t_.supportAt.data();
  terms.supportFirst = t_.supportFirst.data();
  terms.supportG = t_.supportG.data();
  terms.supportGSlope = t_.supportGSlope.data();
  terms.numHinges = t_.model.numHinges;
  terms.kink = solution.data() + t_.numSupports + 3;
  terms.hingeAt = t_.hingeAt.data();
  terms.hingeFirst = t_.hingeFirst.data();
  terms.numAxles = static_cast<int>(axleTerms_.size());
  terms.axles = axleTerms_.data();
  sumStationTerms(terms, {shear_.data(), moment_.data(), deflection_.data(), rotation_.data()});
  const auto finish = [&](const std::vector<double>& fixed, const std::vector<double>& sums,
                          double scale, std::vector<float>& values, Envelope& upper,
                          Envelope& lower) {
    roundSums(count, fixed.data(), sums.data(), scale, values.data() + 1);
    if (merging) {
      mergeBounds(upper, lower, values, count, results);
    }
  };
  finish(t_.fixedShear, shear_, 1.0, results.shear, results.shearUpper, results.shearLower);
  if (!all) {
    return;
  }
  finish(t_.fixedMoment, moment_, 1.0, results.moment, results.momentUpper, results.momentLower);
  finish(t_.fixedDeflection, deflection_, t_.deflectionScale, results.deflection,
         results.deflectionUpper, results.deflectionLower);
  finish(t_.fixedRotation, rotation_, t_.rotationScale, results.rotation, results.rotationUpper,
         results.rotationLower);
}

}  // namespace tev
