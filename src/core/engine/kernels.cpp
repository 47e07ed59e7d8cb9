/*
 * Computes the flexibility kernels of a beam whose inertia changes in steps at section boundaries,
 * as closed-form polynomials. Each kernel starts from its value for a beam of constant inertia I1,
 * such as (x - a)^3 / 6 for g. addSteps then adds one correction term per boundary lying left of
 * x, weighted by flexStep[k] from flexSteps().
 */
#include "core/engine/kernels.h"

#include <algorithm>

#include "core/engine/powers.h"

namespace tev {

namespace {

using detail::cube;
using detail::fourth;
using detail::square;

// The integral from c to x of (x - s)(s - a) ds.
double termT(double x, double a, double c) {
  return cube(x) / 6 - square(c) * x / 2 - square(x) * a / 2 + c * a * x + cube(c) / 3 -
         square(c) * a / 2;
}

// Six times the integral from c to x of (x - s)(s - a)^2 / 2 ds.
double termU(double x, double a, double c) {
  return fourth(x) / 4 - cube(c) * x - cube(x) * a + 3 * a * square(c) * x +
         3 * square(a) * square(x) / 2 - 3 * square(a) * c * x + 3 * fourth(c) / 4 -
         2 * a * cube(c) + 3 * square(a) * square(c) / 2;
}

// Adds term(flexStep[k], c_k) for every boundary k with x > c_k, c_k = max(sectionEnd[k], a).
template <typename Term>
double addSteps(const BeamModel& model, const std::vector<double>& flexStep, double x, double a,
                double sum, Term term) {
  for (int k = 1; k < model.numSections; ++k) {
    // A boundary left of a changes the flexibility over the whole stretch from a to x, so its
    // integral starts at a; a boundary at or right of x adds nothing.
    const double c = std::max(static_cast<double>(model.sectionEnd[k]), a);
    if (x > c) {
      sum += term(flexStep[k], c);
    }
  }
  return sum;
}

}  // namespace

std::vector<double> flexSteps(const BeamModel& model) {
  // At least one slot even for zero sections; slot 0 always stays 0.
  std::vector<double> step(std::max<int>(model.numSections, 1), 0.0);
  const double i1 = model.sectionInertia[1];
  for (int k = 1; k < model.numSections; ++k) {
    // With I1 = 2 and I2 = 4, step[1] = (1/4 - 1/2) x 2 = -0.5, so the relative flexibility right
    // of boundary 1 is 1 - 0.5 = 0.5 = I1 / I2.
    step[k] = (1 / static_cast<double>(model.sectionInertia[k + 1]) -
               1 / static_cast<double>(model.sectionInertia[k])) *
              i1;
  }
  return step;
}

double kernelG(const BeamModel& model, const std::vector<double>& flexStep, double x, double a) {
  if (x <= a) {
    return 0.0;
  }
  return addSteps(model, flexStep, x, a, cube(x - a) / 6,
                  [&](double step, double c) { return step * termT(x, a, c); });
}

double kernelQ(const BeamModel& model, const std::vector<double>& flexStep, double x, double a) {
  if (x <= a) {
    return 0.0;
  }
  return addSteps(model, flexStep, x, a, fourth(x - a) / 24,
                  [&](double step, double c) { return step * termU(x, a, c) / 6; });
}

double kernelGSlope(const BeamModel& model, const std::vector<double>& flexStep, double x,
                    double a) {
  if (x <= a) {
    return 0.0;
  }
  return addSteps(model, flexStep, x, a, square(x - a) / 2, [&](double step, double c) {
    return step * ((square(x) - square(c)) / 2 - a * (x - c));
  });
}

double kernelQSlope(const BeamModel& model, const std::vector<double>& flexStep, double x,
                    double a) {
  if (x <= a) {
    return 0.0;
  }
  return addSteps(model, flexStep, x, a, cube(x - a) / 6,
                  [&](double step, double c) { return step * (cube(x - a) - cube(c - a)) / 6; });
}

}  // namespace tev
