#include "core/influence/exact_envelopes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "core/engine/internal_forces.h"
#include "core/engine/stations.h"
#include "core/engine/truck_position.h"
#include "core/engine/truck_positions.h"
#include "core/influence/truck_on_line.h"
#include "core/results/result_tables.h"
#include "engine/beam_fixtures.h"
#include "engine/random_models.h"
#include "natural_scale.h"
#include "run_value.h"
#include "station_at.h"

namespace tev::influence {
namespace {

using tev::testing::addPointLoad;
using tev::testing::addTruck;
using tev::testing::beamOn;

RunResults exactRun(const BeamModel& m, float increment) {
  RunSettings settings;
  settings.graphIncrement = settings.truckIncrement = increment;
  RunResults results;
  EXPECT_EQ(runExactAnalysis(m, settings, results), RunStatus::Completed);
  return results;
}

struct Expected {
  double value;
  int truck;
  Direction dir;
  float pos;
};

void expectBound(const Envelope& e, int i, const Expected& want, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(e.value[i], want.value, 1e-6 * std::fabs(want.value) + 1e-9);
  EXPECT_EQ(e.truck[i], want.truck);
  EXPECT_EQ(e.dir[i], want.dir);
  if (want.truck != 0) {
    EXPECT_NEAR(e.pos[i], want.pos, 1e-5);
  }
}

// One axle of 10000 on a simple span of 10, station at 4: the moment is largest with the axle on
// the station; the shear's largest is approached with the axle just right of it (the run's nudge
// names the position), its smallest is reached with the axle on it (which counts left of the
// cut). A single axle runs facing Left only.
TEST(ExactEnvelopesTest, OneAxleOnASimpleSpan) {
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  addTruck(m, {0.0f}, {10000.0f});
  const RunResults r = exactRun(m, 1.0f);
  EXPECT_TRUE(r.exactEnvelopes);
  const int at4 = stationAt(r, 4.0f);
  const Direction left = Direction::Left;
  expectBound(r.momentUpper, at4, {10000.0 * 4 * 6 / 10, 1, left, 4.0f}, "moment upper");
  expectBound(r.shearUpper, at4, {10000.0 * 6 / 10, 1, left, 4.0001f}, "shear upper");
  expectBound(r.shearLower, at4, {-10000.0 * 4 / 10, 1, left, 4.0f}, "shear lower");
  // Both reactions reach the whole axle with it on their support; no truck lowers them or the
  // moment, which stay with the fixed loads alone (none here).
  expectBound(r.reactionUpper, 1, {10000.0, 1, left, 0.0f}, "left reaction");
  expectBound(r.reactionUpper, 2, {10000.0, 1, left, 9.9999f}, "right reaction");
  EXPECT_EQ(r.reactionLower.truck[1], 0);
  EXPECT_EQ(r.momentLower.truck[at4], 0);
  EXPECT_EQ(r.momentLower.value[at4], 0.0f);
}

// Axles of 10000 (front) and 30000 4 behind on a simple span of 20: the resultant lies 3 behind
// the front axle, 1 ahead of the heavier axle, so the largest moment anywhere is
// R (L/2 - 1/2)^2 / L = 180500 under the heavier axle with mid-span halfway between it and the
// resultant: at 10.5 facing Left (front at 6.5), and mirrored at 9.5 facing Right.
TEST(ExactEnvelopesTest, TwoAxlesOnASimpleSpanFollowTheResultantRule) {
  BeamModel m = beamOn({0.0f, 20.0f}, 20.0f);
  addTruck(m, {0.0f, 4.0f}, {10000.0f, 30000.0f});
  const RunResults r = exactRun(m, 0.5f);
  expectBound(r.momentUpper, stationAt(r, 10.5f), {180500.0, 1, Direction::Left, 6.5f}, "at 10.5");
  expectBound(r.momentUpper, stationAt(r, 9.5f), {180500.0, 1, Direction::Right, 13.5f}, "at 9.5");
  const auto most = std::max_element(r.momentUpper.value.begin() + 1, r.momentUpper.value.end());
  EXPECT_NEAR(*most, 180500.0, 0.1);
}

// Two equal spans of 12, one axle of 1000: the moment over the middle support has the influence
// line -a (L^2 - a^2) / (4 L^2) in the first span, least at a = L / sqrt(3) with -L / (6 sqrt 3);
// the middle reaction's line reaches 1 with the force on the support. A fixed load of 500 at 6
// adds its own share, 500 x -6 (144 - 36) / 576 = -562.5, to the moment.
TEST(ExactEnvelopesTest, TwoSpanBeamFollowsItsInfluenceLine) {
  BeamModel m = beamOn({0.0f, 12.0f, 24.0f}, 24.0f);
  addTruck(m, {0.0f}, {1000.0f});
  addPointLoad(m, 6.0f, 500.0f);
  const RunResults r = exactRun(m, 1.0f);
  const double l = 12.0;
  const int middle = stationAt(r, 12.0f);
  // Either span's point gives it; rounding decides which.
  const float first = static_cast<float>(l / std::sqrt(3.0));
  const float pos = r.momentLower.pos[middle] < 12.0f ? first : 24.0f - first;
  expectBound(r.momentLower, middle,
              {-562.5 - 1000 * l / (6 * std::sqrt(3.0)), 1, Direction::Left, pos},
              "moment over the middle support");
  // The fixed load's moment there is the upper bound: no position of the axle raises it.
  expectBound(r.momentUpper, middle, {-562.5, 0, Direction::None, 0.0f}, "fixed loads alone");
  const double fixedReaction = 500 * 0.6875;  // a load at mid-span puts 11/16 on the middle
  expectBound(r.reactionUpper, 2, {fixedReaction + 1000, 1, Direction::Left, 12.0f},
              "middle reaction");
}

// A stop asked for through the progress ends the run without results; more threads give the
// same envelopes as one.
TEST(ExactEnvelopesTest, StopsWhenAskedAndSharesRowsAmongThreads) {
  tev::testing::RandomModels random(17);
  const BeamModel m = random.next();
  RunSettings settings;
  settings.graphIncrement = settings.truckIncrement = defaultIncrement(m);
  RunResults stopped;
  long calls = 0;
  EXPECT_EQ(runExactAnalysis(m, settings, stopped,
                             [&](long done, long rows) {
                               EXPECT_LE(done, rows);
                               return ++calls < 3;
                             }),
            RunStatus::Aborted);
  EXPECT_EQ(stopped.numStations, 0);
  RunResults one, three;
  ASSERT_EQ(runExactAnalysis(m, settings, one, {}, 1), RunStatus::Completed);
  ASSERT_EQ(runExactAnalysis(m, settings, three, {}, 3), RunStatus::Completed);
  EXPECT_EQ(one, three);
  // Without trucks the run is the static one.
  BeamModel still = m;
  still.numTrucks = 0;
  RunResults stepped, exact;
  ASSERT_EQ(runAnalysis(still, settings, stepped), RunStatus::Completed);
  ASSERT_EQ(runExactAnalysis(still, settings, exact), RunStatus::Completed);
  EXPECT_EQ(exact, stepped);
}

// Generated models: a few dozen by default (ten under the address sanitizer, which makes the
// dense sweeps slow), more with TEV_EXACT_MODELS=N.
int modelCount() {
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kDefault = 10;
#else
  constexpr int kDefault = 40;
#endif
  const char* text = std::getenv("TEV_EXACT_MODELS");
  return text != nullptr ? std::max(1, std::atoi(text)) : kDefault;
}

// A generated model, a third of them with a truck of twenty axles.
BeamModel generated(tev::testing::RandomModels& random) {
  BeamModel m = random.next();
  if (random.chance(0.35)) {
    const int t = 1 + random.uniformInt(0, m.numTrucks - 1);
    m.truckNumAxles[t] = 20;
    float d = 0.0f;
    for (int a = 1; a <= 20; ++a) {
      m.axleDist[t][a] = d;
      m.axleLoad[t][a] = (m.unitSystem ? 40000.0f : 9000.0f) * random.uniform(0.2f, 1.5f);
      d += random.uniform(1.0f, 4.0f);
    }
  }
  return m;
}

// The best that one truck facing one way gives on a line in a dense sweep of front-axle
// positions (the rigid truck, placed in double precision), with the positions beside every axle
// crossing a break of the line added (a piece may be far narrower than a step), refined about the
// best few by ever finer sweeps; +1 for the largest, -1 for the smallest.
double denseBest(const InfluenceLine& line, const BeamModel& m, int truck, Direction dir,
                 double sign) {
  const int n = m.truckNumAxles[truck];
  const double len = m.axleDist[truck][n];
  const double from = -len - 1.0, to = m.beamLength() + len + 1.0;
  const int steps = 600;
  const double step = (to - from) / steps;
  const double facing = dir == Direction::Left ? 1.0 : -1.0;
  const double length = m.beamLength();
  // The rigid truck at any position, not only at single-precision ones.
  const auto value = [&](double f) {
    double sum = 0.0;
    for (int a = 1; a <= n; ++a) {
      const double x = f + facing * m.axleDist[truck][a];
      if (x >= 0.0 && x < length) {
        sum += static_cast<double>(m.distributionFactor * m.axleLoad[truck][a]) * line.valueAt(x);
      }
    }
    return sign * sum;
  };
  std::vector<double> at;
  for (int k = 0; k <= steps; ++k) {
    at.push_back(from + step * k);
  }
  for (int a = 1; a <= n; ++a) {
    for (double b : line.breaks()) {
      for (double beside : {-1e-6, 0.0, 1e-6}) {
        at.push_back(b - facing * m.axleDist[truck][a] + beside * (1 + std::fabs(b)));
      }
    }
  }
  std::sort(at.begin(), at.end());
  std::vector<double> v;
  for (double f : at) {
    v.push_back(value(f));
  }
  const std::size_t last = at.size() - 1;
  std::vector<std::size_t> peaks;
  for (std::size_t k = 0; k <= last; ++k) {
    if ((k == 0 || v[k] >= v[k - 1]) && (k == last || v[k] >= v[k + 1])) {
      peaks.push_back(k);
    }
  }
  std::sort(peaks.begin(), peaks.end(), [&](std::size_t x, std::size_t y) { return v[x] > v[y]; });
  double best = 0.0;
  for (std::size_t p = 0; p < std::min<std::size_t>(peaks.size(), 4); ++p) {
    const std::size_t k = peaks[p];
    double centre = at[k];
    double half = std::max(k > 0 ? at[k] - at[k - 1] : 0.0, k < last ? at[k + 1] - at[k] : 0.0);
    double most = v[k];
    for (int round = 0; round < 10; ++round) {
      for (int j = -5; j <= 5; ++j) {
        const double f = centre + half * j / 5;
        const double here = value(f);
        if (here > most) {
          most = here;
          centre = f;
        }
      }
      half /= 5;
    }
    best = std::max(best, most);
  }
  return sign * best;
}

double heaviestTruck(const BeamModel& m) {
  double most = 0.0;
  for (int t = 1; t <= m.numTrucks; ++t) {
    double sum = 0.0;
    for (int a = 1; a <= m.truckNumAxles[t]; ++a) {
      sum += std::fabs(m.distributionFactor * m.axleLoad[t][a]);
    }
    most = std::max(most, sum);
  }
  return most;
}

// A unit of the last of the seven digits a table shows of v.
double lastDigit(double v) {
  return v == 0.0 ? 0.0 : std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 6);
}

// On generated models (overhangs, hinges, many sections, trucks of up to twenty axles, both unit
// systems): no bound is worse than the stepped run's beyond the last digit shown (but where the
// stepped run's single-precision axle positions put its truck a hair off the rigid truck); rows
// sampled at random equal the best of a dense sweep refined about its best steps within a
// millionth of the quantity's peak, with the same truck and direction unless that truck and
// direction reach the bound as closely (a tie); and where the bound is reached at the position
// named, the run's own solve there gives it.
TEST(ExactEnvelopesTest, GeneratedModelsMatchADenseSweepAndBeatTheSteppedRun) {
  tev::testing::RandomModels random(29);
  std::mt19937 rng(31);
  const int models = modelCount();
  for (int trial = 0; trial < models; ++trial) {
    const BeamModel m = generated(random);
    RunSettings settings;
    settings.graphIncrement = settings.truckIncrement = std::max(defaultIncrement(m), 1.0f);
    RunResults stepped, exact;
    ASSERT_EQ(runAnalysis(m, settings, stepped), RunStatus::Completed) << trial;
    ASSERT_EQ(runExactAnalysis(m, settings, exact), RunStatus::Completed) << trial;
    ASSERT_EQ(exact.stationDist, stepped.stationDist);
    const auto basis = InfluenceBasis::of(m);
    ASSERT_TRUE(basis.has_value());
    FactoredSystem system;
    ASSERT_TRUE(factorSystem(m, system));
    for (const Quantity q : kQuantities) {
      const Envelope& upper = envelopeOf(exact, q, Bound::Upper);
      const Envelope& lower = envelopeOf(exact, q, Bound::Lower);
      double peak = 1e-3 * heaviestTruck(m) * naturalScale(m, q);
      for (std::size_t i = 1; i < upper.value.size(); ++i) {
        peak = std::max({peak, std::fabs(upper.value[i]) * 1.0, std::fabs(lower.value[i]) * 1.0});
      }
      const double noise = 1e-9 * heaviestTruck(m) * naturalScale(m, q);
      for (const Bound b : {Bound::Upper, Bound::Lower}) {
        const double sign = b == Bound::Upper ? 1.0 : -1.0;
        const Envelope& e = envelopeOf(exact, q, b);
        const Envelope& s = envelopeOf(stepped, q, b);
        for (std::size_t i = 1; i < e.value.size(); ++i) {
          const double beyond = sign * (s.value[i] - e.value[i]);
          if (beyond <= lastDigit(s.value[i]) + noise) {
            continue;
          }
          // Only where the run's single-precision placement of the axles takes the stepped
          // truck a hair past the rigid truck's extreme (at a kink or a jump, facing the other way
          // at a tie), and by no more than a millionth of the peak.
          const Target t{q, static_cast<int>(i),
                         q == Quantity::Reaction ? 0.0f : exact.stationDist[i]};
          const Reaches rigid = directionReaches(basis->line(t), m, s.truck[i], s.dir[i]);
          const double rigidBound =
              basis->fixedValue(t) +
              (b == Bound::Upper ? rigid.largest.value : rigid.smallest.value);
          EXPECT_LE(sign * (rigidBound - e.value[i]), lastDigit(s.value[i]) + noise);
          EXPECT_LE(beyond, 1e-6 * peak) << "model " << trial << " quantity " << static_cast<int>(q)
                                         << " row " << i << " bound " << static_cast<int>(b);
        }
      }
      // Sampled rows against the dense sweep.
      const int rows = static_cast<int>(upper.value.size()) - 1;
      std::uniform_int_distribution<int> anyRow(1, rows);
      for (int sample = 0; sample < (q == Quantity::Reaction ? 1 : 2); ++sample) {
        const int i = anyRow(rng);
        Target t{q, i, q == Quantity::Reaction ? 0.0f : exact.stationDist[i]};
        const InfluenceLine line = basis->line(t);
        const double fixed = basis->fixedValue(t);
        for (const Bound b : {Bound::Upper, Bound::Lower}) {
          const double sign = b == Bound::Upper ? 1.0 : -1.0;
          const Envelope& e = envelopeOf(exact, q, b);
          const std::string where = "model " + std::to_string(trial) + " quantity " +
                                    std::to_string(static_cast<int>(q)) + " row " +
                                    std::to_string(i) + " bound " +
                                    std::to_string(static_cast<int>(b));
          double dense = 0.0;
          int denseTruck = 0;
          Direction denseDir = Direction::None;
          for (int truck = 1; truck <= m.numTrucks; ++truck) {
            for (const Direction dir : {Direction::Left, Direction::Right}) {
              if (dir == Direction::Right && !runsFacingRight(m, truck)) {
                continue;
              }
              const double v = denseBest(line, m, truck, dir, sign);
              if (sign * v > sign * dense) {
                dense = v;
                denseTruck = truck;
                denseDir = dir;
              }
            }
          }
          const double tol = 1e-6 * peak;
          const double best = e.truck[i] == 0 ? 0.0 : e.value[i] - fixed;
          EXPECT_NEAR(best, dense, tol + lastDigit(e.value[i]) + noise) << where;
          if (e.truck[i] != denseTruck || e.dir[i] != denseDir) {
            // A tie: what the sweep's truck and direction reach exactly is as close to the bound.
            const Reaches there =
                denseTruck == 0 ? Reaches{} : directionReaches(line, m, denseTruck, denseDir);
            const double tied = b == Bound::Upper ? there.largest.value : there.smallest.value;
            EXPECT_NEAR(tied, best, tol + lastDigit(e.value[i]) + noise)
                << where << ": truck " << e.truck[i] << " against the sweep's " << denseTruck;
          }
          if (e.truck[i] != 0) {
            const double named = fixed + truckValue(line, m, e.truck[i], e.dir[i], e.pos[i]);
            if (std::fabs(named - e.value[i]) <= 1e-7 * peak) {
              EXPECT_NEAR(runValue(m, system, t, e.truck[i], e.dir[i], e.pos[i]), e.value[i],
                          tol + lastDigit(e.value[i]) + noise)
                  << where;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tev::influence
