#pragma once

#include <gtest/gtest.h>

#include "core/engine/run_results.h"

namespace tev::influence {

// The index of the station at x of a run; a test failure when there is none.
inline int stationAt(const RunResults& r, float x) {
  for (int i = 1; i <= r.numStations; ++i) {
    if (r.stationDist[i] == x) {
      return i;
    }
  }
  ADD_FAILURE() << "no station at " << x;
  return 1;
}

}  // namespace tev::influence
