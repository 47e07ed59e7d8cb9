#include "core/influence/live_load_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/influence/exact_envelopes.h"
#include "core/influence/influence_line.h"
#include "core/model/live_load_presets.h"
#include "engine/beam_fixtures.h"
#include "engine/random_models.h"
#include "station_at.h"

namespace tev::influence {
namespace {

using tev::testing::addTruck;
using tev::testing::beamOn;

RunSettings every(float increment) {
  RunSettings settings;
  settings.graphIncrement = settings.truckIncrement = increment;
  return settings;
}

RunResults run(const BeamModel& m, float increment, bool exact) {
  RunResults results;
  const RunSettings settings = every(increment);
  const RunStatus status =
      exact ? runExactAnalysis(m, settings, results) : runSteppedAnalysis(m, settings, results);
  EXPECT_EQ(status, RunStatus::Completed) << results.message;
  return results;
}

LiveLoadCombination laneAlone(float w) {
  return {"Lane", {}, 1.0f, false, w, 1.0f, LiveLoadRegion::Everywhere};
}

TEST(LiveLoadRun, LaneAloneOnASimpleSpanLoadsOnlyWhereTheLineMakesTheBoundWorse) {
  // 20 m span, 10 kN/m, distribution factor 0.8 on the lane load (applied once).
  BeamModel m = beamOn({0.0f, 20.0f}, 20.0f);
  m.distributionFactor = 0.8f;
  m.liveLoad.combinations = {laneAlone(10000.0f)};
  const double w = 0.8 * 10000.0;
  const double length = 20.0;
  for (const bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "exact" : "stepped");
    const RunResults r = run(m, 1.0f, exact);
    const int mid = stationAt(r, 10.0f);
    EXPECT_NEAR(r.momentUpper.value[mid], w * length * length / 8, 1e-3);  // 400 kN m
    EXPECT_EQ(r.momentUpper.combination[mid], 1);
    EXPECT_EQ(r.momentUpper.truck[mid], 0);
    EXPECT_EQ(r.momentLower.value[mid], 0.0f);
    EXPECT_EQ(r.momentLower.combination[mid], 0);
    // Shear at x: the load over (x, L) for the upper bound, over (0, x) for the lower.
    for (const float x : {0.0f, 4.0f, 10.0f, 17.0f}) {
      const int i = stationAt(r, x);
      EXPECT_NEAR(r.shearUpper.value[i], w * (length - x) * (length - x) / (2 * length), 1e-3) << x;
      EXPECT_NEAR(r.shearLower.value[i], -w * x * x / (2 * length), 1e-3) << x;
    }
    EXPECT_NEAR(r.reactionUpper.value[1], w * length / 2, 1e-3);
    EXPECT_EQ(r.reactionLower.value[1], 0.0f);
    EXPECT_TRUE(r.truckRun);
    EXPECT_EQ(r.exactEnvelopes, exact);
  }
}

TEST(LiveLoadRun, TwoSpansLoadBothAtTheInteriorSupportAndOneAtMidspan) {
  // Two equal spans of 30 m: uniform load on both gives -wL^2/8 over the interior support; on the
  // first span alone 3wL^2/32 at its middle, on the second alone -wL^2/32 there.
  BeamModel m = beamOn({0.0f, 30.0f, 60.0f}, 60.0f);
  m.liveLoad.combinations = {laneAlone(9000.0f)};
  const double wl2 = 9000.0 * 30.0 * 30.0;
  const RunResults r = run(m, 1.5f, true);
  const int support = stationAt(r, 30.0f);
  const int middle = stationAt(r, 15.0f);
  EXPECT_NEAR(r.momentLower.value[support], -wl2 / 8, 0.05);
  EXPECT_NEAR(r.momentUpper.value[support], 0.0, 0.05);
  EXPECT_NEAR(r.momentUpper.value[middle], 3 * wl2 / 32, 0.05);
  EXPECT_NEAR(r.momentLower.value[middle], -wl2 / 32, 0.05);
  // The interior reaction under load on both spans: 10 wL / 8.
  EXPECT_NEAR(r.reactionUpper.value[2], 10 * 9000.0 * 30.0 / 8, 0.05);
}

TEST(LiveLoadRun, Hl93OnA100FtSimpleSpanGivesTheClosedFormMidspanMoment) {
  // Midspan of a 100 ft simple span: the design truck 8-32-32 kip at 14 ft with its middle axle at
  // midspan gives 8 x 18 + 32 x 50 / 2 + 32 x 18 = 1520.0 kip-ft (the longer rear spacings give
  // less); the lane load 0.64 x 100^2 / 8 = 800.0 kip-ft; HL-93 with 33 % on the truck:
  // 1.33 x 1520.0 + 800.0 = 2821.6 kip-ft (LRFD 3.6.1.2.2, 3.6.1.2.4, 3.6.1.3.1, 3.6.2.1).
  BeamModel m = beamOn({0.0f, 100.0f}, 100.0f);
  m.unitSystem = false;
  m.modulusE = 29000.0f;
  m.sectionInertia[1] = 50000.0f;
  applyLiveLoadPreset(m, LiveLoadPreset::Hl93);
  for (const bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "exact" : "stepped");
    const RunResults r = run(m, 2.0f, exact);
    const int mid = stationAt(r, 50.0f);
    EXPECT_NEAR(r.momentUpper.value[mid] / 1000, 2821.6, 0.05);
    EXPECT_EQ(r.momentUpper.combination[mid], 1);
    EXPECT_EQ(m.truckName[r.momentUpper.truck[mid]], "LRFD design truck, rear 14 ft");
    // The pairs of trucks are for negative moment: a simple span has none (but for rounding of
    // the exact search).
    EXPECT_NEAR(r.momentLower.value[mid], 0.0f, 1e-6);
    EXPECT_NE(r.momentLower.combination[mid], 3);
  }
}

TEST(LiveLoadRun, TheDualTruckCombinationGovernsOnlyNegativeMomentBetweenContraflexurePoints) {
  // Two equal spans of 100 ft: a uniform load over both changes the sign of the moment at 75 ft
  // and 125 ft.
  BeamModel m = beamOn({0.0f, 100.0f, 200.0f}, 200.0f);
  m.unitSystem = false;
  m.modulusE = 29000.0f;
  m.sectionInertia[1] = 50000.0f;
  applyLiveLoadPreset(m, LiveLoadPreset::Hl93);
  const RunResults r = run(m, 2.5f, true);
  EXPECT_EQ(r.momentLower.combination[stationAt(r, 100.0f)], 3);
  int dual = 0;
  for (int i = 1; i <= r.numStations; ++i) {
    EXPECT_NE(r.momentUpper.combination[i], 3) << r.stationDist[i];
    if (r.momentLower.combination[i] == 3) {
      ++dual;
      EXPECT_GT(r.stationDist[i], 75.0f);
      EXPECT_LT(r.stationDist[i], 125.0f);
    }
    for (const Envelope* e : {&r.shearUpper, &r.shearLower, &r.deflectionUpper, &r.deflectionLower,
                              &r.rotationUpper, &r.rotationLower}) {
      EXPECT_NE(e->combination[i], 3) << r.stationDist[i];
    }
  }
  EXPECT_GT(dual, 10);
  EXPECT_NE(r.reactionUpper.combination[1], 3);
  EXPECT_NE(r.reactionUpper.combination[3], 3);
}

// The integral of max(sign x line, 0) over the beam by Simpson's rule on fine steps between the
// line's breaks.
double numericalPart(const InfluenceLine& line, double sign) {
  const std::vector<double>& breaks = line.breaks();
  double sum = 0.0;
  constexpr int kSteps = 2000;
  for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
    const double h = (breaks[k + 1] - breaks[k]) / kSteps;
    // Just inside the piece at its ends: the line jumps at a break.
    const auto f = [&](int s) {
      const double a =
          std::clamp(breaks[k] + s * h, breaks[k] + 1e-9 * h, breaks[k + 1] - 1e-9 * h);
      return std::max(sign * line.valueAt(a), 0.0);
    };
    for (int s = 0; s < kSteps; s += 2) {
      sum += h / 3 * (f(s) + 4 * f(s + 1) + f(s + 2));
    }
  }
  return sign * sum;
}

struct Bound {
  Quantity quantity;
  Envelope RunResults::*upper;
  Envelope RunResults::*lower;
  std::vector<float> RunResults::*alone;  // the fixed loads' station values; null: reactions
};

const Bound kBounds[] = {
    {Quantity::Reaction, &RunResults::reactionUpper, &RunResults::reactionLower, nullptr},
    {Quantity::Shear, &RunResults::shearUpper, &RunResults::shearLower, &RunResults::shear},
    {Quantity::Moment, &RunResults::momentUpper, &RunResults::momentLower, &RunResults::moment},
    {Quantity::Deflection, &RunResults::deflectionUpper, &RunResults::deflectionLower,
     &RunResults::deflection},
    {Quantity::Rotation, &RunResults::rotationUpper, &RunResults::rotationLower,
     &RunResults::rotation},
};

// A live-load model drawn at random over the model's trucks.
LiveLoadModel randomLiveLoad(tev::testing::RandomModels& random, const BeamModel& m) {
  LiveLoadModel model;
  model.allowance = random.uniform(0.0f, 0.4f);
  const int count = random.uniformInt(1, 3);
  const float force = m.unitSystem ? 10000.0f : 600.0f;
  for (int c = 0; c < count; ++c) {
    LiveLoadCombination combination;
    combination.name = "C" + std::to_string(c + 1);
    for (int t = 1; t <= m.numTrucks; ++t) {
      if (random.chance(0.6)) {
        combination.trucks.push_back(t);
      }
    }
    combination.truckFactor = random.uniform(0.5f, 1.2f);
    combination.allowance = random.chance(0.5);
    combination.laneLoad = random.chance(0.8) ? force * random.uniform(0.2f, 2.0f) : 0.0f;
    combination.factor = random.uniform(0.7f, 1.3f);
    combination.region = random.chance(0.3) ? LiveLoadRegion::NegativeMomentAndInteriorReactions
                                            : LiveLoadRegion::Everywhere;
    model.combinations.push_back(combination);
  }
  return model;
}

// The same beam with only the combination's trucks and no fixed load; the loads keep their
// places, and so the stations theirs.
BeamModel trucksOf(const BeamModel& m, const std::vector<int>& trucks) {
  BeamModel alone = m;
  alone.liveLoad = {};
  std::fill(alone.pointLoadMag.begin(), alone.pointLoadMag.end(), 0.0f);
  std::fill(alone.distLoadMag.begin(), alone.distLoadMag.end(), 0.0f);
  alone.includeWeight = false;
  alone.numTrucks = 0;
  for (const int t : trucks) {
    std::vector<float> dists, loads;
    for (int a = 1; a <= m.truckNumAxles[t]; ++a) {
      dists.push_back(m.axleDist[t][a]);
      loads.push_back(m.axleLoad[t][a]);
    }
    addTruck(alone, dists, loads);
  }
  return alone;
}

TEST(LiveLoadRun, EveryBoundOfGeneratedModelsIsTheFixedLoadsPlusTheWorstCombination) {
  tev::testing::RandomModels random(20261213);
  for (int n = 0; n < 8; ++n) {
    BeamModel m = random.next();
    m.liveLoad = randomLiveLoad(random, m);
    const float increment = m.beamLength() / 16;
    const std::optional<InfluenceBasis> basis = InfluenceBasis::of(m);
    ASSERT_TRUE(basis);
    BeamModel fixedAlone = m;
    fixedAlone.liveLoad = {};
    fixedAlone.numTrucks = 0;
    RunResults fixed;
    ASSERT_EQ(runAnalysis(fixedAlone, every(increment), fixed), RunStatus::Completed);
    for (const bool exact : {false, true}) {
      SCOPED_TRACE("model " + std::to_string(n) + (exact ? ", exact" : ", stepped"));
      const RunResults r = run(m, increment, exact);
      ASSERT_EQ(r.numStations, fixed.numStations);
      std::vector<RunResults> trucks;
      for (const LiveLoadCombination& c : m.liveLoad.combinations) {
        trucks.push_back(c.trucks.empty() ? RunResults{}
                                          : run(trucksOf(m, c.trucks), increment, exact));
      }
      for (const Bound& b : kBounds) {
        const int count = b.alone ? r.numStations : m.numSupports;
        double peak = 0.0;
        for (int i = 1; i <= count; ++i) {
          peak = std::max({peak, std::fabs(static_cast<double>((r.*b.upper).value[i])),
                           std::fabs(static_cast<double>((r.*b.lower).value[i]))});
        }
        for (int i = 1; i <= count; ++i) {
          Target target;
          target.quantity = b.quantity;
          target.support = i;
          target.at = b.alone ? r.stationDist[i] : 0.0f;
          const InfluenceLine line = basis->line(target);
          const double positive = numericalPart(line, 1.0);
          const double negative = numericalPart(line, -1.0);
          const double uniform = positive + negative;
          if (b.quantity == Quantity::Moment && std::fabs(uniform) < 1e-6 * (positive - negative)) {
            continue;  // on a point of contraflexure: either side of the region rule holds
          }
          double upper = 0.0, lower = 0.0;
          for (std::size_t c = 0; c < m.liveLoad.combinations.size(); ++c) {
            const LiveLoadCombination& k = m.liveLoad.combinations[c];
            const bool interior = b.quantity == Quantity::Reaction && i > 1 && i < m.numSupports;
            const bool negativeRegion = b.quantity == Quantity::Moment && uniform < 0.0;
            const bool everywhere = k.region == LiveLoadRegion::Everywhere;
            const double axles = k.truckFactor * (k.allowance ? 1.0 + m.liveLoad.allowance : 1.0);
            const double w = static_cast<double>(m.distributionFactor) * k.laneLoad;
            const auto truck = [&](Envelope RunResults::*e) {
              return k.trucks.empty() ? 0.0 : static_cast<double>((trucks[c].*e).value[i]);
            };
            if (everywhere || interior) {
              upper = std::max(upper, k.factor * (axles * truck(b.upper) + w * positive));
            }
            if (everywhere || interior || negativeRegion) {
              lower = std::min(lower, k.factor * (axles * truck(b.lower) + w * negative));
            }
          }
          const double alone = b.alone ? (fixed.*b.alone)[i] : fixed.solution[i];
          EXPECT_NEAR((r.*b.upper).value[i], alone + upper, 1e-6 * peak)
              << "upper " << static_cast<int>(b.quantity) << " row " << i;
          EXPECT_NEAR((r.*b.lower).value[i], alone + lower, 1e-6 * peak)
              << "lower " << static_cast<int>(b.quantity) << " row " << i;
        }
      }
    }
  }
}

TEST(LiveLoadRun, AModelWithoutCombinationsRunsAsBefore) {
  tev::testing::RandomModels random(7);
  const BeamModel m = random.next();
  RunResults plain, stepped;
  const RunSettings settings = every(m.beamLength() / 20);
  ASSERT_EQ(runAnalysis(m, settings, plain), RunStatus::Completed);
  ASSERT_EQ(runSteppedAnalysis(m, settings, stepped), RunStatus::Completed);
  EXPECT_EQ(plain, stepped);
  for (int i = 1; i <= plain.numStations; ++i) {
    ASSERT_EQ(plain.momentUpper.combination[i], 0);
  }
}

TEST(LiveLoadRun, ACombinationNamingATruckBeyondTheSeriesIsRefused) {
  BeamModel m = beamOn({0.0f, 20.0f}, 20.0f);
  addTruck(m, {0.0f, 4.0f}, {50000.0f, 80000.0f});
  m.liveLoad.combinations = {
      {"Too far", {1, 3}, 1.0f, true, 0.0f, 1.0f, LiveLoadRegion::Everywhere}};
  RunResults r;
  try {
    runExactAnalysis(m, every(1.0f), r);
    FAIL() << "not refused";
  } catch (const RunRefused& refused) {
    EXPECT_EQ(refused.reason(), RunRefusal::Reason::LiveLoadTruck);
    EXPECT_STREQ(refused.what(),
                 "Live-load combination 1 (Too far) names truck 3, but the truck series holds 1 "
                 "trucks. Please check the combinations of the live-load model.");
  }
  // The run of the steps without the influence lines cannot leave the lane loads out unseen.
  m.liveLoad.combinations[0].trucks = {1};
  EXPECT_THROW(runAnalysis(m, every(1.0f), r), std::invalid_argument);
}

}  // namespace
}  // namespace tev::influence
