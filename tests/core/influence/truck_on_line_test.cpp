#include "core/influence/truck_on_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/engine/internal_forces.h"
#include "core/engine/truck_position.h"
#include "engine/beam_fixtures.h"
#include "engine/random_models.h"
#include "natural_scale.h"
#include "run_value.h"

namespace tev::influence {
namespace {

double truckWeight(const BeamModel& m, int truck) {
  double sum = 0.0;
  for (int a = 1; a <= m.truckNumAxles[truck]; ++a) {
    sum += std::fabs(m.distributionFactor * m.axleLoad[truck][a]);
  }
  return sum;
}

// A truck's value from the line, with the fixed loads added back, is the run's own value for
// that truck at that position, to the float, on generated models.
TEST(TruckOnLineTest, TruckValueIsTheRunsValue) {
  tev::testing::RandomModels random(21);
  std::mt19937 rng(4);
  for (int trial = 0; trial < 30; ++trial) {
    const BeamModel m = random.next();
    if (m.numTrucks == 0) {
      continue;
    }
    const auto basis = InfluenceBasis::of(m);
    ASSERT_TRUE(basis.has_value());
    FactoredSystem system;
    ASSERT_TRUE(factorSystem(m, system));
    const float length = m.beamLength();
    std::uniform_real_distribution<float> along(0.0f, length);
    std::uniform_real_distribution<float> front(-0.3f * length, 1.3f * length);
    for (const Quantity q : kQuantities) {
      const Target t{q, 1 + trial % m.numSupports, along(rng)};
      const InfluenceLine line = basis->line(t);
      const double fixed = basis->fixedValue(t);
      for (int k = 0; k < 20; ++k) {
        const int truck = 1 + k % m.numTrucks;
        const Direction dir = k % 2 ? Direction::Right : Direction::Left;
        // Axles exactly on the target and on a support, and anywhere.
        const float f = k == 0   ? t.at - m.axleDist[truck][m.truckNumAxles[truck]]
                        : k == 1 ? m.supportDist[1]
                                 : front(rng);
        const auto run = static_cast<float>(runValue(m, system, t, truck, dir, f));
        const double fromLine = fixed + truckValue(line, m, truck, dir, f);
        // Single-precision rounding of sums of loads as heavy as the fixed loads and the truck.
        const double scale = std::fabs(fixed) + truckWeight(m, truck) * naturalScale(m, q);
        EXPECT_NEAR(static_cast<float>(fromLine), run, 4e-7 * scale)
            << "model " << trial << " quantity " << static_cast<int>(q) << " truck " << truck
            << " at " << f;
      }
    }
  }
}

// The continuous search never finds less than a dense sweep of positions, and what it reports
// is what the truck gives at the position it names: beside a jump of the value (an axle falling
// off the right end of the beam) a ten-thousandth into the side that reaches it.
TEST(TruckOnLineTest, SearchBeatsADenseSweep) {
  tev::testing::RandomModels random(33);
  std::mt19937 rng(8);
  for (int trial = 0; trial < 25; ++trial) {
    const BeamModel m = random.next();
    if (m.numTrucks == 0) {
      continue;
    }
    const auto basis = InfluenceBasis::of(m);
    ASSERT_TRUE(basis.has_value());
    const float length = m.beamLength();
    std::uniform_real_distribution<float> along(0.0f, length);
    for (const Quantity q : {Quantity::Reaction, Quantity::Moment, Quantity::Deflection}) {
      const Target t{q, 1 + trial % m.numSupports, along(rng)};
      const InfluenceLine line = basis->line(t);
      const int truck = 1 + trial % m.numTrucks;
      const Reaches found = truckReaches(line, m, truck);
      const float len = m.axleDist[truck][m.truckNumAxles[truck]];
      double most = 0.0, least = 0.0;
      for (Direction dir : {Direction::Left, Direction::Right}) {
        for (int k = 0; k <= 4000; ++k) {
          const float f = -len + (length + 2 * len) * static_cast<float>(k) / 4000;
          const double v = truckValue(line, m, truck, dir, f);
          most = std::max(most, v);
          least = std::min(least, v);
        }
      }
      const double scale = truckWeight(m, truck) * naturalScale(m, q);
      // Within the rounding of double sums, far below that of the run's single-precision values.
      EXPECT_GE(found.largest.value, most - 1e-7 * scale) << trial;
      EXPECT_LE(found.smallest.value, least + 1e-7 * scale) << trial;
      for (const Reach& r : {found.largest, found.smallest}) {
        if (r.truck == 0) {
          continue;
        }
        const double named = truckValue(line, m, r.truck, r.direction, r.frontAxlePos);
        EXPECT_NEAR(named, r.value, 1e-4 * scale) << trial;
      }
    }
  }
}

}  // namespace
}  // namespace tev::influence
