/*
 * Tests changing an input table's item count: which fields of dropped rows are cleared, how
 * out-of-range or unparsable counts are refused with each table's message, how typed counts are
 * rounded, and how the active truck follows a change in the number of trucks. applyCount takes the
 * table, the active truck and the typed text; applyTruckCount takes the text and the current
 * active truck and returns the new one.
 */
#include "core/input/counts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tev {
namespace {

BeamModel fiveSupports() {
  BeamModel m;
  initNewProject(m);
  m.numSupports = 5;
  for (int i = 1; i <= 5; ++i) {
    m.supportDist[static_cast<std::size_t>(i)] = 10.0f * static_cast<float>(i);
    m.supportDesc[static_cast<std::size_t>(i)] = "S" + std::to_string(i);
  }
  return m;
}

TEST(Counts, ASmallerCountClearsTheDroppedItems) {
  BeamModel m = fiveSupports();
  CountOutcome c = applyCount(m, InputTable::Supports, 0, "3");
  EXPECT_TRUE(c.accepted && c.changed);
  EXPECT_EQ(m.numSupports, 3);
  EXPECT_EQ(m.supportDist[4], 0.0f);
  EXPECT_EQ(m.supportDesc[5], "");
  EXPECT_EQ(m.supportDist[3], 30.0f);
  // Raising the count again does not bring back cleared data: the fifth support returns with
  // distance 0.
  c = applyCount(m, InputTable::Supports, 0, "5");
  EXPECT_EQ(m.numSupports, 5);
  EXPECT_EQ(m.supportDist[5], 0.0f);
}

TEST(Counts, WhatADecreaseClearsDependsOnTheTable) {
  BeamModel m;
  initNewProject(m);
  m.numSections = 2;
  m.sectionDesc[2] = "Pier";
  m.sectionEnd[2] = 40;
  m.sectionInertia[2] = 300;
  m.sectionWeight[2] = 50;
  m.numPointLoads = 2;
  m.pointLoadDesc[2] = "Crane";
  m.pointLoadDist[2] = 5;
  m.pointLoadMag[2] = 100;
  // Dropping a section clears its description and end but keeps its inertia and weight.
  applyCount(m, InputTable::Sections, 0, "1");
  EXPECT_EQ(m.sectionDesc[2], "");
  EXPECT_EQ(m.sectionEnd[2], 0.0f);
  EXPECT_EQ(m.sectionInertia[2], 300.0f);
  EXPECT_EQ(m.sectionWeight[2], 50.0f);
  // Dropping a point load clears its distance and magnitude but keeps its description, the
  // opposite choice to sections.
  applyCount(m, InputTable::PointLoads, 0, "1");
  EXPECT_EQ(m.pointLoadDist[2], 0.0f);
  EXPECT_EQ(m.pointLoadMag[2], 0.0f);
  EXPECT_EQ(m.pointLoadDesc[2], "Crane");
}

TEST(Counts, CountsOutsideTheLimitsAreRefusedWithTheTablesMessage) {
  struct Case {
    InputTable table;
    std::string typed;
    std::string message;
  };
  const std::vector<Case> cases = {
      {InputTable::Supports, "13", "The number of supports must be between 2 and 12. "},
      {InputTable::Supports, "1", "The number of supports must be between 2 and 12. "},
      {InputTable::Supports, "32768", "The number of supports must be between 2 and 12. "},
      {InputTable::Supports, "-3", "The number of supports must be between 2 and 12. "},
      {InputTable::Sections, "0", "The number of sections must be between 1 and 100. "},
      {InputTable::Sections, "", "The number of sections must be between 1 and 100. "},
      {InputTable::Hinges, "2", "The maximum number of hinges = number of supports minus two."},
      {InputTable::PointLoads, "101", "The maximum number of point loads 100"},
      {InputTable::PointLoads, "99999999999999999999", "The maximum number of point loads 100"},
      {InputTable::DistLoads, "101", "The maximum number of distributed loads = 100"},
      {InputTable::TruckAxles, "21", "The maximum number of axles 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    BeamModel m;
    initNewProject(m);
    m.numSupports = 3;
    m.numTrucks = 1;
    m.truckNumAxles[1] = 3;
    // A refused count must leave the model equal to this copy and report the count it held before.
    const BeamModel before = m;
    const CountOutcome out = applyCount(m, c.table, 1, c.typed);
    EXPECT_FALSE(out.accepted);
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(out.count, itemCount(before, c.table, 1));
    EXPECT_EQ(m, before);
  }
}

TEST(Counts, RoundsToTheNearestWholeNumberHalvesToEven) {
  BeamModel m;
  initNewProject(m);
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4; the last call, 3.0, leaves three
  // point loads.
  EXPECT_EQ(applyCount(m, InputTable::PointLoads, 0, "2.5").count, 2);
  EXPECT_EQ(applyCount(m, InputTable::PointLoads, 0, "3.5").count, 4);
  EXPECT_EQ(applyCount(m, InputTable::PointLoads, 0, "3.0").count, 3);
  EXPECT_EQ(m.numPointLoads, 3);
}

TEST(Counts, HingeLimitIsTestedOnlyOnAChange) {
  BeamModel m;
  initNewProject(m);
  m.numHinges = 1;  // the supports were reduced after the hinge was entered
  // A count equal to the current one is accepted as no change, so a hinge already past the limit
  // is not refused.
  const CountOutcome c = applyCount(m, InputTable::Hinges, 0, "1");
  EXPECT_TRUE(c.accepted);
  EXPECT_FALSE(c.changed);
}

TEST(Counts, AxlesNeedAnActiveTruck) {
  BeamModel m;
  initNewProject(m);
  // With active truck 0 the axle count is refused without any message.
  const CountOutcome c = applyCount(m, InputTable::TruckAxles, 0, "3");
  EXPECT_FALSE(c.accepted);
  EXPECT_TRUE(c.message.empty());
}

TEST(Counts, TrucksInSeries) {
  BeamModel m;
  initNewProject(m);
  // Going from no trucks to three makes truck 1 active.
  TruckCountOutcome c = applyTruckCount(m, "3", 0);
  EXPECT_TRUE(c.accepted && c.changed);
  EXPECT_EQ(m.numTrucks, 3);
  EXPECT_EQ(c.activeTruck, 1);
  m.truckName[3] = "HS20";
  m.truckNumAxles[3] = 2;
  m.axleLoad[3][2] = 32000;
  // Dropping to two trucks while truck 3 is active moves the active truck to 2 and clears truck
  // 3's name, axle count and loads.
  c = applyTruckCount(m, "2", 3);
  EXPECT_EQ(c.activeTruck, 2);
  EXPECT_EQ(m.truckName[3], "");
  EXPECT_EQ(m.truckNumAxles[3], 0);
  EXPECT_EQ(m.axleLoad[3][2], 0.0f);
  // A refused truck count keeps both the model's count and the reported count at 2.
  c = applyTruckCount(m, "41", 2);
  EXPECT_FALSE(c.accepted);
  EXPECT_EQ(c.message, "The maximum number of Trucks in Series is 40");
  EXPECT_EQ(c.count, 2);
  EXPECT_EQ(m.numTrucks, 2);
  // With no trucks left, the active truck becomes 0.
  c = applyTruckCount(m, "0", 2);
  EXPECT_EQ(c.activeTruck, 0);
}

}  // namespace
}  // namespace tev
