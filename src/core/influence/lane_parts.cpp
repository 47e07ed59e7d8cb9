#include "core/influence/lane_parts.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tev::influence {

namespace {

// The integral of the cubic from its origin to t.
double integralTo(const Cubic& cubic, double t) {
  return (((cubic.c[3] / 4 * t + cubic.c[2] / 3) * t + cubic.c[1] / 2) * t + cubic.c[0]) * t;
}

// The root of a cubic that is monotone on [lo, hi] and changes sign there, by bisection to the
// last representable distance.
double rootBetween(const Cubic& cubic, double lo, double hi) {
  const bool rising = cubic.at(lo) < cubic.at(hi);
  for (int k = 0; k < 200; ++k) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) {
      break;
    }
    ((cubic.at(mid) < 0.0) == rising ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

LaneParts laneParts(const InfluenceLine& line) {
  LaneParts parts;
  const std::vector<double>& breaks = line.breaks();
  const std::vector<Cubic>& pieces = line.pieces();
  for (std::size_t k = 0; k < pieces.size() && k + 1 < breaks.size(); ++k) {
    const double lo = breaks[k];
    const double hi = breaks[k + 1];
    const Cubic cubic = pieces[k].about(lo);
    // Between the piece's ends, its stationary points and the roots between those, the cubic
    // keeps its sign.
    std::array<double, 2> stationary{};
    const int count = stationaryPoints(cubic, hi - lo, stationary);
    std::vector<double> ends = {0.0};
    for (int s = 0; s < count; ++s) {
      ends.push_back(stationary[s]);
    }
    ends.push_back(hi - lo);
    std::vector<double> cuts = {0.0};
    for (std::size_t e = 1; e < ends.size(); ++e) {
      const double a = ends[e - 1] + lo;
      const double b = ends[e] + lo;
      if ((cubic.at(a) < 0.0 && cubic.at(b) > 0.0) || (cubic.at(a) > 0.0 && cubic.at(b) < 0.0)) {
        cuts.push_back(rootBetween(cubic, a, b) - lo);
      }
      cuts.push_back(ends[e]);
    }
    for (std::size_t c = 1; c < cuts.size(); ++c) {
      const double part = integralTo(cubic, cuts[c]) - integralTo(cubic, cuts[c - 1]);
      (part > 0.0 ? parts.positive : parts.negative) += part;
    }
  }
  return parts;
}

}  // namespace tev::influence
