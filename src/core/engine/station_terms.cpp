#include "core/engine/station_terms.h"

#include <algorithm>

#include "core/engine/sixth.h"

// The wider versions are built for their instruction sets with the target attribute and chosen
// when the program runs; the compiler takes several stations at a time in each loop, as the arrays
// cannot overlap. GCC prefers halves of the 512-bit registers unless told otherwise.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TEV_VECTOR_ISAS 1
#define TEV_TARGET_AVX2 [[gnu::target("avx2,fma")]]
#if defined(__clang__)
#define TEV_TARGET_AVX512 [[gnu::target("avx512f,avx512vl,avx2,fma")]]
#else
#define TEV_TARGET_AVX512 [[gnu::target("avx512f,avx512vl,avx2,fma,prefer-vector-width=512")]]
#endif
#endif

namespace tev {

namespace {

template <VectorIsa isa>
double sixthOf(double v) {
  if constexpr (isa == VectorIsa::Base) {
    return v / 6;
  } else {
    return detail::sixth(v);
  }
}

// The loops take their arrays as parameters that cannot overlap, which the compiler needs to take
// several stations at a time; inlined, they keep that knowledge.
#define TEV_INLINE [[gnu::always_inline]] inline

TEV_INLINE void startSums(int count, bool all, double a, double b, const double* __restrict x,
                          double* __restrict shear, double* __restrict moment,
                          double* __restrict deflection, double* __restrict rotation) {
  std::fill(shear, shear + count, 0.0);
  if (!all) {
    return;
  }
  std::fill(moment, moment + count, 0.0);
  for (int i = 0; i < count; ++i) {
    deflection[i] = a * x[i] + b;
    rotation[i] = a;
  }
}

TEV_INLINE void addShear(int first, int count, double v, double* __restrict shear) {
  for (int i = first; i < count; ++i) {
    shear[i] += v;
  }
}

TEV_INLINE void addSupport(int first, int count, double r, double s, const double* __restrict x,
                           const double* __restrict g, const double* __restrict gSlope,
                           double* __restrict shear, double* __restrict moment,
                           double* __restrict deflection, double* __restrict rotation) {
  for (int i = first; i < count; ++i) {
    shear[i] += r;
    moment[i] += r * (x[i] - s);
    deflection[i] += r * g[i];
    rotation[i] += r * gSlope[i];
  }
}

TEV_INLINE void addHinge(int first, int count, double kink, double y, const double* __restrict x,
                         double* __restrict deflection, double* __restrict rotation) {
  for (int i = first; i < count; ++i) {
    deflection[i] += kink * (x[i] - y);
    rotation[i] += kink;
  }
}

template <VectorIsa isa>
TEV_INLINE void addAxle(int first, int count, double w, double p, double c,
                        const double* __restrict g0, const double* __restrict g1,
                        const double* __restrict r0, const double* __restrict r1,
                        const double* __restrict x, double* __restrict shear,
                        double* __restrict moment, double* __restrict deflection,
                        double* __restrict rotation) {
  for (int i = first; i < count; ++i) {
    const double d = x[i] - p;
    shear[i] -= w;
    moment[i] -= w * d;
    deflection[i] -= w * (sixthOf<isa>(c * d * d * d) + g0[i] + p * g1[i]);
    rotation[i] -= w * (c * d * d / 2 + r0[i] + p * r1[i]);
  }
}

// Shear alone where only the shear is wanted; otherwise each term in one pass over its stations.
struct SumTerms {
  template <VectorIsa isa>
  TEV_INLINE static void run(const StationTerms& t, const StationSums& sums);
};

template <VectorIsa isa>
TEV_INLINE void SumTerms::run(const StationTerms& t, const StationSums& sums) {
  const int count = t.count;
  startSums(count, t.all, t.a, t.b, t.x, sums.shear, sums.moment, sums.deflection, sums.rotation);
  if (!t.all) {
    for (int j = 0; j < t.numSupports; ++j) {
      addShear(t.supportFirst[j], count, t.reaction[j], sums.shear);
    }
    for (int n = 0; n < t.numAxles; ++n) {
      addShear(t.axles[n].first, count, -t.axles[n].w, sums.shear);
    }
    return;
  }
  for (int j = 0; j < t.numSupports; ++j) {
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(j) * count;
    addSupport(t.supportFirst[j], count, t.reaction[j], t.supportAt[j], t.x, t.supportG + row,
               t.supportGSlope + row, sums.shear, sums.moment, sums.deflection, sums.rotation);
  }
  for (int h = 0; h < t.numHinges; ++h) {
    addHinge(t.hingeFirst[h], count, t.kink[h], t.hingeAt[h], t.x, sums.deflection, sums.rotation);
  }
  for (int n = 0; n < t.numAxles; ++n) {
    const AxleTerm& a = t.axles[n];
    addAxle<isa>(a.first, count, a.w, a.p, a.c, a.g0, a.g1, a.r0, a.r1, t.x, sums.shear,
                 sums.moment, sums.deflection, sums.rotation);
  }
}

// Where the point is not right of the force the kernel is 0; the lanes there compute a value
// that is not taken.
struct AxleKernels {
  template <VectorIsa isa>
  TEV_INLINE static void run(int count, double w, double p, double c,
                             const double* __restrict points, const double* __restrict g0,
                             const double* __restrict g1, double* __restrict sums) {
    for (int i = 0; i < count; ++i) {
      const double d = points[i] - p;
      const double g = sixthOf<isa>(c * d * d * d) + g0[i] + p * g1[i];
      sums[i] += w * (d > 0 ? g : 0.0);
    }
  }
};

// A kernel's run<isa> built for each instruction set; the one chosen is called.
template <typename Kernel, typename... Args>
void onBase(Args... args) {
  Kernel::template run<VectorIsa::Base>(args...);
}

#ifdef TEV_VECTOR_ISAS
template <typename Kernel, typename... Args>
TEV_TARGET_AVX2 void onAvx2(Args... args) {
  Kernel::template run<VectorIsa::Avx2>(args...);
}

template <typename Kernel, typename... Args>
TEV_TARGET_AVX512 void onAvx512(Args... args) {
  Kernel::template run<VectorIsa::Avx512>(args...);
}
#endif

template <typename Kernel, typename... Args>
void dispatch(VectorIsa isa, Args... args) {
#ifdef TEV_VECTOR_ISAS
  switch (isa) {
    case VectorIsa::Avx512:
      return onAvx512<Kernel>(args...);
    case VectorIsa::Avx2:
      return onAvx2<Kernel>(args...);
    case VectorIsa::Base:
      break;
  }
#endif
  onBase<Kernel>(args...);
}

}  // namespace

VectorIsa bestVectorIsa() {
#ifdef TEV_VECTOR_ISAS
  static const VectorIsa best = [] {
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma")) {
      return VectorIsa::Base;
    }
    if (!__builtin_cpu_supports("avx512f") || !__builtin_cpu_supports("avx512vl")) {
      return VectorIsa::Avx2;
    }
    return VectorIsa::Avx512;
  }();
  return best;
#else
  return VectorIsa::Base;
#endif
}

void sumStationTerms(const StationTerms& terms, const StationSums& sums, VectorIsa isa) {
  dispatch<SumTerms, const StationTerms&, const StationSums&>(isa, terms, sums);
}

void addAxleKernels(int count, double w, double p, double c, const double* points, const double* g0,
                    const double* g1, double* sums, VectorIsa isa) {
  dispatch<AxleKernels>(isa, count, w, p, c, points, g0, g1, sums);
}

}  // namespace tev
