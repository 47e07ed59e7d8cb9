/*
 * Tests for composeResultsExport, which renders a beam model, run results and an export head as
 * CRLF-terminated comma-separated text, and for writeResultsExport, which saves that text to a
 * path. staticProject builds a metric project without trucks, and truckProject builds a US truck
 * run. The golden tests compare each one against a stored file, first line by line and then as
 * whole bytes. Other tests look for single lines under each unit setting, for optional blocks, and
 * for how text fields are rewritten. The ExportFile fixture gives each test its own temporary
 * folder for checks of file replacement and error messages.
 */
#include "core/output/results_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/file_io.h"
#include "files/unprivileged.h"

namespace tev {
namespace {

namespace fs = std::filesystem;

// Metric, kN, weight included, with a hinge, point loads and a distributed load; no trucks.
void staticProject(BeamModel& m, RunResults& r, ExportHead& head) {
  // The head fields are file name, run date and run time, in that order.
  head = {"C:\\Projects\\bridge12.dat", "03-07-2025", "14:05:09"};
  m.structureId = "Bridge 12";
  m.projectDescription = "Main girder";
  // The literal is split in two so the hex escape ends before "f", which is itself a hex digit and
  // would otherwise be read as part of the escape.
  m.projectNotes =
      "Pr\xC3\xBC"
      "fung";  // the u-umlaut becomes one Windows-1252 byte
  m.unitSystem = true;
  m.forceUnit = true;
  m.includeWeight = true;
  m.modulusE = 200000.0f;
  m.numSupports = 3;
  m.supportDist = {0.0f, 0.0f, 12.5f, 25.0f};
  m.supportDesc = {"", "Abutment 1", "Pier", "Abutment 2"};
  m.numSections = 2;
  m.sectionEnd = {0.0f, 12.5f, 27.0f};
  m.sectionDesc = {"", "Span 1", "Span 2 + overhang"};
  // Values this large print as 4.5E+10 and 3.2E+10.
  m.sectionInertia = {0.0f, 4.5e10f, 3.2e10f};
  // With kN these print as 7.85 and 6.5005; with N they print unchanged.
  m.sectionWeight = {0.0f, 7850.0f, 6500.5f};
  m.numHinges = 1;
  m.hingeDist[1] = 20.0f;
  m.hingeDesc[1] = "Hinge A";
  m.numPointLoads = 2;
  m.pointLoadDist = {0.0f, 6.25f, 27.0f};
  m.pointLoadMag = {0.0f, 12500.0f, -800.0f};
  m.pointLoadDesc = {"", "P1", "Uplift"};
  m.numDistLoads = 1;
  m.distLoadLeft[1] = 0.0f;
  m.distLoadRight[1] = 27.0f;
  m.distLoadMag[1] = 1500.0f;
  m.distLoadDesc[1] = "Deck";

  r.numStations = 4;
  r.stationDist = {0.0f, 0.0f, 6.25f, 12.5f, 27.0f};
  r.shear = {0.0f, 12500.0f, -250.5f, 0.0f, 0.125f};
  r.moment = {0.0f, 0.0f, 78125.0f, -0.001f, 0.0f};
  r.deflection = {0.0f, 0.0f, -12.345678f, 0.0f, 3.5f};
  r.rotation = {0.0f, -0.0123f, 0.00045f, 0.01f, 0.25f};
  // Entries 1 to 3 are the reactions. 12500.123456789 prints as 12.500123456789 in kN, which shows
  // that double precision is kept.
  r.solution = {0.0, 12500.123456789, 30750.5, -1234.0625, 0.0, 0.0, 0.0};
}

// Prepends the unused index 0 so the given vectors become 1-based like the model's. The parameter
// order value, truck, pos, dir differs from the order of the aggregate below, which is value, pos,
// dir, truck. The fifth vector is all zeros and matches value in length.
void setBound(Envelope& e, std::vector<float> value, std::vector<int16_t> truck,
              std::vector<float> pos, std::vector<Direction> dir) {
  value.insert(value.begin(), 0.0f);
  truck.insert(truck.begin(), 0);
  pos.insert(pos.begin(), 0.0f);
  dir.insert(dir.begin(), Direction::None);
  e = {value, pos, dir, truck, std::vector<int16_t>(value.size(), 0)};
}

// US, lbs., weight not included, two trucks and nothing else; bounds from the fixed loads alone
// (truck 0) among them.
void truckProject(BeamModel& m, RunResults& r, ExportHead& head) {
  constexpr Direction N = Direction::None, L = Direction::Left, R = Direction::Right;
  // An empty file name checks the header line with nothing after "=".
  head = {"", "12-31-2024", "23:59:59"};
  m.projectDescription = "Truck check";
  m.modulusE = 29000.0f;
  m.numSupports = 2;
  m.supportDist = {0.0f, 0.0f, 60.0f};
  m.supportDesc = {"", "West", "East"};
  m.numSections = 1;
  m.sectionEnd[1] = 60.0f;
  m.sectionDesc[1] = "W36x150";
  m.sectionInertia[1] = 9040.0f;
  m.sectionWeight[1] = 150.0f;
  m.truckSeriesName = "Design trucks";
  // Axle 1's 8000 lbs. times 0.55 gives 4400 per beam, or 8 times 0.55 = 4.4 in kilo units, as the
  // expected axle rows show.
  m.distributionFactor = 0.55f;
  m.numTrucks = 2;
  m.truckName = {"", "HS20-44", "Tandem"};
  m.truckNumAxles = {0, 3, 2};
  m.axleDist[1] = {0.0f, 0.0f, 14.0f, 28.0f};
  m.axleLoad[1] = {0.0f, 8000.0f, 32000.0f, 32000.0f};
  m.axleDist[2] = {0.0f, 0.0f, 4.0f};
  m.axleLoad[2] = {0.0f, 25000.0f, 25000.0f};

  r.truckRun = true;
  r.numStations = 3;
  r.stationDist = {0.0f, 0.0f, 30.0f, 60.0f};
  // Support 2's lower bound comes from truck 0, so it has no truck and Direction::None.
  setBound(r.reactionLower, {-1250.5f, 0.0f}, {1, 0}, {45.5f, 0.0f}, {R, N});
  setBound(r.reactionUpper, {61234.56f, 50000.0f}, {1, 2}, {14.0f, 56.0f}, {L, L});
  setBound(r.shearLower, {0.0f, -33750.25f, -61234.56f}, {0, 1, 1}, {0.0f, 30.0f, 74.0f},
           {N, L, R});
  setBound(r.shearUpper, {61234.56f, 33750.25f, 0.0f}, {1, 2, 0}, {14.0f, 30.0001f, 0.0f},
           {L, R, N});
  // The negative front-axle position of -3.5 checks how a minus sign prints in the location
  // column.
  setBound(r.momentLower, {0.0f, -125.5f, 0.0f}, {0, 2, 0}, {0.0f, -3.5f, 0.0f}, {N, L, N});
  setBound(r.momentUpper, {0.0f, 1234567.9f, 0.0f}, {0, 1, 0}, {0.0f, 44.0f, 0.0f}, {N, R, N});
  setBound(r.deflectionLower, {0.0f, -1.25f, 0.0f}, {0, 1, 0}, {0.0f, 44.0f, 0.0f}, {N, R, N});
  setBound(r.deflectionUpper, {0.0f, 0.0625f, 0.0f}, {0, 2, 0}, {0.0f, 62.0f, 0.0f}, {N, L, N});
  setBound(r.rotationLower, {-0.25f, -0.001f, -0.0625f}, {1, 2, 1}, {16.0f, 30.0f, 60.0f},
           {L, R, R});
  setBound(r.rotationUpper, {0.0625f, 0.001f, 0.25f}, {1, 2, 1}, {60.0f, 30.0f, 16.0f}, {R, L, L});
}

using ProjectBuilder = void (*)(BeamModel&, RunResults&, ExportHead&);

struct Project {
  BeamModel model;
  RunResults results;
  ExportHead head;

  // Runs the builder once; tests then change fields before calling compose, which is const and can
  // be called again.
  explicit Project(ProjectBuilder build) { build(model, results, head); }
  std::string compose() const { return composeResultsExport(model, results, head); }
};

// Splits only on CRLF, so a bare LF stays inside a line. "a\r\nb" gives {"a", "b"}, and "a\r\n"
// gives {"a"}.
std::vector<std::string> crlfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  if (start < bytes.size()) {
    lines.push_back(bytes.substr(start));  // an unterminated tail, which must not occur
  }
  return lines;
}

struct GoldenCase {
  const char* file;
  ProjectBuilder build;
};

class ExportGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(ExportGolden, MatchesTheExpectedFileByteForByte) {
  // The golden files are read from the source tree, so they must exist there when the tests run.
  const std::string path =
      std::string(TEV_SOURCE_DIR) + "/tests/core/output/golden/" + GetParam().file;
  std::string error;
  // 1 << 24 caps the read at 16777216 bytes.
  const std::optional<std::string> expected = readWholeFile(path, 1 << 24, error);
  ASSERT_TRUE(expected) << error;
  const std::string actual = Project(GetParam().build).compose();

  const std::vector<std::string> want = crlfLines(*expected);
  const std::vector<std::string> got = crlfLines(actual);
  // Comparing line by line first reports the first differing line by number. The byte comparison
  // at the end then catches anything the split hides.
  for (std::size_t i = 0; i < std::min(want.size(), got.size()); ++i) {
    EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
  }
  EXPECT_EQ(got.size(), want.size());
  EXPECT_EQ(actual, *expected);
}

INSTANTIATE_TEST_SUITE_P(Projects, ExportGolden,
                         testing::Values(GoldenCase{"static_metric_kn.csv", staticProject},
                                         GoldenCase{"truck_us_lbs.csv", truckProject}),
                         [](const testing::TestParamInfo<GoldenCase>& param) {
                           // The case name comes from the builder pointer, so each new builder
                           // needs its own branch here to get a different name.
                           return std::string(param.param.build == staticProject ? "Static"
                                                                                 : "Truck");
                         });

bool hasLine(const std::string& bytes, const std::string& line) {
  // Prepending CRLF lets the first line match, and requiring CRLF on both sides matches only whole
  // lines. A final line without CRLF therefore never matches.
  return ("\r\n" + bytes).find("\r\n" + line + "\r\n") != std::string::npos;
}

// The lines that change with the unit setting; the bound tables stay in base units.
TEST(ResultsExport, LabelsAndValuesForEveryUnitSetting) {
  struct Case {
    bool metric, kilo;
    std::vector<std::string> staticLines, truckLines;
  };
  // Static station values print to seven significant digits, so -12.345678 becomes -12.34568,
  // while reactions keep every digit of the double. In kN, 12500.123456789 prints as
  // 12.500123456789.
  const Case cases[] = {
      {true,
       true,
       {R"-("Modulus of Elasticity (MPa)")-", R"-("Section weight is included in this analysis.")-",
        R"-("Section Number","Description","Distance (m)","Moment of Inertia (mm^4)","Section Weight (kN/m)")-",
        R"-(1,"Span 1",12.5,4.5E+10,7.85)-", R"-(1,"P1",6.25,12.5)-", R"-(1,"Deck",0,27,1.5)-",
        R"-("Support Number","Distance to Support (m)","Reaction (kN)")-", "1,0,12.500123456789",
        R"-("Distance (m)","Shear (kN)","Moment (kN*m)","Deflection (mm)","Rotation (Degrees)")-",
        "6.25,-0.2505,78.125,-12.34568,0.00045"},
       {R"-("Axle Number","Distance from Front Axle (m)","Magnitude (kN)","Magnitude (kN/Beam);")-",
        "1,0,8,4.4",
        R"-("Support Number","Lower Bound Reaction (N)","Truck Number","Front Axle Location(m)","Facing")-",
        R"-(1,-1250.5,1,45.5,"Right")-",
        R"-("Distance (m)","Upper Bound Moment (N*m)","Truck Number","Front Axle Location(m)","Facing")-",
        R"-(30,1234568,1,44,"Right")-"}},
      {true,
       false,
       {R"-("Section Number","Description","Distance (m)","Moment of Inertia (mm^4)","Section Weight (N/m)")-",
        R"-(1,"Span 1",12.5,4.5E+10,7850)-", R"-(1,"P1",6.25,12500)-",
        R"-("Distributed Load Number","Description","Distance to left End (m)","Distance to Right End (m)","Magnitude (N/m)")-",
        R"-("Support Number","Distance to Support (m)","Reaction (N)")-", "1,0,12500.123456789",
        R"-("Distance (m)","Shear (N.)","Moment (N*m)","Deflection (mm)","Rotation (Degrees)")-",
        "6.25,-250.5,78125,-12.34568,0.00045"},
       {R"-("Axle Number","Distance from Front Axle (m)","Magnitude (N)","Magnitude (N/Beam);")-",
        "1,0,8000,4400", R"-(1,-1250.5,1,45.5,"Right")-"}},
      {false,
       true,
       {R"-("Modulus of Elasticity (ksi.)")-",
        R"-("Section Weight is included in this analysis.")-",
        R"-("Section Number","Description","Distance (ft.)","Moment of Inertia (inch^4)","Section Weight (Kips/ft.)")-",
        R"-("Point Load Number","Description","Distance (ft.)","Magnitude (Kips)")-",
        R"-("Distributed Load Number","Description","Distance to left End (ft.)","Distance to Right End (ft.)","Magnitude (Kips/ft.)")-",
        R"-("Support Number","Distance to Support (ft.)","Reaction (Kips)")-",
        R"-("Distance (ft.)","Shear (Kips)","Moment (Kips*ft.)","Deflection (inch)","Rotation (Degrees)")-"},
       {R"-("Axle Number","Distance from Front Axle (ft.)","Magnitude (Kips)","Magnitude (Kips/Beam)")-",
        "1,0,8,4.4",
        R"-("Support Number","Lower Bound Reaction (lbs.)","Truck Number","Front Axle Location(ft.)","Facing")-",
        R"-(1,-1250.5,1,45.5,"Right")-",
        R"-("Distance (ft.)","Upper Bound Moment (lbs.*ft.)","Truck Number","Front Axle Location(ft.)","Facing")-"}},
      {false,
       false,
       {R"-("Section Number","Description","Distance (ft.)","Moment of Inertia (inch^4)","Section Weight (lbs./ft.)")-",
        R"-(1,"P1",6.25,12500)-",
        R"-("Distance (ft.)","Shear (lbs.)","Moment (lbs.*ft.)","Deflection (inch)","Rotation (Degrees)")-",
        R"-("Support Number","Distance to Support (ft.)","Reaction (lbs.)")-"},
       {R"-("Axle Number","Distance from Front Axle (ft.)","Magnitude (lbs.)","Magnitude (lbs./Beam)")-",
        "1,0,8000,4400"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.metric ? "metric" : "US") + (c.kilo ? " kilo" : " base"));
    // The lines are held by pointer so the case vectors are not copied for each pair.
    for (auto [build, lines] : {std::pair{ProjectBuilder{staticProject}, &c.staticLines},
                                std::pair{ProjectBuilder{truckProject}, &c.truckLines}}) {
      Project project(build);
      project.model.unitSystem = c.metric;
      project.model.forceUnit = c.kilo;
      const std::string bytes = project.compose();
      for (const std::string& line : *lines) {
        EXPECT_TRUE(hasLine(bytes, line)) << line;
      }
    }
  }
}

TEST(ResultsExport, OptionalBlocksAndNumberTextFields) {
  Project project(staticProject);
  // With no hinges, point loads or distributed loads, their titles and tables disappear. The
  // section table then leads straight into the RESULTS block.
  project.model.numHinges = 0;
  project.model.numPointLoads = 0;
  project.model.numDistLoads = 0;
  project.model.includeWeight = false;
  // Supports print their numbers as quoted text with a leading blank, unlike the section rows.
  project.model.supportDist[1] = -0.5f;
  const std::string bytes = project.compose();

  // Four columns without the weight, then the empty line and straight on to RESULTS.
  EXPECT_NE(bytes.find("\"Section weight is not included in this analysis.\"\r\n"
                       "\"Section Number\",\"Description\",\"Distance (m)\","
                       "\"Moment of Inertia (mm^4)\"\r\n"
                       "1,\"Span 1\",12.5,4.5E+10\r\n"
                       "2,\"Span 2 + overhang\",27,3.2E+10\r\n"
                       "\r\n"
                       "\"\"\r\n\"\"\r\n\"RESULTS\"\r\n\"\"\r\n\"Reactions\"\r\n"),
            std::string::npos);
  // A negative support distance carries its minus sign in place of the blank.
  EXPECT_TRUE(hasLine(bytes, R"-(" 1","Abutment 1","-0.5")-"));
  for (const char* absent : {R"-("Hinges")-", R"-("Point Loads")-", R"-("Distributed Loads")-",
                             R"-("Lower Bound Reactions")-"}) {
    EXPECT_FALSE(hasLine(bytes, absent)) << absent;
  }
  EXPECT_EQ(bytes.find("Truck Series Name"), std::string::npos);
  // The truck run never prints the fixed-load reactions title.
  EXPECT_EQ(Project(truckProject).compose().find("\"Reactions\""), std::string::npos);
}

TEST(ResultsExport, TextFieldsNeverCarryQuotesOrLineBreaks) {
  Project project(staticProject);
  // Double quotes become single quotes, and CR and LF each become one blank, so "\r\n" turns into
  // two blanks.
  project.model.projectNotes = "the \"old\" pier\r\nrebuilt";
  EXPECT_TRUE(hasLine(project.compose(), R"-("Project Notes = the 'old' pier  rebuilt")-"));
}

class ExportFile : public testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the test so tests do not share files, and removing it first clears
    // anything an earlier run left behind.
    dir_ = fs::temp_directory_path() /
           ("tev_export_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_F(ExportFile, ReplacesAnExistingFileWithTheComposedBytes) {
  const Project project(truckProject);
  const std::string path = (dir_ / "results.csv").string();
  // writeFileAtomically returns nothing on success, so a prior file exists to be replaced.
  ASSERT_FALSE(writeFileAtomically(path, "old contents"));

  EXPECT_EQ(writeResultsExport(path, project.model, project.results, project.head), std::nullopt);
  std::string error;
  EXPECT_EQ(readWholeFile(path, 1 << 24, error), project.compose());
  // Only results.csv remains in the folder, with no leftover temporary entries.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(ExportFile, UnwritablePathReportsPathAndReasonAndLeavesNoFile) {
  const Project project(staticProject);
  // The parent folder "missing" does not exist, so the write cannot create the file.
  const std::string path = (dir_ / "missing" / "results.csv").string();

  const std::optional<std::string> error =
      writeResultsExport(path, project.model, project.results, project.head);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find(path), std::string::npos) << *error;
  EXPECT_NE(error->find("No such file or directory"), std::string::npos) << *error;
  EXPECT_FALSE(fs::exists(path));
  // A failed write leaves nothing behind in the folder.
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(ExportFile, FileSystemFaultsAreReportedAndThePreviousFileKept) {
  const Project project(staticProject);
  const auto write = [&](const std::string& path) {
    return writeResultsExport(path, project.model, project.results, project.head);
  };
  const std::string previous = (dir_ / "results.csv").string();
  ASSERT_FALSE(writeFileAtomically(previous, "yesterday's results"));
  // Writable by anyone, so that the folder alone stands in the way.
  fs::permissions(previous,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write |
                      fs::perms::others_read,
                  fs::perm_options::add);
  fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
  const std::optional<std::string> readOnly =
      test::withoutRootPowers([&] { return write(previous); });
  // Write access is given back at once so that the later writes and TearDown's remove_all can
  // change the folder.
  fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(readOnly, "Could not write \"" + previous + "\": Permission denied.");
  // /dev/full is a Linux character device where every write fails with "No space left on device",
  // so this check runs only where it exists.
  if (fs::is_character_file("/dev/full")) {
    EXPECT_EQ(write("/dev/full"), "Could not write \"/dev/full\": No space left on device.");
  }
  // Writing to the folder's own path fails because that path names a directory.
  EXPECT_EQ(write(dir_.string()), "Could not write \"" + dir_.string() + "\": Is a directory.");
  std::string error;
  // After all three failures the old file still holds its contents and is the folder's only entry.
  EXPECT_EQ(readWholeFile(previous, 1 << 24, error), "yesterday's results");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace tev
