#include "core/influence/line_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/engine/truck_positions.h"
#include "core/influence/truck_on_line.h"
#include "engine/random_models.h"
#include "natural_scale.h"

namespace tev::influence {
namespace {

// The crossings of a station's line, merged from the beam's own, are those of its breaks.
TEST(LineScanTest, CrossingsWithAStationAreThoseOfItsBreaks) {
  tev::testing::RandomModels random(41);
  for (int trial = 0; trial < 20; ++trial) {
    const BeamModel m = random.next();
    const auto basis = InfluenceBasis::of(m);
    ASSERT_TRUE(basis.has_value());
    const InfluenceLine line = basis->line({Quantity::Moment, 0, m.beamLength() * 0.37f});
    for (const Direction d : {Direction::Left, Direction::Right}) {
      const TruckFacing facing = truckFacing(m, 1, d);
      const std::vector<Crossing> base = crossingsOver(facing, basis->breaks());
      std::vector<Crossing> merged;
      const std::span<const Crossing> with =
          crossingsWith(facing, base, basis->breaks(), line.breaks(), merged);
      const std::vector<Crossing> direct = crossingsOver(facing, line.breaks());
      ASSERT_EQ(with.size(), direct.size());
      for (std::size_t i = 0; i < direct.size(); ++i) {
        EXPECT_EQ(with[i].frontAxlePos, direct[i].frontAxlePos);
        if (i + 1 < direct.size() && direct[i].frontAxlePos == direct[i + 1].frontAxlePos) {
          continue;  // the order within one position does not matter
        }
        EXPECT_EQ(with[i].axle, direct[i].axle);
        EXPECT_EQ(with[i].at, direct[i].at);
      }
    }
  }
}

// A random beam with a long truck over many breaks, so that whole blocks are passed over, and the
// four lines of a station on it.
struct LongTruckStation {
  BeamModel m;
  std::vector<InfluenceLine> lines;
  std::vector<const InfluenceLine*> pointers;  // into lines: not to be copied

  LongTruckStation(const LongTruckStation&) = delete;
  LongTruckStation(tev::testing::RandomModels& random, std::mt19937& rng) : m(random.next()) {
    m.truckNumAxles[1] = 20;
    for (int a = 1; a <= 20; ++a) {
      m.axleDist[1][a] = 1.5f * static_cast<float>(a - 1);
      m.axleLoad[1][a] = 1000.0f * static_cast<float>(1 + a % 3);
    }
    const auto basis = InfluenceBasis::of(m);
    EXPECT_TRUE(basis.has_value());
    const float at = std::uniform_real_distribution<float>(0.0f, m.beamLength())(rng);
    for (const Quantity q :
         {Quantity::Shear, Quantity::Moment, Quantity::Deflection, Quantity::Rotation}) {
      lines.push_back(basis->line({q, 0, at}));
    }
    for (const InfluenceLine& line : lines) {
      pointers.push_back(&line);
    }
  }

  // Rounding of sums of the line's values under the axles: a line that is nought up to it
  // (the deflection at a support) has no governing truck worth comparing.
  double noise(std::size_t k) const {
    double heaviest = 0.0;
    for (int t = 1; t <= m.numTrucks; ++t) {
      double sum = 0.0;
      for (int a = 1; a <= m.truckNumAxles[t]; ++a) {
        sum += std::fabs(m.distributionFactor * m.axleLoad[t][a]);
      }
      heaviest = std::max(heaviest, sum);
    }
    return 1e-9 * heaviest * naturalScale(m, lines[k].target().quantity);
  }

  // The extremes of line k found two ways agree but for the rounding of their sums.
  void expectSame(const Reaches& expected, const Reaches& found, std::size_t k, int trial) const {
    for (const auto& [a, f] : {std::pair{expected.largest, found.largest},
                               std::pair{expected.smallest, found.smallest}}) {
      EXPECT_NEAR(f.value, a.value, 1e-12 * std::fabs(a.value) + noise(k))
          << trial << " line " << k;
      if (std::fabs(a.value) > noise(k)) {
        EXPECT_EQ(f.truck, a.truck) << trial << " line " << k;
        EXPECT_EQ(f.direction, a.direction) << trial << " line " << k;
        EXPECT_EQ(f.frontAxlePos, a.frontAxlePos) << trial << " line " << k;
      }
    }
  }

  // Every truck in the run's order.
  void scanAll(LineGroupScan& scan) const {
    for (int t = 1; t <= m.numTrucks; ++t) {
      for (const Direction d : {Direction::Left, Direction::Right}) {
        if (d == Direction::Right && !runsFacingRight(m, t)) {
          continue;
        }
        const TruckFacing facing = truckFacing(m, t, d);
        scan.scan(facing, crossingsOver(facing, lines[0].breaks()));
      }
    }
  }
};

// The four quantities of a station searched together, with blocks passed over where they cannot
// reach further, find what each line searched alone finds, truck by truck in the run's order.
TEST(LineScanTest, FourLinesTogetherFindWhatEachFindsAlone) {
  tev::testing::RandomModels random(43);
  std::mt19937 rng(7);
  for (int trial = 0; trial < 30; ++trial) {
    const LongTruckStation station(random, rng);
    const BeamModel& m = station.m;
    const std::vector<InfluenceLine>& lines = station.lines;
    LineGroupScan together(station.pointers);
    station.scanAll(together);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      station.expectSame(seriesReaches(lines[k], m), together.reaches(static_cast<int>(k)), k,
                         trial);
    }
  }
}

// Told beforehand where the extremes are reached (the closest guess there is) or somewhere
// else, a search finds the same extremes at the same positions: what it is told only spares it
// work (blocks passed over restart the running sum elsewhere, which may move the last bits). A
// scan reused on other lines starts afresh.
TEST(LineScanTest, PositionsExpectedChangeNothingFound) {
  tev::testing::RandomModels random(47);
  std::mt19937 rng(3);
  LineGroupScan reused;
  for (int trial = 0; trial < 30; ++trial) {
    const LongTruckStation station(random, rng);
    LineGroupScan plain(station.pointers);
    station.scanAll(plain);
    reused.reset(station.pointers);
    for (std::size_t k = 0; k < station.lines.size(); ++k) {
      const Reaches r = plain.reaches(static_cast<int>(k));
      for (const Reach& reach : {r.largest, r.smallest}) {
        if (reach.truck != 0) {
          reused.expect(truckFacing(station.m, reach.truck, reach.direction), reach.frontAxlePos);
        }
      }
    }
    reused.expect(truckFacing(station.m, 1, Direction::Left),
                  std::uniform_real_distribution<double>(0.0, station.m.beamLength())(rng));
    station.scanAll(reused);
    for (std::size_t k = 0; k < station.lines.size(); ++k) {
      station.expectSame(plain.reaches(static_cast<int>(k)), reused.reaches(static_cast<int>(k)), k,
                         trial);
    }
  }
}

}  // namespace
}  // namespace tev::influence
