#pragma once

#include <cmath>

namespace tev::drawing::detail {

// A drawing coordinate: the value rounded to the nearest integer, a half to the even neighbour.
// Values far outside any surface (a stray 1E+30 in the model) are held at a billion units, and a
// value that is not a number gives 0, so that no model can make a drawing fail.
inline int nearest(double value) {
  constexpr double kLimit = 1e9;
  if (std::isnan(value)) {
    return 0;
  }
  if (value > kLimit) {
    return static_cast<int>(kLimit);
  }
  if (value < -kLimit) {
    return -static_cast<int>(kLimit);
  }
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace tev::drawing::detail
