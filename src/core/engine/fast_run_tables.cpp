/*
 * Builds the read-only tables a fast truck run shares, from the beam model, its factored system
 * and the results of the no-truck solve. The constructor first copies the scalars and the fixed
 * right-hand side. It then evaluates the four station values with every unknown at zero and no
 * axle, tabulates each support's kernels at every station, finds the first station after each
 * support and hinge, and stores the initial matrix by columns. The tables built here count from 0,
 * while the model and solver arrays they read count from 1.
 */
#include "core/engine/fast_run_tables.h"

#include <algorithm>

#include "core/engine/internal_forces.h"
#include "core/engine/kernels.h"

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
  // Drops slot 0 of stationDist, so x[i] is station i + 1 of the results.
  return {results.stationDist.begin() + 1, results.stationDist.begin() + results.numStations + 1};
}

// Index of the first station at or right of a (strictly right when `strict`).
int firstStation(const std::vector<double>& x, double a, bool strict) {
  // Binary search, so x must be ascending; with x = {0, 5, 10} and a = 5, lower_bound gives 1 and
  // upper_bound gives 2, and numStations comes back when no station qualifies.
  const auto it =
      strict ? std::upper_bound(x.begin(), x.end(), a) : std::lower_bound(x.begin(), x.end(), a);
  return static_cast<int>(it - x.begin());
}

}  // namespace

FastRunTables::FastRunTables(const BeamModel& m, const FactoredSystem& s, const RunResults& results)
    : model(m),
      system(s),
      size(s.size),
      numSupports(s.numSupports),
      length(m.beamLength()),
      deflectionScale(tev::deflectionScale(m)),
      rotationScale(tev::rotationScale(m)),
      fixedRhs(results.initialRhs),
      inverseRowSums(tev::inverseRowSums(s)),
      numStations(results.numStations),
      x(stationPoints(results)),
      stationKernels(m, s.flexStep, x),
      supportKernels(m, s.flexStep, supportPoints(m)) {
  // Sized size + 1 so that every unknown the value functions read from slot 1 on is in range and
  // zero.
  const std::vector<double> none(static_cast<std::size_t>(size) + 1, 0.0);
  const AxlesOnBeam noAxles;
  for (int i = 0; i < numStations; ++i) {
    const float at = results.stationDist[i + 1];
    // With every unknown 0 and no axle, each value is the fixed loads' share alone.
    fixedShear.push_back(shearValue(m, none, noAxles, at));
    fixedMoment.push_back(momentValue(m, none, noAxles, at));
    fixedDeflection.push_back(deflectionValue(m, s.flexStep, none, noAxles, at));
    fixedRotation.push_back(rotationValue(m, s.flexStep, none, noAxles, at));
  }
  for (int j = 1; j <= numSupports; ++j) {
    const double at = m.supportDist[j];
    supportAt.push_back(at);
    supportFirst.push_back(firstStation(x, at, false));
    for (int i = 0; i < numStations; ++i) {
      // Laid out [support][station]: support j (from 1) at station i is at (j - 1) x numStations +
      // i.
      supportG.push_back(kernelG(m, s.flexStep, x[i], at));
      supportGSlope.push_back(kernelGSlope(m, s.flexStep, x[i], at));
    }
  }
  for (int h = 1; h <= m.numHinges; ++h) {
    hingeAt.push_back(m.hingeDist[h]);
    hingeFirst.push_back(firstStation(x, m.hingeDist[h], true));
  }
  // Row 0 and column 0 stay zero; with size 2, row 1 of column 2 sits at 2 x 3 + 1 = 7.
  initialColumns.assign(static_cast<std::size_t>(size + 1) * (size + 1), 0.0);
  for (int c = 1; c <= size; ++c) {
    for (int r = 1; r <= size; ++r) {
      initialColumns[static_cast<std::size_t>(c) * (size + 1) + r] = s.initialMatrix[r][c];
    }
  }
}

}  // namespace tev
