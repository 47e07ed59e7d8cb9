#pragma once

#include <algorithm>
#include <vector>

#include "core/model/beam_model.h"

namespace tev {

// The kernels g(x, a) and g'(x, a) of a unit force at any position a, evaluated at a fixed list of
// points x (the stations, or the supports), in constant time per point and force: the sums over
// the section boundaries are tabulated once, by the segment between boundaries in which a stands.
//
// With s the number of boundaries at or left of a, C_s = 1 + the flexSteps of those boundaries,
// and d = x - a > 0, the boundaries left of a weigh the plain kernel and those between a and x add
// terms linear in a:
//   g(x, a)  = C_s d^3 / 6 + G0[s](x) + a G1[s](x)
//   g'(x, a) = C_s d^2 / 2 + R0[s](x) + a R1[s](x)
// At d = 0 both are 0, as are the tabulated terms, so a point at the force needs no test.
class AxleKernelTable {
 public:
  // `points` ascending; `flexStep` from flexSteps(model).
  AxleKernelTable(const BeamModel& model, const std::vector<double>& flexStep,
                  const std::vector<double>& points);

  // The segment of a force at a: the number of section boundaries at or left of it. The search
  // walks from segment `near`, which costs little when a is near it.
  int segment(double a, int near = 0) const {
    int s = std::clamp(near, 0, static_cast<int>(boundary_.size()));
    while (s > 0 && boundary_[s - 1] > a) {
      --s;
    }
    while (s < static_cast<int>(boundary_.size()) && boundary_[s] <= a) {
      ++s;
    }
    return s;
  }

  double weight(int segment) const { return weight_[segment]; }  // C_s

  // Rows of the tables of one segment, one entry per point.
  const double* g0(int segment) const { return row(segment, 0); }
  const double* g1(int segment) const { return row(segment, 1); }
  const double* r0(int segment) const { return row(segment, 2); }
  const double* r1(int segment) const { return row(segment, 3); }

  // g(x_i, a) and g'(x_i, a) for point i, as the tables give them, with segment(a) found once
  // for every point.
  double g(int i, double a, int segment) const;
  double gSlope(int i, double a, int segment) const;

 private:
  const double* row(int segment, int which) const {
    return table_.data() + (static_cast<std::size_t>(segment) * 4 + which) * numPoints_;
  }

  std::vector<double> boundary_;  // section ends at the boundaries, ascending
  std::vector<double> weight_;    // C_s, s = 0 .. boundaries
  std::vector<double> points_;
  std::size_t numPoints_ = 0;
  std::vector<double> table_;  // [segment][G0, G1, R0, R1][point]
};

}  // namespace tev
