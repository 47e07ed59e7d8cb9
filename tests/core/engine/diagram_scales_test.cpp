#include "core/engine/diagram_scales.h"

#include <gtest/gtest.h>

#include "beam_fixtures.h"
#include "core/engine/stations.h"

namespace tev {
namespace {

using testing::addTruck;
using testing::beamOn;

TEST(DiagramScalesTest, HeaviestTruckAtMidSpanAndAtTheSupport) {
  BeamModel m = beamOn({0.0f, 10.0f}, 13.0f);
  addTruck(m, {0.0f}, {1000.0f});
  // Load centre 1 behind the front axle, so the front end is the heavier one.
  addTruck(m, {0.0f, 4.0f}, {6000.0f, 2000.0f});
  addTruck(m, {0.0f, 2.0f}, {4000.0f, 4000.0f});  // as heavy: the first one counts
  FactoredSystem system;
  ASSERT_TRUE(factorSystem(m, system));
  RunResults r;
  buildStations(m, 1.0f, r);
  estimateDiagramScales(m, system, r);
  EXPECT_EQ(r.currentTruck, 2);
  // Load centre at mid-span: axles at 4 and 8, R1 = 4000, largest moment 16000 at 4.
  EXPECT_FLOAT_EQ(r.diagramMaxMoment, 16000.0f);
  // Front axle on support 2 facing Right: axles at 10 and 6, R2 = 7200.
  EXPECT_FLOAT_EQ(r.diagramMaxShear, 7200.0f);
  EXPECT_GT(r.diagramMaxDeflection, 0.0f);
}

TEST(DiagramScalesTest, SingleAxleAtMidSpan) {
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  addTruck(m, {0.0f}, {5000.0f});
  FactoredSystem system;
  ASSERT_TRUE(factorSystem(m, system));
  RunResults r;
  buildStations(m, 1.0f, r);
  estimateDiagramScales(m, system, r);
  EXPECT_FLOAT_EQ(r.diagramMaxMoment, 5000.0f * 10.0f / 4);
  EXPECT_NEAR(r.diagramMaxDeflection, 5000.0 * 1000 / 48 / testing::kStiffness * 1000, 1e-5);
}

}  // namespace
}  // namespace tev
