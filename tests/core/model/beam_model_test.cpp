/*
 * Tests the clearing functions on a fully populated metric model. clearProject turns it into a new
 * project that keeps the unit, force-unit and weight flags. clearTruckSeries empties only the
 * trucks and leaves the rest of the project. Both resets touch only counted slots, so array
 * entries above a count survive.
 */
#include "core/model/beam_model.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

// A metric project with every list in use, three trucks and a reduced factor.
BeamModel fullModel() {
  BeamModel m;
  m.structureId = "Bridge";
  m.projectDescription = "Two spans";
  m.projectNotes = "Notes";
  m.unitSystem = true;
  m.forceUnit = true;
  m.includeWeight = true;
  m.modulusE = 200000.0f;
  m.numSupports = 3;
  m.numSections = 2;
  m.numHinges = 1;
  m.numPointLoads = 1;
  m.numDistLoads = 1;
  for (int i = 1; i <= 3; ++i) {
    m.supportDist[i] = 10.0f * static_cast<float>(i);
    m.supportDesc[i] = "S";
  }
  for (int i = 1; i <= 2; ++i) {
    m.sectionEnd[i] = 15.0f * static_cast<float>(i);
    m.sectionDesc[i] = "Sec";
    m.sectionInertia[i] = 1e9f;
    m.sectionWeight[i] = 5000.0f;
    m.sectionTolvaModulus[i] = 210000.0f;
    m.sectionTolvaFile[i] = "beam.tlv";
  }
  m.hingeDist[1] = 12.0f;
  m.hingeDesc[1] = "H";
  m.pointLoadDist[1] = 3.0f;
  m.pointLoadMag[1] = 1000.0f;
  m.pointLoadDesc[1] = "P";
  m.distLoadLeft[1] = 1.0f;
  m.distLoadRight[1] = 2.0f;
  m.distLoadMag[1] = 300.0f;
  m.distLoadDesc[1] = "W";
  m.truckSeriesName = "Series";
  m.distributionFactor = 0.6f;
  m.numTrucks = 3;
  for (int t = 1; t <= 3; ++t) {
    m.truckName[t] = "Truck";
    m.truckNumAxles[t] = static_cast<int16_t>(t + 1);
    // Truck t gets t + 1 axles, so the three trucks hold 2, 3 and 4 axles and every filled slot
    // must be emptied.
    for (int a = 1; a <= t + 1; ++a) {
      m.axleDist[t][a] = static_cast<float>(a);
      m.axleLoad[t][a] = 1000.0f;
    }
  }
  return m;
}

TEST(BeamModel, ClearProjectLeavesANewProjectInTheSameUnits) {
  BeamModel m = fullModel();
  clearProject(m);

  BeamModel expected;  // every field empty or zero
  expected.unitSystem = true;
  expected.forceUnit = true;
  expected.includeWeight = true;
  expected.numSupports = 2;
  expected.numSections = 1;
  // Whole models are compared, so any field clearProject misses fails here. Apart from the kept
  // flags, the result has two supports and one section, and the factor of 1 is also checked on its
  // own.
  EXPECT_EQ(m, expected);
  EXPECT_EQ(m.distributionFactor, 1.0f);
}

TEST(BeamModel, ClearTruckSeriesEmptiesEveryTruckItHeld) {
  BeamModel m = fullModel();
  clearTruckSeries(m);
  EXPECT_EQ(m.truckSeriesName, "");
  EXPECT_EQ(m.numTrucks, 0);
  EXPECT_EQ(m.distributionFactor, 1.0f);
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(m.truckName[t], "");
    EXPECT_EQ(m.truckNumAxles[t], 0);
    // Each truck's whole axle rows must match a default model, so every filled slot is reset, not
    // only the counts.
    EXPECT_EQ(m.axleDist[t], BeamModel{}.axleDist[t]);
    EXPECT_EQ(m.axleLoad[t], BeamModel{}.axleLoad[t]);
  }
  // The rest of the project stays.
  EXPECT_EQ(m.numSupports, 3);
  EXPECT_EQ(m.structureId, "Bridge");
}

TEST(BeamModel, SlotsAboveACountSurviveAClear) {
  BeamModel m = fullModel();
  m.numSupports = 2;  // support 3 is now an old value outside the model
  clearProject(m);
  // Support 3 keeps its 30 from fullModel because it lay above the count when cleared, while
  // support 2, inside the count, becomes 0.
  EXPECT_EQ(m.supportDist[3], 30.0f);
  EXPECT_EQ(m.supportDist[2], 0.0f);
}

}  // namespace
}  // namespace tev
