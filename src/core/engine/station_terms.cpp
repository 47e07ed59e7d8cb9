#include "core/engine/station_terms.h"

#include <algorithm>

#include "core/engine/sixth.h"
#include "core/engine/station_tile_sets.h"
#include "core/engine/vector_dispatch.h"
#include "core/engine/vector_targets.h"

// The axles' kernels are built for each instruction set with the target attribute, and the
// station sums for each in a file of its own; which runs is chosen when the program runs. The
// compiler takes several points at a time in each loop, as the arrays cannot overlap.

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
//
// Where the point is not right of the force the kernel is 0; the lanes there compute a value
// that is not taken.
struct AxleKernels {
  template <VectorIsa isa>
  TEV_INLINE static void run(int count, const AxleTerm* axles, int numAxles,
                             const double* __restrict points, double* __restrict sums) {
    for (int n = 0; n < numAxles; ++n) {
      addAxle<isa>(count, axles[n].w, axles[n].p, axles[n].c, points, axles[n].g0, axles[n].g1,
                   sums);
    }
  }

 private:
  template <VectorIsa isa>
  TEV_INLINE static void addAxle(int count, double w, double p, double c,
                                 const double* __restrict points, const double* __restrict g0,
                                 const double* __restrict g1, double* __restrict sums) {
    for (int i = 0; i < count; ++i) {
      const double d = points[i] - p;
      const double g = sixthOf<isa>(c * d * d * d) + g0[i] + p * g1[i];
      sums[i] += w * (d > 0 ? g : 0.0);
    }
  }
};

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

void sumStationTerms(std::span<const StationTerms> terms, std::span<const StationSums> sums,
                     VectorIsa isa) {
  const int positions = static_cast<int>(terms.size());
  switch (isa) {
#ifdef TEV_VECTOR_ISAS
    case VectorIsa::Avx512:
      return sumStationTilesAvx512(terms.data(), sums.data(), positions);
    case VectorIsa::Avx2:
      return sumStationTilesAvx2(terms.data(), sums.data(), positions);
#endif
    default:
      return sumStationTilesBase(terms.data(), sums.data(), positions);
  }
}

void addAxleKernels(int count, std::span<const AxleTerm> axles, const double* points, double* sums,
                    VectorIsa isa) {
  detail::dispatch<AxleKernels>(isa, count, axles.data(), static_cast<int>(axles.size()), points,
                                sums);
}

}  // namespace tev
