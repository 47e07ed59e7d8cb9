#pragma once

namespace tev::detail {

// Whole powers written out as products, as the beam formulas use them.
inline double square(double v) {
  return v * v;
}
inline double cube(double v) {
  return v * v * v;
}
inline double fourth(double v) {
  return v * v * v * v;
}

}  // namespace tev::detail
