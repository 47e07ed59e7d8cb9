/*
 * Tests unit conversion of a BeamModel between US Customary and metric. convertToMetric and
 * convertToEnglish scale only the entries inside each count and leave unitless values alone.
 * unitConversionRefusal names a value that would pass single-precision range once scaled.
 * switchUnits changes system and force unit together, and unitSwitchRefusal refuses only a real
 * change of system.
 */
#include "core/input/unit_conversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/input/input_tables.h"
#include "core/text/number_text.h"

namespace tev {
namespace {

TEST(UnitConversion, ConvertsEveryCountedValueAndDriftsOnTheWayBack) {
  BeamModel m;
  initNewProject(m);
  m.supportDist[2] = 100.0f;
  m.sectionEnd[1] = 100.0f;
  m.sectionInertia[1] = 1.0f;
  m.sectionWeight[1] = 1.0f;
  m.sectionTolvaModulus[1] = 29000.0f;
  m.modulusE = 29000.0f;
  m.numPointLoads = 1;
  m.pointLoadMag[1] = 10000.0f;
  m.distributionFactor = 0.62f;
  m.numTrucks = 1;
  m.truckNumAxles[1] = 1;
  m.axleDist[1][1] = 14.0f;
  m.axleLoad[1][1] = 32000.0f;
  m.pointLoadMag[2] = 5.0f;  // beyond the count
  m.axleLoad[2][1] = 5.0f;   // beyond the trucks

  // Distances scale by 0.3048, so 100 becomes 30.48; an inertia of 1 becomes 416231 and a weight
  // of 1 becomes 14.5939. Modulus, axle distance and axle load are expected as the double product
  // rounded once to float, as the static_casts mirror.
  convertToMetric(m);
  EXPECT_TRUE(m.unitSystem);
  EXPECT_EQ(m.supportDist[2], 30.48f);
  EXPECT_EQ(m.sectionInertia[1], 416231.0f);
  EXPECT_EQ(m.sectionWeight[1], 14.5939f);
  EXPECT_EQ(m.modulusE, static_cast<float>(29000.0 * 6.89476));
  // The Tolva modulus of a section scales by the same factor as modulusE, so equal inputs stay
  // bit-for-bit equal.
  EXPECT_EQ(m.sectionTolvaModulus[1], m.modulusE);
  EXPECT_EQ(m.axleDist[1][1], static_cast<float>(14.0 * 0.3048));
  EXPECT_EQ(m.axleLoad[1][1], static_cast<float>(32000.0 * 4.44822));
  EXPECT_EQ(m.distributionFactor, 0.62f);
  EXPECT_EQ(m.pointLoadMag[2], 5.0f);
  EXPECT_EQ(m.axleLoad[2][1], 5.0f);
  m.forceUnit = true;
  // With forceUnit set, forces are shown in kilo-units: 10000 lbf becomes 44482.2 N and is shown
  // as 44.4822.
  EXPECT_EQ(cellText(m, InputTable::PointLoads, 0, 1, 3), " 44.4822");
  EXPECT_EQ(numberText(m.modulusE), " 199948");

  convertToEnglish(m);
  EXPECT_FALSE(m.unitSystem);
  // The way back uses 3.2808, not the exact inverse of 0.3048, so 100 ft returns as 30.48 × 3.2808
  // = 99.99878 rather than 100.
  EXPECT_EQ(m.supportDist[2], static_cast<float>(static_cast<double>(30.48f) * 3.2808));
  EXPECT_EQ(numberText(m.supportDist[2]), " 99.99878");
}

TEST(UnitConversion, AValueBeyondSinglePrecisionOnceConvertedRefusesTheConversion) {
  struct Case {
    bool toMetric;
    void (*set)(BeamModel&);
    std::optional<std::string> refusal;
  };
  // 1.83e38 × 3.2808 passes the float maximum of about 3.4e38, while 1.03e38 stays just under it.
  // Inertia 1e33 × 416231 also overflows, and -1e38 shows that a negative value is checked by its
  // size.
  const Case cases[] = {
      {false, [](BeamModel& m) { m.sectionEnd[1] = 1.83e38f; },
       "The distance to the end of section 1 is too large once converted to US Customary units. "
       "The units stay as they were."},
      {true, [](BeamModel& m) { m.sectionInertia[1] = 1e33f; },
       "The moment of inertia of section 1 is too large once converted to metric units. The "
       "units stay as they were."},
      {true,
       [](BeamModel& m) {
         m.numTrucks = 1;
         m.truckNumAxles[1] = 2;
         m.axleLoad[1][2] = -1e38f;
       },
       "The load of axle 2 of truck 1 is too large once converted to metric units. The units "
       "stay as they were."},
      {true,
       [](BeamModel& m) {
         // The message numbers combinations from 1, so vector index 1 is reported as combination
         // 2.
         m.liveLoad.combinations.resize(2);
         m.liveLoad.combinations[1].laneLoad = 1e38f;
       },
       "The lane load of combination 2 is too large once converted to metric units. The units "
       "stay as they were."},
      // The largest values that still convert, and one beyond the counts.
      {false, [](BeamModel& m) { m.sectionEnd[1] = 1.03e38f; }, std::nullopt},
      {false, [](BeamModel& m) { m.supportDist[3] = 3.4e38f; }, std::nullopt},
  };
  // Each case starts in the system opposite its target, so the refusal is checked for a real
  // conversion.
  for (const Case& c : cases) {
    BeamModel m;
    initNewProject(m);
    m.unitSystem = !c.toMetric;
    c.set(m);
    EXPECT_EQ(unitConversionRefusal(m, c.toMetric), c.refusal);
  }
}

// Lane loads are forces per length like the distributed loads, whatever combination holds them.
TEST(UnitConversion, LaneLoadsConvertLikeDistributedLoads) {
  BeamModel m;
  initNewProject(m);
  m.numDistLoads = 1;
  m.distLoadMag[1] = 640.0f;
  m.liveLoad.combinations.resize(2);
  m.liveLoad.combinations[0].laneLoad = 640.0f;
  convertToMetric(m);
  // Lane load 640 in combination 1 must end equal to the distributed load converted from the same
  // 640, both ways. The unset lane load of combination 2 stays 0.
  EXPECT_EQ(m.liveLoad.combinations[0].laneLoad, m.distLoadMag[1]);
  EXPECT_EQ(m.liveLoad.combinations[1].laneLoad, 0.0f);
  convertToEnglish(m);
  EXPECT_EQ(m.liveLoad.combinations[0].laneLoad, m.distLoadMag[1]);
  EXPECT_NE(m.liveLoad.combinations[0].laneLoad, 640.0f) << "the factors drift";
}

// Values convert only when fromMetric differs from toMetric; forceUnit always takes the kilo flag,
// even when no value moves.
TEST(UnitConversion, ASwitchConvertsOnlyWhenTheSystemChangesAndAlwaysTakesTheForceUnit) {
  struct Case {
    bool fromMetric;
    bool toMetric;
    bool kilo;
    float supportDist;
  };
  const Case cases[] = {
      {false, true, true, 30.48f},
      {false, true, false, 30.48f},
      {true, false, false, static_cast<float>(100.0 * 3.2808)},
      {false, false, true, 100.0f},
      {true, true, false, 100.0f},
  };
  for (const Case& c : cases) {
    BeamModel m;
    initNewProject(m);
    m.unitSystem = c.fromMetric;
    m.forceUnit = !c.kilo;
    m.supportDist[2] = 100.0f;
    switchUnits(m, c.toMetric, c.kilo);
    EXPECT_EQ(m.unitSystem, c.toMetric);
    EXPECT_EQ(m.forceUnit, c.kilo);
    EXPECT_EQ(m.supportDist[2], c.supportDist) << c.fromMetric << " to " << c.toMetric;
  }
}

TEST(UnitConversion, OnlyAChangeOfSystemCanBeRefused) {
  BeamModel m;
  initNewProject(m);
  m.sectionInertia[1] = 1e33f;
  // The model starts in US Customary units, so asking for them again is not refused. Asking for
  // metric gives the inertia refusal, since 1e33 × 416231 exceeds the float range.
  EXPECT_EQ(unitSwitchRefusal(m, false), std::nullopt);
  EXPECT_EQ(unitSwitchRefusal(m, true), unitConversionRefusal(m, true));
  EXPECT_NE(unitSwitchRefusal(m, true), std::nullopt);
}

TEST(UnitConversion, ModulusLabel) {
  // The label follows the unit system: ksi for US Customary, MPa for metric.
  EXPECT_EQ(modulusLabel(false), "Modulus of Elasticity (ksi.)");
  EXPECT_EQ(modulusLabel(true), "Modulus of Elasticity (MPa)");
}

}  // namespace
}  // namespace tev
