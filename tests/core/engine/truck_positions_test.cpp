#include "core/engine/truck_positions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

#include "beam_fixtures.h"
#include "core/engine/analysis_run.h"

namespace tev {
namespace {

using testing::addHinge;
using testing::addPointLoad;
using testing::addTruck;
using testing::beamOn;

// One solved position, or a point where the run may stop (kStop).
struct Step {
  Direction dir;
  float f;
  Merge merge;
  bool operator==(const Step&) const = default;
};
const Step kStop{Direction::None, 0.0f, Merge::All};

std::ostream& operator<<(std::ostream& out, const Step& s) {
  if (s == kStop) {
    return out << "stop?";
  }
  return out << directionText(s.dir) << " " << s.f << (s.merge == Merge::ShearOnly ? " shear" : "");
}

std::vector<Step> positionsOf(const BeamModel& m, float increment) {
  std::vector<Step> steps;
  const bool done = truckPositions(
      m, 1, increment,
      [&](Direction d, float f, Merge merge) {
        steps.push_back({d, f, merge});
      },
      [&] {
        steps.push_back(kStop);
        return true;
      });
  EXPECT_TRUE(done);
  return steps;
}

// Expected positions, written as the placements are described: factors and nudges in double,
// rounded to single precision.
struct Expect {
  std::vector<Step> steps;

  Expect& stop() {
    steps.push_back(kStop);
    return *this;
  }
  Expect& at(Direction d, double f) {
    steps.push_back({d, static_cast<float>(f), Merge::All});
    return *this;
  }
  Expect& shear(Direction d, double f) {
    steps.push_back({d, static_cast<float>(f), Merge::ShearOnly});
    return *this;
  }
  // At x and just either side of it.
  Expect& beside(Direction d, float x) { return at(d, x).at(d, x * 0.9999).at(d, x * 1.0001); }
};

void expectSteps(const std::vector<Step>& got, const std::vector<Step>& want) {
  for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
    EXPECT_EQ(got[i], want[i]) << "step " << i;
  }
  EXPECT_EQ(got.size(), want.size());
}

TEST(TruckPositionsTest, OrderWithSupportAtTheLeftEndAHingeAndARightOverhang) {
  // Supports at 0, 8 and 20 on a beam 24 long, a hinge at 10; axles 0 and 3 behind the front,
  // unequal, so the truck also runs facing Right.
  BeamModel m = beamOn({0.0f, 8.0f, 20.0f}, 24.0f);
  addHinge(m, 10.0f);
  addTruck(m, {0.0f, 3.0f}, {1000.0f, 2000.0f});
  constexpr Direction L = Direction::Left, R = Direction::Right;
  Expect e;
  // Left sweep from -len, each position followed by its nudge, up to the beam length.
  e.at(L, -3).stop().at(L, 7).shear(L, 7 + 0.0001).stop().at(L, 17).shear(L, 17 + 0.0001);
  // Supports, rear axle first: at 0 the axle on it and nudged right; elsewhere on and beside.
  e.stop().at(L, -3).at(L, -3 + 0.0001).at(L, 0).at(L, 0.0001);
  e.stop().beside(L, 5).beside(L, 8);
  e.stop().beside(L, 17).beside(L, 20);
  e.stop().beside(L, 7).beside(L, 10);  // the hinge
  e.at(L, 24).at(L, 21);                // each axle at the free right end, front axle first
  // Right sweep from the increment up to beam length + len; the stop test comes per axle.
  e.stop().at(R, 10).shear(R, 10 + 0.0001).stop().at(R, 20).shear(R, 20 + 0.0001);
  e.stop().at(R, 0).at(R, 0.0001).stop().at(R, 3).at(R, 3.0001);
  e.stop().beside(R, 8).stop().beside(R, 11);
  e.stop().beside(R, 20).stop().beside(R, 23);
  e.stop().beside(R, 10).stop().beside(R, 13);  // the hinge
  e.at(R, 24).at(R, 27);
  expectSteps(positionsOf(m, 10.0f), e.steps);
}

TEST(TruckPositionsTest, OrderWithALeftOverhangAndSupportAtTheRightEnd) {
  BeamModel m = beamOn({2.0f, 10.0f, 20.0f}, 20.0f);
  addTruck(m, {0.0f, 4.0f}, {3000.0f, 1000.0f});
  constexpr Direction L = Direction::Left, R = Direction::Right;
  Expect e;
  e.at(L, -4).stop().at(L, 11).shear(L, 11 + 0.0001);
  e.stop().beside(L, -2).beside(L, 2);
  e.stop().beside(L, 6).beside(L, 10);
  // The last support stands at the end: on it and just short of it.
  e.stop().at(L, 16).at(L, 16 * 0.9999).at(L, 20).at(L, 20 * 0.9999);
  e.at(L, -4).at(L, 0);  // each axle at the free left end, rear axle first
  e.stop().at(R, 15).shear(R, 15 + 0.0001);
  e.stop().beside(R, 2).stop().beside(R, 6);
  e.stop().beside(R, 10).stop().beside(R, 14);
  e.stop().at(R, 20).at(R, 20 * 0.9999).stop().at(R, 24).at(R, 24 * 0.9999);
  e.at(R, 0).at(R, 4);
  expectSteps(positionsOf(m, 15.0f), e.steps);
}

TEST(TruckPositionsTest, TruckTooLongForTheIncrementToMoveIsRefused) {
  // At 3e7 behind the beam a single-precision position moves in steps of 2: an increment of 0.5
  // would leave the sweep where it stands for ever.
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  addPointLoad(m, 5.0f, 1000.0f);
  addTruck(m, {0.0f, 3.0e7f}, {1000.0f, 2000.0f});
  RunSettings settings;
  settings.graphIncrement = 0.5f;
  settings.truckIncrement = 0.5f;
  RunResults r;
  r.numStations = 3;
  EXPECT_THROW(runAnalysis(m, settings, r), std::invalid_argument);
  RunResults untouched;
  untouched.numStations = 3;
  EXPECT_TRUE(r == untouched);
}

}  // namespace
}  // namespace tev
