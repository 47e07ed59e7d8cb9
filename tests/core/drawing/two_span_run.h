#pragma once

#include <gtest/gtest.h>

#include "core/engine/analysis_run.h"
#include "engine/beam_fixtures.h"

namespace tev::drawing::testing {

// Two spans of 10 with a downward point load of 10000 in the first, run at an increment of 1;
// `trucks` adds a two-axle truck.
inline RunResults twoSpanRun(BeamModel& m, bool trucks) {
  m = tev::testing::beamOn({0, 10, 20}, 20);
  tev::testing::addPointLoad(m, 5, 10000);
  if (trucks) {
    tev::testing::addTruck(m, {0, 4}, {20000, 40000});
  }
  RunResults results;
  EXPECT_EQ(runAnalysis(m, RunSettings{1.0f, 1.0f}, results), RunStatus::Completed);
  return results;
}

}  // namespace tev::drawing::testing
