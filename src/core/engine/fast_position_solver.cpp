#include "engine/fast_position_solver.h"

#include <algorithm>

#include "engine/envelopes.h"
#include "engine/internal_forces.h"
#include "engine/kernels.h"
#include "engine/station_terms.h"
#include "engine/truck_position.h"

namespace tev {

namespace {

std::vector<double> supportPoints(const BeamModel& model) {
  std::vector<double> points;
  for (int j = 1; j <= model.numSupports; ++j) {
    points.push_back(model.supportDist[j]);
  }
  return points;
}

std::vector<double> stationPoints(const RunResults& results) {
  return {results.stationDist.begin() + 1, results.stationDist.begin() + results.numStations + 1};
}

// Index (from 0) of the first station at or right of a (strictly right when `strict`).
int firstStation(const std::vector<double>& x, double a, bool strict) {
  const auto it =
      strict ? std::upper_bound(x.begin(), x.end(), a) : std::lower_bound(x.begin(), x.end(), a);
  return static_cast<int>(it - x.begin());
}

// values[i] = fixed[i] + sums[i] x scale, rounded to single precision. A scale of 1 changes no bit
// of a product, so shear and moment take the same loop.
void roundSums(int count, const double* __restrict fixed, const double* __restrict sums,
               double scale, float* __restrict values) {
  for (int i = 0; i < count; ++i) {
    values[i] = static_cast<float>(fixed[i] + sums[i] * scale);
  }
}

}  // namespace

FastPositionSolver::FastPositionSolver(const BeamModel& model, const FactoredSystem& system,
                                       const RunResults& results)
    : model_(model),
      system_(system),
      size_(system.size),
      numSupports_(system.numSupports),
      length_(model.beamLength()),
      deflectionScale_(deflectionScale(model)),
      rotationScale_(rotationScale(model)),
      fixedRhs_(results.initialRhs),
      inverseRowSums_(inverseRowSums(system)),
      numStations_(results.numStations),
      x_(stationPoints(results)),
      stationKernels_(model, system.flexStep, x_),
      supportKernels_(model, system.flexStep, supportPoints(model)),
      rhs_(static_cast<std::size_t>(size_) + 1, 0.0) {
  const std::vector<double> none(static_cast<std::size_t>(size_) + 1, 0.0);
  const AxlesOnBeam noAxles;
  for (int i = 0; i < numStations_; ++i) {
    const float at = results.stationDist[i + 1];
    // With every unknown 0 and no axle, each value is the fixed loads' share alone.
    fixedShear_.push_back(shearValue(model, none, noAxles, at));
    fixedMoment_.push_back(momentValue(model, none, noAxles, at));
    fixedDeflection_.push_back(deflectionValue(model, system.flexStep, none, noAxles, at));
    fixedRotation_.push_back(rotationValue(model, system.flexStep, none, noAxles, at));
  }
  for (int j = 1; j <= numSupports_; ++j) {
    const double s = model.supportDist[j];
    supportAt_.push_back(s);
    supportFirst_.push_back(firstStation(x_, s, false));
    for (int i = 0; i < numStations_; ++i) {
      supportG_.push_back(kernelG(model, system.flexStep, x_[i], s));
      supportGSlope_.push_back(kernelGSlope(model, system.flexStep, x_[i], s));
    }
  }
  for (int h = 1; h <= model.numHinges; ++h) {
    hingeAt_.push_back(model.hingeDist[h]);
    hingeFirst_.push_back(firstStation(x_, model.hingeDist[h], true));
  }
  axleTerms_.reserve(kMaxAxles);
  axleSegments_.reserve(kMaxAxles);
  for (std::vector<double>* values : {&shear_, &moment_, &deflection_, &rotation_}) {
    values->assign(static_cast<std::size_t>(numStations_), 0.0);
  }
}

void FastPositionSolver::solveAndMerge(Direction direction, float frontAxlePos, Merge merge,
                                       RunResults& results) {
  results.truckDirection = direction;
  results.frontAxlePos = frontAxlePos;
  results.axles = placeTruck(model_, results.currentTruck, direction, frontAxlePos);
  placeAxleTerms(results.axles);
  solve(results);
  // With no axle on the beam the load case is that of the fixed loads alone, which started every
  // bound; the sums here may differ from it by rounding, and noise must not move a bound.
  const bool merging = results.axles.count > 0;
  const bool all = merge == Merge::All;
  if (all && merging) {
    for (int j = 1; j <= numSupports_; ++j) {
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
  for (int n = 1; n <= axles.count; ++n) {
    const double p = axles.pos[n];
    // Both tables have the section boundaries of the model: one segment for both.
    const int s = stationKernels_.segment(p);
    axleSegments_.push_back(s);
    axleTerms_.push_back({firstStation(x_, p, false), axles.load[n], p, stationKernels_.weight(s),
                          stationKernels_.g0(s), stationKernels_.g1(s), stationKernels_.r0(s),
                          stationKernels_.r1(s)});
  }
}

void FastPositionSolver::solve(RunResults& results) {
  const AxlesOnBeam& axles = results.axles;
  const int ns = numSupports_;
  std::copy(fixedRhs_.begin(), fixedRhs_.end(), rhs_.begin());
  for (int n = 1; n <= axles.count; ++n) {
    const double w = axles.load[n];
    const double p = axles.pos[n];
    const int segment = axleSegments_[n - 1];
    for (int i = 1; i <= ns; ++i) {
      rhs_[i] += w * supportKernels_.g(i - 1, p, segment);
    }
    rhs_[ns + 1] += w;
    rhs_[ns + 2] += w * (length_ - p);
    for (int h = 1; h <= model_.numHinges; ++h) {
      const double y = model_.hingeDist[h];
      if (p < y) {
        rhs_[ns + 2 + h] += w * (y - p);
      }
    }
  }
  std::copy(rhs_.begin(), rhs_.end(), results.initialRhs.begin());
  substituteLoadVector(system_, rhs_, results.solution);
  results.constA = results.solution[ns + 1];
  results.constB = results.solution[ns + 2];
  for (int m = 1; m <= size_; ++m) {
    double sum = 0.0;
    const std::vector<double>& row = system_.initialMatrix[m];
    for (int c = 1; c <= size_; ++c) {
      sum += row[c] * results.solution[c];
    }
    results.reactionError[m] = std::abs(inverseRowSums_[m] * (results.initialRhs[m] - sum));
  }
}

void FastPositionSolver::evaluateStations(bool all, bool merging, RunResults& results) {
  const int count = numStations_;
  const std::vector<double>& solution = results.solution;
  StationTerms terms;
  terms.count = count;
  terms.all = all;
  terms.x = x_.data();
  terms.a = results.constA;
  terms.b = results.constB;
  terms.numSupports = numSupports_;
  terms.reaction = solution.data() + 1;
  terms.supportAt = supportAt_.data();
  terms.supportFirst = supportFirst_.data();
  terms.supportG = supportG_.data();
  terms.supportGSlope = supportGSlope_.data();
  terms.numHinges = model_.numHinges;
  terms.kink = solution.data() + numSupports_ + 3;
  terms.hingeAt = hingeAt_.data();
  terms.hingeFirst = hingeFirst_.data();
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
  finish(fixedShear_, shear_, 1.0, results.shear, results.shearUpper, results.shearLower);
  if (!all) {
    return;
  }
  finish(fixedMoment_, moment_, 1.0, results.moment, results.momentUpper, results.momentLower);
  finish(fixedDeflection_, deflection_, deflectionScale_, results.deflection,
         results.deflectionUpper, results.deflectionLower);
  finish(fixedRotation_, rotation_, rotationScale_, results.rotation, results.rotationUpper,
         results.rotationLower);
}

}  // namespace tev
