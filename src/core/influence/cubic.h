#pragma once

#include <array>
#include <span>

namespace tev::influence {

// A polynomial of degree at most 3 in t = a - origin: c[0] + c[1] t + c[2] t^2 + c[3] t^3.
// Influence lines are such cubics between their breaks, and so is a truck's sum of them between
// the positions where an axle crosses a break.
struct Cubic {
  double origin = 0.0;
  std::array<double, 4> c{};

  double at(double a) const;
  // The same polynomial written about another origin.
  Cubic about(double newOrigin) const;
  Cubic& operator+=(const Cubic& other);  // other is written about this origin first
  Cubic operator*(double factor) const;
};

// The polynomial through the points (nodes[i], values[i]), of degree one less than their number
// (one to four distinct nodes), written about `origin`.
Cubic interpolate(std::span<const double> nodes, std::span<const double> values, double origin);

// The points of (0, length) where the cubic's slope is zero, ascending (none, one or two).
int stationaryPoints(const Cubic& cubic, double length, std::array<double, 2>& out);

}  // namespace tev::influence
