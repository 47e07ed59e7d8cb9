#pragma once

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"

namespace tev {

// The loads of one load case, each widened to double and visited in list order. Loads act
// downward when positive.

// f(P, a) for each point load.
template <typename F>
void forEachPointLoad(const BeamModel& model, F f) {
  for (int i = 1; i <= model.numPointLoads; ++i) {
    f(static_cast<double>(model.pointLoadMag[i]), static_cast<double>(model.pointLoadDist[i]));
  }
}

// f(W, p) for each axle on the beam.
template <typename F>
void forEachAxle(const AxlesOnBeam& axles, F f) {
  for (int n = 1; n <= axles.count; ++n) {
    f(static_cast<double>(axles.load[n]), static_cast<double>(axles.pos[n]));
  }
}

// f(w, a, b) for each distributed load w from a to b.
template <typename F>
void forEachDistLoad(const BeamModel& model, F f) {
  for (int i = 1; i <= model.numDistLoads; ++i) {
    f(static_cast<double>(model.distLoadMag[i]), static_cast<double>(model.distLoadLeft[i]),
      static_cast<double>(model.distLoadRight[i]));
  }
}

// f(w, a, b) for each section's own weight over the section, only when weights are included.
template <typename F>
void forEachSectionWeight(const BeamModel& model, F f) {
  if (!model.includeWeight) {
    return;
  }
  for (int k = 1; k <= model.numSections; ++k) {
    const double start = k == 1 ? 0.0 : static_cast<double>(model.sectionEnd[k - 1]);
    f(static_cast<double>(model.sectionWeight[k]), start, static_cast<double>(model.sectionEnd[k]));
  }
}

}  // namespace tev
