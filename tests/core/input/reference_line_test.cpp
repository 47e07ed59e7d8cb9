/*
 * Checks reference-line stepping and distance resolving. The step functions move the line to the
 * next object position to the left or right, wrapping past the ends. The objects are supports,
 * section ends, hinges, point loads, distributed-load ends and the given active truck's axles.
 * resolveDistance turns typed text into a stored distance, and an r+ or r- offset counts from the
 * line's position.
 */
#include "core/input/reference_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tev {
namespace {

// Builds a one-section beam with supports at the given distances, stored from index 1.
BeamModel supportsAt(std::initializer_list<float> distances) {
  BeamModel m;
  m.numSupports = static_cast<int16_t>(distances.size());
  int i = 1;
  for (float d : distances) {
    m.supportDist[static_cast<std::size_t>(i++)] = d;
  }
  m.numSections = 1;
  return m;
}

TEST(ReferenceLine, StepsToTheNextObjectAndWrapsAround) {
  const BeamModel m = supportsAt({0, 40, 80});
  // From 0 nothing lies further left, so the line wraps to 80. Positions between objects or off
  // the beam (55, 100, -5) go to the nearest object in that direction or wrap.
  EXPECT_EQ(stepRefLineLeft(m, 40, 0), 0.0f);
  EXPECT_EQ(stepRefLineLeft(m, 0, 0), 80.0f);
  EXPECT_EQ(stepRefLineRight(m, 40, 0), 80.0f);
  EXPECT_EQ(stepRefLineRight(m, 80, 0), 0.0f);
  EXPECT_EQ(stepRefLineRight(m, 100, 0), 0.0f);
  EXPECT_EQ(stepRefLineLeft(m, -5, 0), 80.0f);
  EXPECT_EQ(stepRefLineLeft(m, 55, 0), 40.0f);
}

TEST(ReferenceLine, StaysWhenEveryObjectIsOnTheLine) {
  // When every object sits at 20, both steps leave the line at 20.
  BeamModel m = supportsAt({20, 20});
  m.sectionEnd[1] = 20;
  EXPECT_EQ(stepRefLineLeft(m, 20, 0), 20.0f);
  EXPECT_EQ(stepRefLineRight(m, 20, 0), 20.0f);
}

TEST(ReferenceLine, CandidatesAreEveryObjectWithinTheCountsAndTheActiveTrucksAxles) {
  BeamModel m = supportsAt({0, 100});
  m.sectionEnd[1] = 110;
  m.numHinges = 1;
  m.hingeDist[1] = 30;
  m.numPointLoads = 1;
  m.pointLoadDist[1] = 45;
  m.numDistLoads = 1;
  m.distLoadLeft[1] = 50;
  m.distLoadRight[1] = 60;
  m.pointLoadDist[2] = 47;  // beyond the count
  m.numTrucks = 2;
  m.truckNumAxles[2] = 2;
  m.axleDist[2][2] = 14;
  std::vector<float> rightSteps;
  float pos = 0;
  // Eight steps from 0 visit each object once in order and wrap back to 0. 47 is no stop because
  // it lies past numPointLoads, and 14 is one because it is an axle of active truck 2.
  for (int i = 0; i < 8; ++i) {
    pos = stepRefLineRight(m, pos, 2);
    rightSteps.push_back(pos);
  }
  EXPECT_EQ(rightSteps, (std::vector<float>{14, 30, 45, 50, 60, 100, 110, 0}));
  // Truck 1 has no axles: 14 is no longer a stop.
  EXPECT_EQ(stepRefLineRight(m, 0, 1), 30.0f);
}

TEST(ReferenceLine, RelativeDistancesResolveAgainstTheLine) {
  struct Case {
    std::string typed;
    float stored;
    std::string shown;
  };
  // The line is at 20: r+5 gives 25, r-25 gives -5, and a bare r gives 20. R works as well as r,
  // and surrounding blanks are dropped. Only a relative entry is reshown as its number with a
  // leading blank. Other text stays as typed, with "5r" storing 5 and "abc" storing 0.
  const std::vector<Case> cases = {
      {"r+5", 25, " 25"},       {"r-5", 15, " 15"}, {"R5", 25, " 25"},      {"r", 20, " 20"},
      {"  r+5 ", 25, " 25"},    {"r-25", -5, "-5"}, {"5r", 5, "5r"},        {"12.5", 12.5f, "12.5"},
      {"1 200", 1200, "1 200"}, {"abc", 0, "abc"},  {"r+1e2", 120, " 120"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const ResolvedDistance d = resolveDistance(c.typed, 20.0f);
    ASSERT_TRUE(d.value.has_value());
    EXPECT_EQ(*d.value, c.stored);
    EXPECT_EQ(d.shown, c.shown);
  }
}

TEST(ReferenceLine, ASumBeyondSinglePrecisionHasNoValue) {
  // 3e38 plus 3e38 exceeds float range, and so does 1e39, so neither has a value.
  EXPECT_FALSE(resolveDistance("r+3e38", 3e38f).value.has_value());
  EXPECT_FALSE(resolveDistance("1e39", 0).value.has_value());
}

}  // namespace
}  // namespace tev
