// Older project files are read through readProjectFile's procedure.
#include <gtest/gtest.h>

#include <string>

#include "core/files/project_file.h"
#include "core/model/limits.h"

namespace tev {
namespace {

// The notice readProjectData returns for a file of an older version, built around that version's
// number.
std::string notice(const std::string& version) {
  return "The data file is a TEV " + version +
         " file. The data will be updated to TEV 3.3 format. If you want to preserve the original "
         "TEV " +
         version + " file, save your work under a new name.";
}

// Three supports, two sections, a hinge, a point load and a distributed load, numbers only.
std::string numbersOnlyFile(const std::string& tag, bool metric = false) {
  // The metric flag is the seventh header field. After the header come the supports at 0, 60 and
  // 120, the sections as end and inertia (50,1.5 and 120,2), the hinge at 60, the point load of
  // 500 at 30, and the distributed load of -35 from 10 to 20.
  return "\"" + tag + "\"\r\n3,2,1,1,1,29000," + (metric ? "#TRUE#" : "#FALSE#") +
         ",0,0,0\r\n0\r\n60\r\n120\r\n50,1.5\r\n120,2\r\n60\r\n30,500\r\n10,20,-35\r\n";
}

// The eighth header field gives the axle count. Axle a is written at a-1 plus 0.5 with load
// a*1000, so axle 5 sits at 4.5 with 5000, as the test checks.
std::string tev20File(int axles) {
  std::string bytes = "\"TEV2.0\"\r\n2,1,0,0,0,200000,#TRUE#," + std::to_string(axles) +
                      ",0,0\r\n0\r\n30\r\n30,1E+09\r\n";
  for (int a = 1; a <= axles; ++a) {
    bytes += std::to_string(a - 1) + ".5," + std::to_string(a * 1000) + "\r\n";
  }
  return bytes;
}

// The two variants differ in the header's truck count and last field, which is text in one and a
// number in the other. Only the variant with a truck adds a truck record with factor 0.8 and two
// axle records.
std::string tev30File(bool withTruck) {
  return std::string("\"TEV3.0\"\r\n\"Id\"\r\n\"Desc\"\r\n\"Notes\"\r\n") +
         (withTruck ? "2,1,0,0,0,29000,#FALSE#,2,0.5,0,0,\"any form\"\r\n"
                    : "2,1,0,0,0,29000,#FALSE#,0,0.5,0,0,3.25\r\n") +
         "\"A\",0\r\n\"B\",60\r\n\"S1\",60,900,10,0,\"\"\r\n" +
         (withTruck ? "\"Truck\",0.8\r\n0,8000\r\n14,32000\r\n" : "");
}

const std::string kTev32File =
    "\"TEV3.2\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n3,1,0,1,0,29000,#FALSE#,0\r\n\"\",0\r\n\"\",60\r\n"
    "\"\",120\r\n\"\",120,900,0,0,\"\"\r\n\"\",30,500\r\n";

// Fails the calling test unless the bytes load. It hands back the status, message and notice
// through result when one is given.
BeamModel read(const std::string& bytes, ProjectReadResult* result = nullptr) {
  BeamModel m;
  const ProjectReadResult r = readProjectData(bytes, m);
  EXPECT_EQ(r.status, ProjectReadStatus::Loaded) << r.message;
  if (result != nullptr) {
    *result = r;
  }
  return m;
}

TEST(OlderProjectFile, Version1HoldsNumbersOnlyAndVersion10InertiaInFeet) {
  // The feet-to-inches factor of 1.0 applies whatever the unit system says.
  const struct {
    const char* tag;
    bool metric;
    float inertia1;
    float inertia2;
  } cases[] = {{"TEV1.0", false, 31104.0f, 41472.0f},
               {"TEV1.0", true, 31104.0f, 41472.0f},
               {"TEV1.1", false, 1.5f, 2.0f}};
  // In TEV1.0 the inertia is in feet to the fourth power: 1.5 * 12^4 = 1.5 * 20736 = 31104, and 2
  // * 20736 = 41472. TEV1.1 keeps the file's values.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.metric ? " metric" : " US Customary"));
    BeamModel expected;
    expected.unitSystem = c.metric;
    expected.modulusE = 29000.0f;
    expected.numSupports = 3;
    expected.supportDist[2] = 60.0f;
    expected.supportDist[3] = 120.0f;
    expected.numSections = 2;
    expected.sectionEnd[1] = 50.0f;
    expected.sectionInertia[1] = c.inertia1;
    expected.sectionEnd[2] = 120.0f;
    expected.sectionInertia[2] = c.inertia2;
    expected.numHinges = 1;
    expected.hingeDist[1] = 60.0f;
    expected.numPointLoads = 1;
    expected.pointLoadDist[1] = 30.0f;
    expected.pointLoadMag[1] = 500.0f;
    expected.numDistLoads = 1;
    expected.distLoadLeft[1] = 10.0f;
    expected.distLoadRight[1] = 20.0f;
    expected.distLoadMag[1] = -35.0f;
    EXPECT_EQ(read(numbersOnlyFile(c.tag, c.metric)), expected);
  }
}

TEST(OlderProjectFile, Version20TruckHasAxlesOrIsNoTruck) {
  // A file with zero axles gives no truck at all, and its inertia 1E+09 reads as 1e9f.
  const BeamModel none = read(tev20File(0));
  EXPECT_TRUE(none.unitSystem);
  EXPECT_EQ(none.sectionInertia[1], 1e9f);
  EXPECT_EQ(none.numTrucks, 0);
  EXPECT_EQ(none.truckNumAxles[1], 0);

  const BeamModel five = read(tev20File(5));
  EXPECT_EQ(five.numTrucks, 1);
  EXPECT_EQ(five.truckNumAxles[1], 5);
  EXPECT_EQ(five.truckName[1], "");
  EXPECT_EQ(five.truckSeriesName, "");
  EXPECT_EQ(five.distributionFactor, 1.0f);
  EXPECT_EQ(five.axleDist[1][1], 0.5f);
  EXPECT_EQ(five.axleDist[1][5], 4.5f);
  EXPECT_EQ(five.axleLoad[1][5], 5000.0f);
}

TEST(OlderProjectFile, Version30TakesTheTrucksFactorOverTheHeaders) {
  // With a truck, the factor is the truck record's 0.8 rather than the header's 0.5. Without one,
  // the header's 0.5 stays.
  const BeamModel withTruck = read(tev30File(true));
  EXPECT_EQ(withTruck.structureId, "Id");
  EXPECT_EQ(withTruck.projectNotes, "Notes");
  EXPECT_EQ(withTruck.supportDesc[2], "B");
  EXPECT_EQ(withTruck.sectionWeight[1], 10.0f);
  EXPECT_EQ(withTruck.numTrucks, 1);
  EXPECT_EQ(withTruck.truckName[1], "Truck");
  EXPECT_EQ(withTruck.truckSeriesName, "");
  EXPECT_EQ(withTruck.distributionFactor, 0.8f);
  EXPECT_EQ(withTruck.axleDist[1][2], 14.0f);
  EXPECT_EQ(withTruck.axleLoad[1][2], 32000.0f);

  const BeamModel noTruck = read(tev30File(false));
  EXPECT_EQ(noTruck.numTrucks, 0);
  EXPECT_EQ(noTruck.distributionFactor, 0.5f);
  EXPECT_EQ(noTruck.sectionInertia[1], 900.0f);
}

TEST(OlderProjectFile, NoticesAndForceUnitByVersion) {
  const struct {
    const char* name;
    std::string bytes;
    std::string notice;
    bool forceUnitAfter;  // read over a model whose forceUnit is set
  } cases[] = {
      {"TEV1.0", numbersOnlyFile("TEV1.0"), notice("1.0"), true},
      {"TEV1.1", numbersOnlyFile("TEV1.1"), notice("1.1"), true},
      {"TEV2.0", tev20File(2), notice("2.0"), true},
      {"TEV3.0", tev30File(true), "", true},
      {"TEV3.2", kTev32File, "", true},
      {"TEV3.3",
       "\"TEV3.3\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n2,1,0,0,0,1,#FALSE#,0,#FALSE#,0\r\n"
       "\"\",0\r\n\"\",1\r\n\"\",1,1,0,0,\"\"\r\n",
       "", false},
  };
  // Each read starts from a model with forceUnit set. Only the TEV3.3 case ends with it false,
  // while older versions leave the caller's value.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BeamModel m;
    m.forceUnit = true;
    const ProjectReadResult result = readProjectData(c.bytes, m);
    EXPECT_EQ(result.status, ProjectReadStatus::Loaded);
    EXPECT_EQ(result.notice, c.notice);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(m.forceUnit, c.forceUnitAfter);
  }
}

TEST(OlderProjectFile, AFailedOldFileStillGivesItsNotice) {
  BeamModel m;
  // The cut after 60 bytes ends the file inside its records. The 2.0 notice still comes with the
  // failure, and the default model stays default.
  const ProjectReadResult result = readProjectData(tev20File(3).substr(0, 60), m);
  EXPECT_EQ(result.status, ProjectReadStatus::Failed);
  EXPECT_EQ(result.notice, notice("2.0"));
  EXPECT_EQ(m, BeamModel{});
}

TEST(OlderProjectFile, InertiaTooLargeInInchesIsALoadFailure) {
  std::string bytes = numbersOnlyFile("TEV1.0");
  // 3E+37 times 20736 is about 6.2E+41, beyond the float range. The reason names record 6 because
  // it comes after the tag, the header and the three supports.
  bytes.replace(bytes.find("50,1.5"), 6, "50,3E+37");
  BeamModel m;
  const ProjectReadResult result = readProjectData(bytes, m);
  EXPECT_EQ(result.status, ProjectReadStatus::Failed);
  EXPECT_NE(result.message.find("Record 6 holds the moment of inertia of section 1 as 3E+37, "
                                "which is too large once converted."),
            std::string::npos)
      << result.message;
}

}  // namespace
}  // namespace tev
