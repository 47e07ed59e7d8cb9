/*
 * Checks the cubic helpers against a known cubic: interpolation through sampled nodes recovers its
 * coefficients about a chosen origin, moving the origin or adding cubics keeps their values, and
 * stationary points are found inside an interval measured from the origin.
 */
#include "core/influence/cubic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tev::influence {
namespace {

// With u = a - 7 this is 2 - 3u + 0.5u^3, so its coefficients about 7 are {2, -3, 0, 0.5}.
double reference(double a) {
  return 2.0 - 3.0 * (a - 7.0) + 0.5 * (a - 7.0) * (a - 7.0) * (a - 7.0);
}

TEST(CubicTest, InterpolatesAndMovesItsOrigin) {
  const std::vector<double> nodes = {7.1, 7.4, 8.2, 9.0};
  std::vector<double> values;
  for (double a : nodes) {
    values.push_back(reference(a));
  }
  const Cubic p = interpolate(nodes, values, 7.0);
  EXPECT_NEAR(p.c[0], 2.0, 1e-12);
  EXPECT_NEAR(p.c[1], -3.0, 1e-12);
  EXPECT_NEAR(p.c[2], 0.0, 1e-12);
  EXPECT_NEAR(p.c[3], 0.5, 1e-12);
  const Cubic moved = p.about(12.5);
  for (double a : {6.0, 7.0, 10.0, 12.5, 15.0}) {
    EXPECT_NEAR(moved.at(a), reference(a), 1e-10) << a;
  }
  Cubic twice = p;
  // The two origins differ (7 and 12.5), yet the sum is still twice the reference.
  twice += moved;
  EXPECT_NEAR(twice.at(11.0), 2 * reference(11.0), 1e-10);
  // Fewer nodes give a lower degree: two make a line.
  const std::vector<double> two = {1.0, 3.0}, ends = {4.0, 8.0};
  const Cubic line = interpolate(two, ends, 0.0);
  EXPECT_DOUBLE_EQ(line.at(2.0), 6.0);
  EXPECT_EQ(line.c[2], 0.0);
}

TEST(CubicTest, StationaryPointsInsideTheInterval) {
  // Slope of reference: -3 + 1.5 (a - 7)^2 = 0 at a = 7 -+ sqrt(2).
  const Cubic p = Cubic{7.0, {2.0, -3.0, 0.0, 0.5}}.about(4.0);
  std::array<double, 2> at{};
  // Points are measured from the origin 4 and the interval runs 6 from it, to 10, so both 5.586
  // and 8.414 fall inside; with 2 it ends at 6 and only 5.586 remains.
  ASSERT_EQ(stationaryPoints(p, 6.0, at), 2);
  EXPECT_NEAR(at[0] + 4.0, 7.0 - std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(at[1] + 4.0, 7.0 + std::sqrt(2.0), 1e-12);
  EXPECT_EQ(stationaryPoints(p, 2.0, at), 1);
  // Slope 2 never vanishes; slope -2 + 2a vanishes once, at 1.
  EXPECT_EQ(stationaryPoints(Cubic{0.0, {1.0, 2.0, 0.0, 0.0}}, 5.0, at), 0);
  EXPECT_EQ(stationaryPoints(Cubic{0.0, {1.0, -2.0, 1.0, 0.0}}, 5.0, at), 1);
  EXPECT_DOUBLE_EQ(at[0], 1.0);
}

}  // namespace
}  // namespace tev::influence
