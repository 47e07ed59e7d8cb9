/*
 * Checks which truck axles land on a simple span and with what load, for each direction and
 * front-axle position. It also checks that solving at one position records that position and
 * direction and gives the expected support reactions. Facing Left, the axles sit at front plus
 * their distances. Facing Right, they sit at front minus them. An axle counts from 0 up to, but
 * not including, the beam length.
 */
#include "core/engine/truck_position.h"

#include <gtest/gtest.h>

#include "beam_fixtures.h"

namespace tev {
namespace {

using testing::addTruck;
using testing::beamOn;

TEST(TruckPositionTest, AxlesOnTheBeamFromTheLeftEndUpToButNotAtTheRightEnd) {
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  // Scales each axle load, so the loads 10, 20 and 30 become 5, 10 and 15.
  m.distributionFactor = 0.5f;
  const int t = addTruck(m, {0.0f, 3.0f, 7.0f}, {10.0f, 20.0f, 30.0f});
  struct Case {
    Direction dir;
    float front;
    std::vector<float> pos, load;
  };
  // Left at -3 puts axles at -3, 0 and 4; only the last two count, with loads 10 and 15. Right at
  // 10 puts them at 10, 7 and 3, and the one at 10 is off.
  const Case cases[] = {
      {Direction::Left, 0.0f, {0, 3, 7}, {5, 10, 15}},  // front axle exactly at 0 is on
      {Direction::Left, 3.0f, {3, 6}, {5, 10}},         // rear axle exactly at 10 is off
      {Direction::Left, -3.0f, {0, 4}, {10, 15}},
      {Direction::Left, 10.0f, {}, {}},
      {Direction::Right, 10.0f, {7, 3}, {10, 15}},
      {Direction::Right, 7.0f, {7, 4, 0}, {5, 10, 15}},
      {Direction::Right, -0.5f, {}, {}},
      {Direction::None, 5.0f, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << directionText(c.dir) << " at " << c.front);
    const AxlesOnBeam axles = placeTruck(m, t, c.dir, c.front);
    ASSERT_EQ(axles.count, static_cast<int>(c.pos.size()));
    // Axle slots are numbered from 1.
    for (int n = 1; n <= axles.count; ++n) {
      EXPECT_EQ(axles.pos[n], c.pos[n - 1]);
      EXPECT_EQ(axles.load[n], c.load[n - 1]);
    }
  }
  EXPECT_EQ(placeTruckLeft(m, t, -3.0f), placeTruck(m, t, Direction::Left, -3.0f));
  EXPECT_EQ(placeTruckRight(m, t, 7.0f), placeTruck(m, t, Direction::Right, 7.0f));
}

TEST(TruckPositionTest, SolveAtRecordsThePositionAndSolves) {
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  const int t = addTruck(m, {0.0f, 4.0f}, {1000.0f, 3000.0f});
  FactoredSystem system;
  ASSERT_TRUE(factorSystem(m, system));
  RunResults r;
  r.currentTruck = t;
  solveTruckAt(m, system, Direction::Right, 6.0f, r);  // axles at 6 and 2
  EXPECT_EQ(r.frontAxlePos, 6.0f);
  EXPECT_EQ(r.truckDirection, Direction::Right);
  EXPECT_EQ(r.axles.count, 2);
  // Reactions of a simple span of 10: the left support takes P × (10 − x) / 10 for an axle at x.
  // With axles at 6 and 2 that gives 1000 × 0.4 + 3000 × 0.8.
  EXPECT_NEAR(r.solution[1], 1000.0 * 0.4 + 3000.0 * 0.8, 1e-9);
  EXPECT_NEAR(r.solution[2], 1000.0 * 0.6 + 3000.0 * 0.2, 1e-9);
}

}  // namespace
}  // namespace tev
