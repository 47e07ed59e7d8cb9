#include "core/input/truck_commands.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

TEST(TruckCommands, ActiveTruckStepsRoundTheSeries) {
  BeamModel m;
  m.numTrucks = 3;
  EXPECT_EQ(stepActiveTruck(m, 1, true), 2);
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
  EXPECT_EQ(validActiveTruck(m, 5), 2);
  EXPECT_FALSE(noActiveTruckMessage(m, 2).has_value());
}

}  // namespace
}  // namespace tev
