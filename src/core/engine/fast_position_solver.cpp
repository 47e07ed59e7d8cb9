#include "core/engine/fast_position_solver.h"

#include <algorithm>

#include "core/engine/envelopes.h"
#include "core/engine/internal_forces.h"
#include "core/engine/kernels.h"
#include "core/engine/truck_position.h"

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
  supportFirst_.assign(static_cast<std::size_t>(numSupports_) + 1, 0);
  supportG_.assign(static_cast<std::size_t>(numSupports_) + 1, {});
  supportGSlope_.assign(static_cast<std::size_t>(numSupports_) + 1, {});
  for (int j = 1; j <= numSupports_; ++j) {
    const double s = model.supportDist[j];
    supportFirst_[j] = firstStation(x_, s, false);
    for (int i = 0; i < numStations_; ++i) {
      supportG_[j].push_back(kernelG(model, system.flexStep, x_[i], s));
      supportGSlope_[j].push_back(kernelGSlope(model, system.flexStep, x_[i], s));
    }
  }
  hingeFirst_.assign(static_cast<std::size_t>(model.numHinges) + 1, 0);
  for (int h = 1; h <= model.numHinges; ++h) {
    hingeFirst_[h] = firstStation(x_, model.hingeDist[h], true);
  }
  for (std::vector<double>* values : {&shear_, &moment_, &deflection_, &rotation_}) {
    values->assign(static_cast<std::size_t>(numStations_), 0.0);
  }
}

void FastPositionSolver::solveAndMerge(Direction direction, float frontAxlePos, Merge merge,
                                       RunResults& results) {
  results.truckDirection = direction;
  results.frontAxlePos = frontAxlePos;
  results.axles = placeTruck(model_, results.currentTruck, direction, frontAxlePos);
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

void FastPositionSolver::solve(RunResults& results) {
  const AxlesOnBeam& axles = results.axles;
  const int ns = numSupports_;
  std::copy(fixedRhs_.begin(), fixedRhs_.end(), rhs_.begin());
  for (int n = 1; n <= axles.count; ++n) {
    const double w = axles.load[n];
    const double p = axles.pos[n];
    for (int i = 1; i <= ns; ++i) {
      rhs_[i] += w * supportKernels_.g(i - 1, p);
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
  const double* x = x_.data();
  double* shear = shear_.data();
  double* moment = moment_.data();
  double* deflection = deflection_.data();
  double* rotation = rotation_.data();
  std::fill(shear_.begin(), shear_.end(), 0.0);
  if (all) {
    std::fill(moment_.begin(), moment_.end(), 0.0);
    const double a = results.constA;
    const double b = results.constB;
    for (int i = 0; i < count; ++i) {
      deflection[i] = a * x[i] + b;
      rotation[i] = a;
    }
  }
  const std::vector<double>& solution = results.solution;
  for (int j = 1; j <= numSupports_; ++j) {
    const double r = solution[j];
    const double s = model_.supportDist[j];
    for (int i = supportFirst_[j]; i < count; ++i) {
      shear[i] += r;
    }
    if (all) {
      const double* g = supportG_[j].data();
      const double* gSlope = supportGSlope_[j].data();
      for (int i = supportFirst_[j]; i < count; ++i) {
        moment[i] += r * (x[i] - s);
        deflection[i] += r * g[i];
        rotation[i] += r * gSlope[i];
      }
    }
  }
  if (all) {
    for (int h = 1; h <= model_.numHinges; ++h) {
      const double kink = solution[numSupports_ + 2 + h];
      const double y = model_.hingeDist[h];
      for (int i = hingeFirst_[h]; i < count; ++i) {
        deflection[i] += kink * (x[i] - y);
        rotation[i] += kink;
      }
    }
  }
  const AxlesOnBeam& axles = results.axles;
  for (int n = 1; n <= axles.count; ++n) {
    const double w = axles.load[n];
    const double p = axles.pos[n];
    const int first = firstStation(x_, p, false);
    for (int i = first; i < count; ++i) {
      shear[i] -= w;
    }
    if (!all) {
      continue;
    }
    const int s = stationKernels_.segment(p);
    const double c = stationKernels_.weight(s);
    const double* g0 = stationKernels_.g0(s);
    const double* g1 = stationKernels_.g1(s);
    const double* r0 = stationKernels_.r0(s);
    const double* r1 = stationKernels_.r1(s);
    for (int i = first; i < count; ++i) {
      const double d = x[i] - p;
      moment[i] -= w * d;
      deflection[i] -= w * (c * d * d * d / 6 + g0[i] + p * g1[i]);
      rotation[i] -= w * (c * d * d / 2 + r0[i] + p * r1[i]);
    }
  }
  const auto merge = [&](Envelope& upper, Envelope& lower, int k, float value) {
    if (merging) {
      mergeBound(upper, lower, k, value, results);
    }
  };
  for (int i = 0; i < count; ++i) {
    const int k = i + 1;
    results.shear[k] = static_cast<float>(fixedShear_[i] + shear[i]);
    merge(results.shearUpper, results.shearLower, k, results.shear[k]);
    if (!all) {
      continue;
    }
    results.moment[k] = static_cast<float>(fixedMoment_[i] + moment[i]);
    merge(results.momentUpper, results.momentLower, k, results.moment[k]);
    results.deflection[k] =
        static_cast<float>(fixedDeflection_[i] + deflection[i] * deflectionScale_);
    merge(results.deflectionUpper, results.deflectionLower, k, results.deflection[k]);
    results.rotation[k] = static_cast<float>(fixedRotation_[i] + rotation[i] * rotationScale_);
    merge(results.rotationUpper, results.rotationLower, k, results.rotation[k]);
  }
}

}  // namespace tev
