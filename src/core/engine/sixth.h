#pragma once

#include <cmath>

namespace tev::detail {

// v / 6 rounded exactly as the division rounds it, by a product and two fused multiply-adds, which
// cost a fraction of a division. Built for processors with fused multiply-adds (elsewhere std::fma
// is a slow library call); it holds for v = 0, infinite, NaN, or |v| >= 2^-1018. The station
// values it serves are never smaller: a kernel weight times a cube of a difference of two floats,
// at least about 1e-235 unless 0.
//
// Why it is exact, with r = RN(1/6) = (1 - 2^-54) / 6 and u the spacing of doubles at v / 6:
// - v is a whole multiple of 4u or 8u, so v / 6 lies on the grid of doubles or a third of u from
//   it: at least u / 6 from every midpoint, where rounding changes.
// - q = RN(v r) is within u of v / 6, so v - 6q is a small multiple of u / 2: e, the first fused
//   multiply-add, is exact (u / 2 is not below the smallest subnormal for |v| >= 2^-1018).
// - q + e r = v / 6 - e 2^-54 / 6 lies within about u 2^-54 of v / 6, far inside u / 6, and the
//   second fused multiply-add rounds it once: to RN(v / 6).
// When e is 0, q is the quotient itself (and keeps the sign of a zero v); e is NaN only for an
// infinite or NaN v, and q is then what the division gives. One comparison tells both apart.
inline double sixth(double v) {
  constexpr double kSixth = 1.0 / 6;
  const double q = v * kSixth;
  const double e = std::fma(-6.0, q, v);
  return std::islessgreater(e, 0.0) ? std::fma(e, kSixth, q) : q;
}

}  // namespace tev::detail
