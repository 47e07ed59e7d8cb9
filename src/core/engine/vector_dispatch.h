#pragma once

#include "core/engine/station_terms.h"
#include "core/engine/vector_targets.h"

// What a kernel calls is forced inline, to be built for the kernel's instruction set.
#define TEV_INLINE [[gnu::always_inline]] inline

namespace tev::detail {

// A kernel's run<isa> built for each instruction set with the target attribute; dispatch calls
// the one chosen. The kernels are types of their file's own, so that every copy built here has
// internal linkage; whatever a kernel calls must be inlined into it to be built for its set.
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

}  // namespace tev::detail
