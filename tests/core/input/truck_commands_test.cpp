/*
 * Checks the truck-series helpers on a bare BeamModel with only numTrucks set. Stepping the active
 * truck forward or back wraps round the ends. validActiveTruck clamps an index into 1..numTrucks,
 * giving 0 when there are no trucks. activeTruckOfReplacedModel decides which truck stays active
 * when a whole model is put in place.
 */
#include "core/input/truck_commands.h"

#include <gtest/gtest.h>

#include "core/model/limits.h"

namespace tev {
namespace {

TEST(TruckCommands, ActiveTruckStepsRoundTheSeries) {
  BeamModel m;
  m.numTrucks = 3;
  EXPECT_EQ(stepActiveTruck(m, 1, true), 2);
  // Forward from the last truck (3) wraps to 1, and back from 1 wraps to 3; with a single truck
  // both directions stay on 1.
  EXPECT_EQ(stepActiveTruck(m, 3, true), 1);
  EXPECT_EQ(stepActiveTruck(m, 1, false), 3);
  EXPECT_EQ(stepActiveTruck(m, 2, false), 1);
  m.numTrucks = 1;
  EXPECT_EQ(stepActiveTruck(m, 1, true), 1);
  EXPECT_EQ(stepActiveTruck(m, 1, false), 1);
}

TEST(TruckCommands, ActiveTruckStaysWithinTheSeries) {
  BeamModel m;
  EXPECT_EQ(validActiveTruck(m, 3), 0);
  EXPECT_TRUE(noActiveTruckMessage(m, 0).has_value());
  m.numTrucks = 2;
  EXPECT_EQ(validActiveTruck(m, 0), 1);
  EXPECT_EQ(validActiveTruck(m, 2), 2);
  // Clamping, not wrapping: 5 with two trucks gives 2, and 0 is raised to 1.
  EXPECT_EQ(validActiveTruck(m, 5), 2);
  EXPECT_FALSE(noActiveTruckMessage(m, 2).has_value());
}

// A model put in place whole keeps a truck it still has; otherwise the series starts at truck 1.
TEST(TruckCommands, ReplacedModelKeepsItsActiveTruckOrStartsAtTheFirst) {
  struct Case {
    int numTrucks, active, expected;
  };
  // Unlike validActiveTruck, an index outside 1..numTrucks falls back to 1 rather than to the
  // nearest end, so 5 of 3 gives 1. A count above kMaxTrucks also gives 1, even when the active
  // index equals that count.
  const Case cases[] = {{0, 0, 0}, {0, 3, 0}, {3, 0, 1},  {3, 2, 2},
                        {3, 3, 3}, {3, 5, 1}, {3, -1, 1}, {kMaxTrucks + 1, kMaxTrucks + 1, 1}};
  for (const Case& c : cases) {
    BeamModel m;
    m.numTrucks = static_cast<int16_t>(c.numTrucks);
    EXPECT_EQ(activeTruckOfReplacedModel(m, c.active), c.expected)
        << c.numTrucks << " trucks, active " << c.active;
  }
}

}  // namespace
}  // namespace tev
