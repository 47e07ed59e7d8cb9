#include "core/engine/axle_kernel_table.h"

#include <algorithm>

namespace tev {

AxleKernelTable::AxleKernelTable(const BeamModel& model, const std::vector<double>& flexStep,
                                 const std::vector<double>& points)
    : points_(points), numPoints_(points.size()) {
  const int boundaries = model.numSections - 1;
  boundary_.resize(static_cast<std::size_t>(std::max(boundaries, 0)));
  weight_.assign(boundary_.size() + 1, 1.0);
  for (int k = 1; k <= boundaries; ++k) {
    boundary_[k - 1] = model.sectionEnd[k];
    weight_[k] = weight_[k - 1] + flexStep[k];
  }
  table_.assign((boundary_.size() + 1) * 4 * numPoints_, 0.0);
  for (std::size_t i = 0; i < numPoints_; ++i) {
    const double x = points_[i];
    // Boundaries strictly left of x; for a force in segment s those numbered s+1 .. inside lie
    // between it and x.
    const auto inside = static_cast<std::size_t>(
        std::lower_bound(boundary_.begin(), boundary_.end(), x) - boundary_.begin());
    double f0 = 0.0, f1 = 0.0, f2 = 0.0, f3 = 0.0;  // sums of step x e^p over those boundaries
    for (std::size_t s = inside; s-- > 0;) {
      const double step = flexStep[s + 1];
      const double e = boundary_[s];
      f0 += step;
      f1 += step * e;
      f2 += step * e * e;
      f3 += step * e * e * e;
      double* base = table_.data() + s * 4 * numPoints_ + i;
      base[0] = x * x * x / 6 * f0 - x / 2 * f2 + f3 / 3;
      base[numPoints_] = -(x * x / 2 * f0 - x * f1 + f2 / 2);
      base[2 * numPoints_] = x * x / 2 * f0 - f2 / 2;
      base[3 * numPoints_] = -(x * f0 - f1);
    }
  }
}

double AxleKernelTable::g(int i, double a, int s) const {
  const double d = points_[i] - a;
  if (d <= 0) {
    return 0.0;
  }
  return weight_[s] * d * d * d / 6 + g0(s)[i] + a * g1(s)[i];
}

double AxleKernelTable::gSlope(int i, double a, int s) const {
  const double d = points_[i] - a;
  if (d <= 0) {
    return 0.0;
  }
  return weight_[s] * d * d / 2 + r0(s)[i] + a * r1(s)[i];
}

}  // namespace tev
