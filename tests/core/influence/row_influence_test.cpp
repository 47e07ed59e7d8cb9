#include "core/influence/row_influence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/influence/step_check.h"
#include "core/results/result_tables.h"
#include "engine/beam_fixtures.h"
#include "engine/random_models.h"

namespace tev::influence {
namespace {

// The value a run holds in row `index` of a table without trucks.
double staticValue(const RunResults& r, Quantity q, int index) {
  return q == Quantity::Reaction ? static_cast<float>(r.solution[index])
                                 : stationValues(r, q)[index];
}

int rows(const BeamModel& m, const RunResults& r, Quantity q) {
  return q == Quantity::Reaction ? m.numSupports : r.numStations;
}

// Single-precision rounding of the table's values: a millionth of its largest magnitude.
double roundingOf(const BeamModel& m, const RunResults& r, Quantity q, Bound b) {
  double largest = 0.0;
  for (int i = 1; i <= rows(m, r, q); ++i) {
    largest = std::max(largest,
                       std::fabs(r.truckRun ? envelopeOf(r, q, b).value[i] : staticValue(r, q, i)));
  }
  return 2e-6 * largest;
}

// Every row of every table, on generated beams: the line is that of the row's quantity at its
// station or support, the truck is the one the row names, and the fixed loads plus the truck on
// the line give the row's value to the float. Without trucks the fixed loads alone do.
TEST(RowInfluenceTest, RowsValueIsTheFixedLoadsPlusTheTruckOnTheLine) {
  tev::testing::RandomModels random(5);
  for (int trial = 0; trial < 12; ++trial) {
    BeamModel m = random.next();
    const auto basis = InfluenceBasis::of(m);
    ASSERT_TRUE(basis.has_value());
    const float step = std::max(minimumIncrement(m), m.beamLength() / 20);
    for (const bool trucks : {true, false}) {
      if (!trucks) {
        m.numTrucks = 0;
      }
      RunResults r;
      ASSERT_EQ(runAnalysis(m, {step, step}, r), RunStatus::Completed);
      for (const Quantity q : kQuantities) {
        for (const Bound b : {Bound::Upper, Bound::Lower}) {
          const double rounding = roundingOf(m, r, q, b);
          for (int i = 1; i <= rows(m, r, q); ++i) {
            const RowInfluence row = rowInfluence(*basis, r, q, b, i);
            const Target target = rowTarget(r, q, i);
            EXPECT_EQ(row.line.target().quantity, q);
            EXPECT_EQ(row.line.target().support, target.support);
            EXPECT_EQ(row.line.target().at, target.at);
            if (!trucks) {
              EXPECT_EQ(row.truck, 0);
              EXPECT_NEAR(row.value(), staticValue(r, q, i), rounding) << trial;
              continue;
            }
            const Envelope& bound = envelopeOf(r, q, b);
            EXPECT_EQ(row.truck, bound.truck[i]);
            if (row.truck > 0) {
              EXPECT_EQ(row.direction, bound.dir[i]);
              EXPECT_EQ(row.frontAxlePos, bound.pos[i]);
            } else {
              EXPECT_EQ(row.byTruck, 0.0);
            }
            EXPECT_NEAR(row.value(), bound.value[i], rounding)
                << "model " << trial << " quantity " << static_cast<int>(q) << " row " << i;
          }
        }
      }
    }
  }
}

// The view draws through the stations of the smallest increment: from one end of the beam to
// the other, ascending, with a pair at every support.
TEST(RowInfluenceTest, ViewGridSpansTheBeamFinely) {
  BeamModel m = tev::testing::beamOn({0.0f, 12.0f, 30.0f}, 34.0f);
  const std::vector<float> grid = viewGrid(m);
  EXPECT_EQ(grid.front(), 0.0f);
  EXPECT_EQ(grid.back(), 34.0f);
  EXPECT_TRUE(std::is_sorted(grid.begin(), grid.end()));
  EXPECT_GT(grid.size(), 400u);
  EXPECT_LE(grid.size(), static_cast<std::size_t>(kStationCapacity));
  EXPECT_TRUE(std::binary_search(grid.begin(), grid.end(), 12.0f));
}

}  // namespace
}  // namespace tev::influence
