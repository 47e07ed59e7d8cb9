#include "core/influence/line_export.h"

#include <gtest/gtest.h>

#include "core/engine/analysis_run.h"
#include "core/influence/row_influence.h"
#include "core/influence/step_check_text.h"
#include "engine/beam_fixtures.h"

namespace tev::influence {
namespace {

using tev::testing::addTruck;
using tev::testing::beamOn;

// A run with stations and truck steps every 1.
RunResults runInSteps(const BeamModel& m) {
  RunSettings settings;
  settings.graphIncrement = settings.truckIncrement = 1.0f;
  RunResults results;
  EXPECT_EQ(runAnalysis(m, settings, results), RunStatus::Completed);
  return results;
}

int stationAt(const RunResults& results, float x) {
  int station = 1;
  while (station < results.numStations && results.stationDist[station] != x) {
    ++station;
  }
  return station;
}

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
  const RunResults results = runInSteps(m);
  const auto basis = InfluenceBasis::of(m);
  ASSERT_TRUE(basis.has_value());
  const int station = stationAt(results, 8.0f);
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
  // A shortfall too small for two decimals of a per cent still shows how small it is.
  StepCheck tiny = checks[0];
  tiny.shortfall = 0.5;
  tiny.percent = 0.00092;
  EXPECT_NE(
      stepCheckText(m, results, Quantity::Moment, station, Bound::Upper, tiny).find("(0.00092 %)"),
      std::string::npos);
}

// The Influence Line view's sentences on a span of 10 with 10 kN at 5 and a truck of 30 and
// 10 kN, 2 apart, moved in steps of 1: the moment line at 4 peaks at 2.4 on the station, the fixed
// load gives 10 x 0.4 x 5 = 20 kN*m, the truck with its front axle there 30 x 2.4 + 10 x 1.6 = 88.
TEST(LineExportTest, ViewSentences) {
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  m.forceUnit = true;
  tev::testing::addPointLoad(m, 5.0f, 10000.0f);
  addTruck(m, {0.0f, 2.0f}, {30000.0f, 10000.0f});
  const RunResults results = runInSteps(m);
  const auto basis = InfluenceBasis::of(m);
  ASSERT_TRUE(basis.has_value());
  const int station = stationAt(results, 4.0f);
  const RowInfluence upper = rowInfluence(*basis, results, Quantity::Moment, Bound::Upper, station);
  EXPECT_EQ(rowValueText(m, results, Bound::Upper, upper),
            "Upper Bound Moment at 4 m = 108 kN*m (fixed loads 20 kN*m + truck on the line 88 "
            "kN*m)");
  const RowInfluence least = rowInfluence(*basis, results, Quantity::Reaction, Bound::Lower, 1);
  EXPECT_EQ(rowValueText(m, results, Bound::Lower, least),
            "Lower Bound Reaction at support 1 = 5 kN (fixed loads alone: no position of the run's "
            "trucks gives less)");
  EXPECT_EQ(rowCheckText(m, results, Quantity::Moment, Bound::Upper, station, StepCheck{}),
            "Sweep-step check: the Upper Bound at 4 m is all that the trucks reach.");
  // The pointer reads the line at the nearest hundredth when a pixel spans 0.05 m; a force off
  // the beam gives no reading.
  EXPECT_EQ(pointerOnLineText(m, upper.line, 2.0312, 0.05),
            "A force of 1 kN at 2.03 m gives 1.218 kN*m of moment at 4 m.");
  EXPECT_EQ(pointerOnLineText(m, least.line, 7.5, 0.5),
            "A force of 1 kN at 7.5 m gives 0.25 kN of reaction at support 1.");
  EXPECT_EQ(pointerOnLineText(m, upper.line, -0.2, 0.05), std::nullopt);
  EXPECT_EQ(pointerOnLineText(m, upper.line, 10.2, 0.05), std::nullopt);

  m.numTrucks = 0;
  m.unitSystem = false;
  m.forceUnit = false;
  const RunResults fixedOnly = runInSteps(m);
  const auto feet = InfluenceBasis::of(m);
  ASSERT_TRUE(feet.has_value());
  const RowInfluence row = rowInfluence(*feet, fixedOnly, Quantity::Moment, Bound::Upper, station);
  EXPECT_EQ(rowValueText(m, fixedOnly, Bound::Upper, row),
            "Moment at 4 ft. = 20000 lbs.*ft. (fixed loads)");
  EXPECT_EQ(pointerOnLineText(m, row.line, 4.0, 0.3),
            "A force of 1 lbs. at 4 ft. gives 2.4 lbs.*ft. of moment at 4 ft.");
}

}  // namespace
}  // namespace tev::influence
