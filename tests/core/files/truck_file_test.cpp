#include "core/files/truck_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/model/limits.h"
#include "sample_models.h"
#include "scripted_answer.h"
#include "temp_dir.h"

namespace tev {
namespace {

const std::string kUsToMetric =
    "The file you have choosen includes truck data in US Customary units, however you are "
    "currently working in metric units. In order to use this data within TEV, it will need to be "
    "converted into the proper units. The program can do this automatically. Do you want to do "
    "this now?";
const std::string kMetricToUs =
    "The file you have choosen includes truck data in Metric units, however you are currently "
    "working in US Customary units. In order to use this data within TEV, it will need to be "
    "converted into the proper units. The program can do this automatically. Do you want to do "
    "this now?";

std::string failure(const std::string& kind, const std::string& reason) {
  return "An error occurred while trying to load the " + kind + ". " + reason +
         " The current project was not changed. If you continue to get this error, please "
         "contact the program developer at " +
         kSupportEmail + ".";
}

using test::ScriptedAnswer;

// A project of `units` with two trucks, truck 1 of five axles, and a distribution factor of 0.7.
BeamModel projectWithTrucks(bool metric) {
  BeamModel m = test::twoSpanExample();
  m.unitSystem = metric;
  m.truckSeriesName = "Old series";
  m.distributionFactor = 0.7f;
  m.numTrucks = 2;
  m.truckName[1] = "Five axles";
  m.truckNumAxles[1] = 5;
  for (int a = 1; a <= 5; ++a) {
    m.axleDist[1][a] = static_cast<float>(a);
    m.axleLoad[1][a] = 1000.0f * static_cast<float>(a);
  }
  m.truckName[2] = "Other";
  return m;
}

// A metric truck file of three axles, 4.3 m apart, of `load` newtons each.
std::string metricTruckFile(float load) {
  BeamModel m;
  m.unitSystem = true;
  m.numTrucks = 1;
  m.truckName[1] = "Metric truck";
  m.truckNumAxles[1] = 3;
  for (int a = 1; a <= 3; ++a) {
    m.axleDist[1][a] = 4.3f * static_cast<float>(a - 1);
    m.axleLoad[1][a] = load;
  }
  return truckFileBytes(m, 1);
}

TEST(TruckFile, WritesTheActiveTruckInTheProjectsUnits) {
  EXPECT_EQ(truckFileBytes(projectWithTrucks(false), 1),
            "\"TEV3.3\"\r\n#FALSE#\r\n\"Five axles\",5\r\n1,1000\r\n2,2000\r\n3,3000\r\n"
            "4,4000\r\n5,5000\r\n");
  EXPECT_EQ(metricTruckFile(145000.0f),
            "\"TEV3.3\"\r\n#TRUE#\r\n\"Metric truck\",3\r\n0,145000\r\n4.3,145000\r\n"
            "8.6,145000\r\n");
}

TEST(TruckFile, AMetricTruckIntoAUsProjectIsConvertedOnYes) {
  ScriptedAnswer yes;
  BeamModel m = projectWithTrucks(false);
  const TruckReadResult result = readTruckData(metricTruckFile(145000.0f), m, 1, yes.ask());
  EXPECT_EQ(result.status, TruckReadStatus::Loaded);
  EXPECT_EQ(result.message, "");
  EXPECT_EQ(yes.asked, std::vector<std::string>{kMetricToUs});
  EXPECT_EQ(m.truckName[1], "Metric truck");
  EXPECT_EQ(m.truckNumAxles[1], 3);
  EXPECT_EQ(m.axleDist[1][2], static_cast<float>(static_cast<double>(4.3f) * 3.2808));
  EXPECT_EQ(m.axleLoad[1][2], static_cast<float>(145000.0 * 0.224809));
  // The three axles replace five: the two left over are zero, the factor stays.
  EXPECT_EQ(m.axleDist[1][4], 0.0f);
  EXPECT_EQ(m.axleLoad[1][5], 0.0f);
  EXPECT_EQ(m.distributionFactor, 0.7f);
  EXPECT_EQ(m.truckName[2], "Other");
}

TEST(TruckFile, AUsTruckIntoAMetricProjectIsConvertedOnYes) {
  const std::string usFile = truckFileBytes(projectWithTrucks(false), 1);
  ScriptedAnswer yes;
  BeamModel m = projectWithTrucks(true);
  ASSERT_EQ(readTruckData(usFile, m, 2, yes.ask()).status, TruckReadStatus::Loaded);
  EXPECT_EQ(yes.asked, std::vector<std::string>{kUsToMetric});
  EXPECT_EQ(m.truckName[2], "Five axles");
  EXPECT_EQ(m.axleDist[2][3], static_cast<float>(3.0 * 0.3048));
  EXPECT_EQ(m.axleLoad[2][3], static_cast<float>(3000.0 * 4.44822));
}

TEST(TruckFile, SameUnitsAskNothingAndKeepTheValues) {
  ScriptedAnswer neverAsked;
  BeamModel m = projectWithTrucks(true);
  ASSERT_EQ(readTruckData(metricTruckFile(145000.0f), m, 1, neverAsked.ask()).status,
            TruckReadStatus::Loaded);
  EXPECT_TRUE(neverAsked.asked.empty());
  EXPECT_EQ(m.axleDist[1][2], 4.3f);
  EXPECT_EQ(m.axleLoad[1][3], 145000.0f);
}

TEST(TruckFile, DecliningTheConversionChangesNothing) {
  ScriptedAnswer no{false, {}};
  for (const bool series : {false, true}) {
    BeamModel m = projectWithTrucks(false);
    const std::string bytes =
        series ? truckSeriesFileBytes(projectWithTrucks(true)) : metricTruckFile(1.0f);
    const TruckReadResult result =
        series ? readTruckSeriesData(bytes, m, no.ask()) : readTruckData(bytes, m, 1, no.ask());
    EXPECT_EQ(result.status, TruckReadStatus::Declined);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(m, projectWithTrucks(false));
  }
  EXPECT_EQ(no.asked, (std::vector<std::string>{kMetricToUs, kMetricToUs}));
}

TEST(TruckFile, ASeriesReplacesEveryTruckAndResetsTheFactor) {
  const BeamModel source = test::everyListProject();
  ScriptedAnswer neverAsked;
  BeamModel m = projectWithTrucks(true);
  ASSERT_EQ(readTruckSeriesData(truckSeriesFileBytes(source), m, neverAsked.ask()).status,
            TruckReadStatus::Loaded);
  EXPECT_EQ(m.distributionFactor, 1.0f);
  EXPECT_EQ(m.truckSeriesName, source.truckSeriesName);
  EXPECT_EQ(m.numTrucks, 3);
  EXPECT_EQ(m.truckName, source.truckName);
  EXPECT_EQ(m.truckNumAxles, source.truckNumAxles);
  EXPECT_EQ(m.axleDist, source.axleDist);
  EXPECT_EQ(m.axleLoad, source.axleLoad);
  EXPECT_EQ(m.numSupports, 3);  // the rest of the project stays
}

TEST(TruckFile, ASeriesWithNoTrucksLoadsWithItsName) {
  BeamModel m = projectWithTrucks(false);
  ASSERT_EQ(readTruckSeriesData("\"TEV3.2\"\r\n#FALSE#\r\n\"Empty series\",0\r\n", m,
                                ScriptedAnswer{}.ask())
                .status,
            TruckReadStatus::Loaded);
  EXPECT_EQ(m.truckSeriesName, "Empty series");
  EXPECT_EQ(m.numTrucks, 0);
  EXPECT_EQ(m.truckName[1], "");
  EXPECT_EQ(m.truckNumAxles[1], 0);
  EXPECT_EQ(m.axleLoad[1][5], 0.0f);
}

TEST(TruckFile, EachKindAcceptsItsOwnTagsOnly) {
  const std::string body = "\r\n#FALSE#\r\n\"T\",0\r\n";
  const struct {
    const char* tag;
    bool series;
    TruckReadStatus status;
  } cases[] = {
      {"TEV3.0", false, TruckReadStatus::Loaded},
      {"TEV3.3", false, TruckReadStatus::Loaded},
      {"TEV3.2", false, TruckReadStatus::NotTruckFile},
      {"tev3.3", false, TruckReadStatus::NotTruckFile},
      {"TEV3.2", true, TruckReadStatus::Loaded},
      {"TEV3.3", true, TruckReadStatus::Loaded},
      {"TEV3.0", true, TruckReadStatus::NotTruckFile},
      {"TEV1.1", true, TruckReadStatus::NotTruckFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.series ? " series" : " truck"));
    BeamModel m = projectWithTrucks(false);
    const std::string bytes = "\"" + std::string(c.tag) + "\"" + body;
    const TruckReadResult result = c.series ? readTruckSeriesData(bytes, m, ScriptedAnswer{}.ask())
                                            : readTruckData(bytes, m, 1, ScriptedAnswer{}.ask());
    EXPECT_EQ(result.status, c.status);
    if (c.status == TruckReadStatus::NotTruckFile) {
      EXPECT_EQ(result.message, c.series ? "This data file is not a TEV truck series data file."
                                         : "This data file is not a TEV truck data file.");
      EXPECT_EQ(m, projectWithTrucks(false));
    } else {
      EXPECT_EQ(c.series ? m.truckSeriesName : m.truckName[1], "T");
    }
  }
}

TEST(TruckFile, FaultyFilesChangeNothing) {
  const struct {
    const char* name;
    bool series;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"series ends early", true, "\"TEV3.3\"\r\n#FALSE#\r\n\"S\",2\r\n\"A\",1\r\n0,100\r\n",
       "Record 6 should hold the name of truck 2, but the file ends there."},
      {"41 trucks", true, "\"TEV3.3\"\r\n#FALSE#\r\n\"S\",41\r\n",
       "Record 3 should hold the number of trucks (an integer from 0 to 40), but holds \"41\"."},
      {"21 axles in a series", true, "\"TEV3.3\"\r\n#FALSE#\r\n\"S\",1\r\n\"A\",21\r\n",
       "Record 4 should hold the number of axles of truck 1 (an integer from 0 to 20), but holds "
       "\"21\"."},
      {"21 axles in a truck", false, "\"TEV3.3\"\r\n#FALSE#\r\n\"A\",21\r\n",
       "Record 3 should hold the number of axles of truck 1 (an integer from 0 to 20), but holds "
       "\"21\"."},
      {"bad units flag", false, "\"TEV3.3\"\r\nmetric\r\n\"A\",0\r\n",
       "Record 2 should hold the unit system (#TRUE# or #FALSE#), but holds \"metric\"."},
      {"word for a load", false, "\"TEV3.3\"\r\n#FALSE#\r\n\"A\",1\r\n0,heavy\r\n",
       "Record 4 should hold the load of axle 1 of truck 1 (a number), but holds \"heavy\"."},
      {"too large once converted", false, "\"TEV3.3\"\r\n#TRUE#\r\n\"A\",1\r\n3E+38,1\r\n",
       "Record 4 holds the distance of axle 1 of truck 1 as 3E+38, which is too large once "
       "converted."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BeamModel m = projectWithTrucks(false);
    ScriptedAnswer yes;
    const TruckReadResult result = c.series ? readTruckSeriesData(c.bytes, m, yes.ask())
                                            : readTruckData(c.bytes, m, 1, yes.ask());
    EXPECT_EQ(result.status, TruckReadStatus::Failed);
    EXPECT_EQ(result.message,
              failure(c.series ? "truck series data file" : "truck data file", c.reason));
    EXPECT_EQ(m, projectWithTrucks(false));
  }
}

TEST(TruckFile, ThereMustBeAnActiveTruck) {
  BeamModel m = test::twoSpanExample();  // no trucks
  const TruckReadResult result = readTruckData(metricTruckFile(1.0f), m, 1, ScriptedAnswer{}.ask());
  EXPECT_EQ(result.status, TruckReadStatus::Failed);
  EXPECT_EQ(result.message, "There is no active truck to load the truck into.");
  EXPECT_EQ(m, test::twoSpanExample());

  test::TempDir dir;
  EXPECT_TRUE(writeTruckFile(dir.file("t.trk"), m, 0).has_value());
  EXPECT_FALSE(std::filesystem::exists(dir.file("t.trk")));
}

TEST(TruckFile, ANumberThatCouldNotBeReadBackIsNotSaved) {
  test::TempDir dir;
  BeamModel m = projectWithTrucks(false);
  m.axleLoad[1][2] = -std::numeric_limits<float>::infinity();
  const std::string truck = dir.file("t.trk");
  const std::string series = dir.file("s.srs");
  EXPECT_EQ(writeTruckFile(truck, m, 1), "Could not write \"" + truck +
                                             "\": record 5 would hold -Infinity, which is not a "
                                             "finite number.");
  EXPECT_EQ(writeTruckSeriesFile(series, m), "Could not write \"" + series +
                                                 "\": record 6 would hold -Infinity, which is not "
                                                 "a finite number.");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

TEST(TruckFile, FilesOnDisk) {
  test::TempDir dir;
  const BeamModel source = test::everyListProject();
  ASSERT_EQ(writeTruckFile(dir.file("one.trk"), source, 3), std::nullopt);
  ASSERT_EQ(writeTruckSeriesFile(dir.file("all.srs"), source), std::nullopt);

  BeamModel m = projectWithTrucks(true);
  ASSERT_EQ(readTruckFile(dir.file("one.trk"), m, 2, ScriptedAnswer{}.ask()).status,
            TruckReadStatus::Loaded);
  EXPECT_EQ(m.truckName[2], "Five axles");
  EXPECT_EQ(m.axleLoad[2], source.axleLoad[3]);
  ASSERT_EQ(readTruckSeriesFile(dir.file("all.srs"), m, ScriptedAnswer{}.ask()).status,
            TruckReadStatus::Loaded);
  EXPECT_EQ(m.truckSeriesName, source.truckSeriesName);

  const std::string missing = dir.file("missing.srs");
  const TruckReadResult result = readTruckSeriesFile(missing, m, ScriptedAnswer{}.ask());
  EXPECT_EQ(result.status, TruckReadStatus::Failed);
  EXPECT_EQ(result.message,
            failure("truck series data file",
                    "Could not open \"" + missing + "\": No such file or directory."));
}

}  // namespace
}  // namespace tev
