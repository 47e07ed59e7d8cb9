/*
 * Checks the flexibility steps and the four closed-form kernels against values worked out by hand
 * or by direct integration. The integrate helper splits [a, x] at each section end and applies
 * Simpson's rule piece by piece, weighting each piece by I1 over that section's inertia. Every
 * integrand used is at most cubic, so each piece is exact up to rounding and the kernels can be
 * held to a relative tolerance of 1e-9.
 */
#include "core/engine/kernels.h"

#include <gtest/gtest.h>

#include <functional>

#include "beam_fixtures.h"

namespace tev {
namespace {

using testing::addSection;
using testing::beamOn;

TEST(FlexStepTest, StepIsTheChangeOfRelativeFlexibility) {
  BeamModel m = beamOn({0.0f, 10.0f}, 4.0f);
  addSection(m, 7.0f, 8e8f);   // twice the inertia of section 1
  addSection(m, 10.0f, 1e8f);  // a quarter of it
  const std::vector<double> step = flexSteps(m);
  ASSERT_EQ(step.size(), 3u);
  // The expected steps are the differences of consecutive values of I1 / Ik: 0.5 - 1 = -0.5, then
  // 4 - 0.5 = 3.5.
  EXPECT_DOUBLE_EQ(step[1], -0.5);
  EXPECT_DOUBLE_EQ(step[2], 4.0 - 0.5);
}

// Simpson's rule on [lo, hi], exact for the cubic integrands below.
double simpson(const std::function<double(double)>& f, double lo, double hi) {
  return (hi - lo) / 6 * (f(lo) + 4 * f((lo + hi) / 2) + f(hi));
}

// The integral from a to x of f(s) I1 / I(s), split where the inertia changes.
double integrate(const BeamModel& m, double a, double x, const std::function<double(double)>& f) {
  double sum = 0.0;
  double lo = a;
  // A section ending at or before lo is skipped because hi then does not exceed lo; the loop stops
  // once lo reaches x, so a >= x gives 0.
  for (int k = 1; k <= m.numSections && lo < x; ++k) {
    const double hi = std::min<double>(x, m.sectionEnd[k]);
    if (hi > lo) {
      const double relative = static_cast<double>(m.sectionInertia[1]) / m.sectionInertia[k];
      sum += relative * simpson(f, lo, hi);
      lo = hi;
    }
  }
  return sum;
}

TEST(KernelTest, ClosedFormsMatchTheirIntegrals) {
  BeamModel m = beamOn({0.0f, 10.0f}, 3.0f);
  addSection(m, 7.0f, 2e8f);
  addSection(m, 10.0f, 8e8f);
  const std::vector<double> step = flexSteps(m);
  struct Case {
    double x, a;
  };
  // Spans crossing no, one and two boundaries, and loads starting inside later sections.
  const Case cases[] = {{10, 0}, {8.5, 2}, {6, 4}, {9, 7.5}, {2.5, 1}, {7, 3}, {3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x = " << c.x << ", a = " << c.a);
    const double x = c.x, a = c.a;
    // Every case has x > a, so all four integrands are positive on (a, x) and the relative
    // tolerances below are never zero.
    const double g = integrate(m, a, x, [&](double s) { return (x - s) * (s - a); });
    const double q = integrate(m, a, x, [&](double s) { return (x - s) * (s - a) * (s - a) / 2; });
    const double gSlope = integrate(m, a, x, [&](double s) { return s - a; });
    const double qSlope = integrate(m, a, x, [&](double s) { return (s - a) * (s - a) / 2; });
    EXPECT_NEAR(kernelG(m, step, x, a), g, 1e-9 * g);
    EXPECT_NEAR(kernelQ(m, step, x, a), q, 1e-9 * q);
    EXPECT_NEAR(kernelGSlope(m, step, x, a), gSlope, 1e-9 * gSlope);
    EXPECT_NEAR(kernelQSlope(m, step, x, a), qSlope, 1e-9 * qSlope);
  }
}

TEST(KernelTest, ForceAtOrRightOfThePointHasNoEffect) {
  BeamModel m = beamOn({0.0f, 10.0f}, 3.0f);
  addSection(m, 10.0f, 2e8f);
  const std::vector<double> step = flexSteps(m);
  for (const double a : {5.0, 6.0}) {
    // Exact equality: with the force at or right of the point, each kernel must return a true
    // zero, not a rounding residue.
    EXPECT_EQ(kernelG(m, step, 5.0, a), 0.0);
    EXPECT_EQ(kernelQ(m, step, 5.0, a), 0.0);
    EXPECT_EQ(kernelGSlope(m, step, 5.0, a), 0.0);
    EXPECT_EQ(kernelQSlope(m, step, 5.0, a), 0.0);
  }
}

}  // namespace
}  // namespace tev
