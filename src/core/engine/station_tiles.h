#pragma once

// The station sums of several positions at once, tile by tile: a few stations (one vector) at a
// time, with the four sums of each of a few positions kept in registers while every term is added.
// Each translation unit that includes this builds it for the instruction set it is compiled for
// (station_tiles_*.cpp), so everything here has internal linkage: no copy built for one set may
// stand in for another's. It calls no library function for the same reason.

#include <cstddef>
#include <utility>

#if defined(__AVX2__) && defined(__FMA__)
#include <immintrin.h>
#endif

#include "core/engine/station_terms.h"

#define TEV_INLINE [[gnu::always_inline]] inline
#define TEV_INLINE_LAMBDA __attribute__((always_inline))

namespace tev {
namespace {

// Vectors of stations and lane masks of the same shape, as wide as the instruction set takes.
// What each takes at once: `width` stations, and the sums of `group` positions kept in registers
// (four sums each) while a tile of stations is walked. The division by 6 rounds as v / 6 does: by
// detail::sixth's product and fused multiply-adds where the set has them.
struct Lanes {
#if defined(__AVX512F__)
  static constexpr int width = 8;
  static constexpr int group = 4;
#elif defined(__AVX2__) && defined(__FMA__)
  static constexpr int width = 4;
  static constexpr int group = 2;
#else
  static constexpr int width = 2;
  static constexpr int group = 2;
#endif
  typedef double V __attribute__((vector_size(width * sizeof(double))));
  typedef long long M __attribute__((vector_size(width * sizeof(long long))));

#if defined(__AVX2__) && defined(__FMA__)
  TEV_INLINE static V fma(V a, V b, V c) {
#if defined(__AVX512F__)
    return _mm512_fmadd_pd(a, b, c);
#else
    return _mm256_fmadd_pd(a, b, c);
#endif
  }
#endif

  TEV_INLINE static V sixth(V v) {
#if defined(__AVX2__) && defined(__FMA__)
    constexpr double kSixth = 1.0 / 6;
    const V q = v * kSixth;
    const V e = fma(splat(-6.0), q, v);
    return ((e < 0.0) | (e > 0.0)) ? fma(e, splat(kSixth), q) : q;
#else
    return v / 6;
#endif
  }

  // Every lane set to s (an addition to zero would turn -0 into +0).
  TEV_INLINE static V splat(double s) {
#if defined(__AVX512F__)
    return V{s, s, s, s, s, s, s, s};
#elif defined(__AVX2__) && defined(__FMA__)
    return V{s, s, s, s};
#else
    return V{s, s};
#endif
  }
};

// A tile's rounded values.
typedef float Rounded __attribute__((vector_size(Lanes::width * sizeof(float))));

// Whole tiles are loaded and stored at any address by a copy of fixed size, which the compiler
// makes one unaligned vector load or store.

// The first n stations of a tile from p; lanes past n are 0.
template <bool tail>
TEV_INLINE Lanes::V load(const double* p, int n) {
  if constexpr (tail) {
    Lanes::V v = {};
    for (int k = 0; k < Lanes::width; ++k) {
      v[k] = k < n ? p[k] : 0.0;
    }
    return v;
  } else {
    Lanes::V v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
  }
}

// The values fixed + sum, rounded to single precision, into the first n stations of a tile at p.
template <bool tail>
TEV_INLINE void storeRounded(float* p, const double* fixed, Lanes::V sum, int n) {
  const Rounded rounded = __builtin_convertvector(load<tail>(fixed, n) + sum, Rounded);
  if constexpr (tail) {
    for (int k = 0; k < Lanes::width; ++k) {
      if (k < n) {
        p[k] = rounded[k];
      }
    }
  } else {
    __builtin_memcpy(p, &rounded, sizeof rounded);
  }
}

// A term reaches every station of a tile, or only those from its first station on; the others
// keep their sums untouched (adding a zero could change the sign of a zero sum). A scalar term is
// taken as a vector of it in every lane.
template <typename V>
struct Whole {
  template <typename T>
  TEV_INLINE V add(V sum, T term) const {
    return sum + term;
  }
  template <typename T>
  TEV_INLINE V sub(V sum, T term) const {
    return sum - term;
  }
};

template <typename V, typename M>
struct From {
  M on;
  template <typename T>
  TEV_INLINE V add(V sum, T term) const {
    return on ? sum + term : sum;
  }
  template <typename T>
  TEV_INLINE V sub(V sum, T term) const {
    return on ? sum - term : sum;
  }
};

// A position of a group as a constant, of a type of this file alone (a library's would be built
// here for this instruction set and might stand in for another file's copy).
template <int b>
struct Position {
  constexpr operator int() const { return b; }
};

// f(b) for b = 0 .. B-1, each b a constant, so that arrays indexed by it stay in registers.
template <int B, typename F>
TEV_INLINE void forEachPosition(F f) {
  [&]<int... b>(std::integer_sequence<int, b...>) TEV_INLINE_LAMBDA {
    (f(Position<b>{}), ...);
  }
  (std::make_integer_sequence<int, B>{});
}

// Calls act(gate) for a term whose first station is `first`, unless it reaches no station of the
// tile of n stations from i0.
template <typename Act>
TEV_INLINE void gated(int first, int i0, int n, Act act) {
  using V = Lanes::V;
  using M = Lanes::M;
  if (first <= i0) {
    act(Whole<V>{});
  } else if (first < i0 + n) {
    M lane = {};
    for (int k = 0; k < Lanes::width; ++k) {
      lane[k] = k;
    }
    act(From<V, M>{lane >= static_cast<long long>(first - i0)});
  }
}

// The four sums of B positions at the n stations of a tile from i0, kept in registers while every
// term is added in its written order: supports, hinges, then each position's axles, and then
// rounded with the fixed loads' share. The supports' kernels are loaded once for all B positions.
template <int B, bool all, bool tail>
TEV_INLINE void sumTile(const StationTerms* t, const StationSums* s, int i0, int n) {
  using V = Lanes::V;
  const StationTerms& shared = t[0];
  const V x = load<tail>(shared.x + i0, n);
  V shear[B], moment[B], deflection[B], rotation[B];
  forEachPosition<B>([&](auto b) TEV_INLINE_LAMBDA {
    shear[b] = V{};
    if constexpr (all) {
      moment[b] = V{};
      deflection[b] = t[b].a * x + t[b].b;
      rotation[b] = Lanes::splat(t[b].a);
    }
  });
  for (int j = 0; j < shared.numSupports; ++j) {
    gated(shared.supportFirst[j], i0, n, [&](auto gate) TEV_INLINE_LAMBDA {
      if constexpr (all) {
        const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(j) * shared.count + i0;
        const V arm = x - shared.supportAt[j];
        const V g = load<tail>(shared.supportG + row, n);
        const V gSlope = load<tail>(shared.supportGSlope + row, n);
        forEachPosition<B>([&](auto b) TEV_INLINE_LAMBDA {
          const double r = t[b].reaction[j];
          shear[b] = gate.add(shear[b], r);
          moment[b] = gate.add(moment[b], r * arm);
          deflection[b] = gate.add(deflection[b], r * g);
          rotation[b] = gate.add(rotation[b], r * gSlope);
        });
      } else {
        forEachPosition<B>(
            [&](auto b) TEV_INLINE_LAMBDA { shear[b] = gate.add(shear[b], t[b].reaction[j]); });
      }
    });
  }
  if constexpr (all) {
    for (int h = 0; h < shared.numHinges; ++h) {
      gated(shared.hingeFirst[h], i0, n, [&](auto gate) TEV_INLINE_LAMBDA {
        const V arm = x - shared.hingeAt[h];
        forEachPosition<B>([&](auto b) TEV_INLINE_LAMBDA {
          const double kink = t[b].kink[h];
          deflection[b] = gate.add(deflection[b], kink * arm);
          rotation[b] = gate.add(rotation[b], kink);
        });
      });
    }
  }
  forEachPosition<B>([&](auto b) TEV_INLINE_LAMBDA {
    for (int k = 0; k < t[b].numAxles; ++k) {
      const AxleTerm& a = t[b].axles[k];
      gated(a.first, i0, n, [&](auto gate) TEV_INLINE_LAMBDA {
        shear[b] = gate.sub(shear[b], a.w);
        if constexpr (all) {
          const V d = x - a.p;
          moment[b] = gate.sub(moment[b], a.w * d);
          const V cdd = a.c * d * d;
          const V g0 = load<tail>(a.g0 + i0, n);
          const V g1 = load<tail>(a.g1 + i0, n);
          const V r0 = load<tail>(a.r0 + i0, n);
          const V r1 = load<tail>(a.r1 + i0, n);
          deflection[b] = gate.sub(deflection[b], a.w * (Lanes::sixth(cdd * d) + g0 + a.p * g1));
          rotation[b] = gate.sub(rotation[b], a.w * (cdd / 2 + r0 + a.p * r1));
        }
      });
    }
  });
  forEachPosition<B>([&](auto b) TEV_INLINE_LAMBDA {
    storeRounded<tail>(s[b].shear + i0, shared.fixedShear + i0, shear[b], n);
    if constexpr (all) {
      storeRounded<tail>(s[b].moment + i0, shared.fixedMoment + i0, moment[b], n);
      storeRounded<tail>(s[b].deflection + i0, shared.fixedDeflection + i0,
                         deflection[b] * shared.deflectionScale, n);
      storeRounded<tail>(s[b].rotation + i0, shared.fixedRotation + i0,
                         rotation[b] * shared.rotationScale, n);
    }
  });
}

template <int B, bool all>
TEV_INLINE void sumGroup(const StationTerms* t, const StationSums* s) {
  constexpr int width = Lanes::width;
  const int count = t[0].count;
  int i0 = 0;
  for (; i0 + width <= count; i0 += width) {
    sumTile<B, all, false>(t, s, i0, width);
  }
  if (i0 < count) {
    sumTile<B, all, true>(t, s, i0, count - i0);
  }
}

// The positions in groups as wide as the instruction set keeps in registers; the last group may
// be narrower.
template <bool all, int B = Lanes::group>
TEV_INLINE void sumGroups(const StationTerms* t, const StationSums* s, int positions) {
  for (; positions >= B; positions -= B, t += B, s += B) {
    sumGroup<B, all>(t, s);
  }
  if constexpr (B > 1) {
    if (positions > 0) {
      sumGroups<all, B - 1>(t, s, positions);
    }
  }
}

// The station sums of `positions` positions, as sumStationTerms describes them.
inline void sumStationTiles(const StationTerms* t, const StationSums* s, int positions) {
  if (t[0].all) {
    sumGroups<true>(t, s, positions);
  } else {
    sumGroups<false>(t, s, positions);
  }
}

}  // namespace
}  // namespace tev
