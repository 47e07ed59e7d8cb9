#include "influence/line_export.h"

#include <gtest/gtest.h>

#include "engine/analysis_run.h"
#include "engine/beam_fixtures.h"
#include "influence/step_check_text.h"

namespace tev::influence {
namespace {

using tev::testing::addTruck;
using tev::testing::beamOn;

// Shear at 4 of a simple span of 10 in kN: the jump shows as two lines at 4.
TEST(LineExportTest, WritesTheLineAndTheTrucksExtremes) {
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  m.forceUnit = true;
  addTruck(m, {0.0f, 2.0f}, {30000.0f, 10000.0f});
  const auto basis = InfluenceBasis::of(m);
  ASSERT_TRUE(basis.has_value());
  const InfluenceLine line = basis->line({Quantity::Shear, 0, 4.0f});
  const std::string text = composeInfluenceLine(m, line, {0.0f, 5.0f, 10.0f}, 1);
  // Facing Left (rear axle at f + 2): the front axle just right of 4 gives 30 x 0.6 + 10 x 0.4 =
  // 22 kN; the rear axle on 4 and the front at 2 give -10 x 0.4 - 30 x 0.2 = -10. Facing Right
  // (rear at f - 2): the rear just right of 4 gives 30 x 0.4 + 10 x 0.6 = 18; the front on 4
  // and the rear at 2 give -30 x 0.4 - 10 x 0.2 = -14. An axle on 4 counts as left of it: the
  // largest values are reached just beyond, and named a ten-thousandth beyond.
  EXPECT_EQ(text,
            "position,value\r\n0,0\r\n4,-0.4\r\n4,0.6\r\n5,0.5\r\n10,0\r\n\r\n"
            "truck,direction,extreme,front axle position,value\r\n"
            "1,Left,largest,4.0001,22\r\n1,Left,smallest,2,-10\r\n"
            "1,Right,largest,6.0001,18\r\n1,Right,smallest,4,-14\r\n");
}

TEST(LineExportTest, ShownValuesFollowTheForceUnit) {
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  m.forceUnit = true;
  EXPECT_EQ(shownLineValue(m, Quantity::Moment, 2.4), 2.4);
  EXPECT_EQ(shownLineValue(m, Quantity::Deflection, 1e-6), 1e-3);
  EXPECT_EQ(shownValue(m, Quantity::Moment, 2400.0), 2.4);
  EXPECT_EQ(shownValue(m, Quantity::Rotation, 0.5), 0.5);
  m.forceUnit = false;
  EXPECT_EQ(shownLineValue(m, Quantity::Deflection, 1e-6), 1e-6);
  EXPECT_EQ(shownValue(m, Quantity::Moment, 2400.0), 2400.0);
}

TEST(LineExportTest, StepCheckSentences) {
  BeamModel m = beamOn({0.0f, 20.0f}, 20.0f);
  m.forceUnit = true;
  addTruck(m, {0.0f, 4.3f}, {10000.0f, 2000.0f});
  m.truckName[1] = "Two axles";
  RunSettings settings;
  settings.graphIncrement = settings.truckIncrement = 1.0f;
  RunResults results;
  ASSERT_EQ(runAnalysis(m, settings, results), RunStatus::Completed);
  const auto basis = InfluenceBasis::of(m);
  ASSERT_TRUE(basis.has_value());
  int station = 0;
  while (results.stationDist[station] != 8.0f) {
    ++station;
  }
  const std::array<StepCheck, 2> checks = checkRow(*basis, results, Quantity::Moment, station);
  // 54.16 reached with the front axle on 8; the run's best, fronts at 7.7 and 8.7, gives 52.6.
  EXPECT_EQ(stepCheckText(m, results, Quantity::Moment, station, Bound::Upper, checks[0]),
            "the Upper Bound at 8 m falls short by 1.56 kN*m (2.88 %) of the 54.16 kN*m that "
            "truck 1 (Two axles) reaches facing Left with its front axle at 8 m.");
  EXPECT_EQ(stepCheckSummary(m, results, Quantity::Moment, WorstRow{}),
            "Sweep-step check, Moment: no bound falls short of what the trucks reach between the "
            "steps.");
  EXPECT_EQ(stepCheckText(m, results, Quantity::Reaction, 1, Bound::Lower, StepCheck{}),
            "the Lower Bound at support 1 is all that the trucks reach.");
}

}  // namespace
}  // namespace tev::influence
