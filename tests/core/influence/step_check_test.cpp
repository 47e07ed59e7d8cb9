#include "core/influence/step_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/engine/analysis_run.h"
#include "engine/beam_fixtures.h"

namespace tev::influence {
namespace {

using tev::testing::addTruck;
using tev::testing::beamOn;

// Moment at 8 of a simple span of 20 for a force at a.
double momentLine(double a) {
  if (a < 0 || a >= 20) {
    return 0.0;
  }
  return a <= 8 ? a * 12 / 20 : 8 * (20 - a) / 20;
}

// A simple span of 20 and a truck of 10000 (front) and 2000 4.3 behind it, moved in steps of 1:
// the largest moment at 8 needs the front axle on the station facing Left (8 x 12 / 20 x 10000 +
// 8 x (12 - s) / 20 x 2000, s = 4.3 as a float), a position the sweep (fronts at -s + k) never
// takes.
TEST(StepCheckTest, FindsWhatTheSweepStepMisses) {
  BeamModel m = beamOn({0.0f, 20.0f}, 20.0f);
  addTruck(m, {0.0f, 4.3f}, {10000.0f, 2000.0f});
  RunSettings settings;
  settings.graphIncrement = settings.truckIncrement = 1.0f;
  RunResults results;
  ASSERT_EQ(runAnalysis(m, settings, results), RunStatus::Completed);
  int station = 0;
  for (int i = 1; i <= results.numStations; ++i) {
    if (results.stationDist[i] == 8.0f) {
      station = i;
    }
  }
  ASSERT_GT(station, 0);
  const auto basis = InfluenceBasis::of(m);
  ASSERT_TRUE(basis.has_value());
  const std::array<StepCheck, 2> checks = checkRow(*basis, results, Quantity::Moment, station);
  const StepCheck& upper = checks[0];
  const double s = 4.3f;
  const double exact = 8.0 * 12 / 20 * 10000 + 8 * (12 - s) / 20 * 2000;
  EXPECT_NEAR(upper.reached, exact, 1e-9 * exact);
  EXPECT_EQ(upper.where.truck, 1);
  EXPECT_EQ(upper.where.direction, Direction::Left);
  EXPECT_FLOAT_EQ(upper.where.frontAxlePos, 8.0f);
  // The envelope holds what its own position gives, and falls short by exactly the rest.
  const Envelope& bound = results.momentUpper;
  const float pos = bound.pos[station];
  const double sign = bound.dir[station] == Direction::Left ? 1.0 : -1.0;
  const double runs = 10000 * momentLine(pos) + 2000 * momentLine(pos + sign * 4.3f);
  EXPECT_NEAR(bound.value[station], runs, 0.01);
  EXPECT_DOUBLE_EQ(upper.bound, bound.value[station]);
  EXPECT_DOUBLE_EQ(upper.shortfall, upper.reached - upper.bound);
  EXPECT_GT(upper.shortfall, 1000.0);
  EXPECT_NEAR(upper.percent, upper.shortfall / exact * 100, 1e-9);
  // No downward truck makes a sagging moment smaller than the empty span's 0.
  EXPECT_EQ(checks[1].shortfall, 0.0);
  EXPECT_EQ(checks[1].where.truck, 0);

  const std::array<WorstRow, 5> worst = checkRun(*basis, results);
  EXPECT_EQ(checkRun(*basis, results, {}, 3), worst);
  long told = 0;
  const auto stopped =
      checkRun(*basis, results, [&](long done, long) { return ++told < 5 && done < 5; });
  EXPECT_EQ(told, 5);
  EXPECT_EQ(stopped, (std::array<WorstRow, 5>{}));

  // A run without trucks has no envelopes to check.
  RunResults fixedOnly;
  m.numTrucks = 0;
  ASSERT_EQ(runAnalysis(m, settings, fixedOnly), RunStatus::Completed);
  EXPECT_EQ(checkRun(*basis, fixedOnly), (std::array<WorstRow, 5>{}));
  EXPECT_EQ(checkRow(*basis, fixedOnly, Quantity::Moment, 2)[0], StepCheck{});
  EXPECT_THROW(basis->line({Quantity::Reaction, 3, 0.0f}), std::invalid_argument);
  const WorstRow& moment = worst[static_cast<int>(Quantity::Moment)];
  EXPECT_GE(moment.check.shortfall, upper.shortfall);
  EXPECT_EQ(moment.bound, Bound::Upper);
  // The right reaction peaks as the truck facing Right brings its front axle to the right end,
  // where it would fall off the beam: the run stops 0.0001 of the way short of it.
  const WorstRow& reaction = worst[static_cast<int>(Quantity::Reaction)];
  EXPECT_EQ(reaction.index, 2);
  EXPECT_NEAR(reaction.check.reached, 10000 + 2000 * (20 - s) / 20, 1e-6);
  EXPECT_GT(reaction.check.shortfall, 1.0);
  EXPECT_LT(reaction.check.percent, 0.02);
}

}  // namespace
}  // namespace tev::influence
