#include "core/engine/sixth.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace tev {
namespace {

std::uint64_t bits(double v) {
  return std::bit_cast<std::uint64_t>(v);
}

// Doubles at the edges of the binades, where the quotient changes binade (a significand of 1.5)
// and at the ends of the range the engine relies on.
std::vector<double> edgeValues() {
  std::vector<double> values;
  for (int exponent : {-1018, -1017, -700, -1, 0, 1, 2, 52, 700, 1023}) {
    for (double start : {1.0, 1.5, 2.0}) {
      const double v = std::ldexp(start, exponent);
      double up = v;
      double down = v;
      for (int k = 0; k < 20000; ++k) {
        values.push_back(up);
        values.push_back(-down);
        up = std::nextafter(up, std::numeric_limits<double>::infinity());
        down = std::nextafter(down, 0.0);
      }
    }
  }
  return values;
}

// Random bit patterns over every exponent the division form holds for.
std::vector<double> randomValues(int count) {
  std::mt19937_64 rng(6);
  std::uniform_int_distribution<std::uint64_t> significand(0, (std::uint64_t{1} << 52) - 1);
  std::uniform_int_distribution<std::uint64_t> exponent(1023 - 1018, 2046);
  std::vector<double> values;
  for (int k = 0; k < count; ++k) {
    const std::uint64_t sign = (rng() & 1) << 63;
    values.push_back(std::bit_cast<double>(sign | exponent(rng) << 52 | significand(rng)));
  }
  return values;
}

TEST(Sixth, RoundsAsTheDivisionOnTheEdgesOfEveryBinade) {
  for (double v : edgeValues()) {
    ASSERT_EQ(bits(detail::sixth(v)), bits(v / 6)) << v;
  }
}

TEST(Sixth, RoundsAsTheDivisionOnRandomValues) {
  long productsOff = 0;
  for (double v : randomValues(3000000)) {
    ASSERT_EQ(bits(detail::sixth(v)), bits(v / 6)) << v;
    productsOff += v * (1.0 / 6) != v / 6;
  }
  // The product alone rounds differently for about a sixth of all values: the test would see it.
  EXPECT_GT(productsOff, 100000);
}

TEST(Sixth, KeepsZerosInfinitiesAndNotANumber) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {0.0, -0.0, inf, -inf, std::numeric_limits<double>::quiet_NaN(),
                   -std::numeric_limits<double>::quiet_NaN(), 6.0, -6.0, 3.0, 1e300 * 6,
                   std::numeric_limits<double>::max(), std::ldexp(1.0, -1018)}) {
    EXPECT_EQ(bits(detail::sixth(v)), bits(v / 6)) << v;
  }
}

}  // namespace
}  // namespace tev
