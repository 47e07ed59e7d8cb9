/*
 * Tests the TEV3.3 project file writer and reader. projectFileBytes and writeProjectFile turn a
 * BeamModel into CRLF-ended records, while readProjectData and readProjectFile fill a model from
 * bytes or a path and return a status, a message and a notice. The tests check byte-exact output
 * and exact round trips. They also check that a failed or refused read leaves the caller's model
 * as it was, that each load failure names the record and field, and that a failed save leaves the
 * file on disk unchanged.
 */
#include "core/files/project_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "core/files/file_io.h"
#include "core/model/limits.h"
#include "sample_models.h"
#include "temp_dir.h"

namespace tev {
namespace {

// Ten records: the version tag, three empty texts and the header with the counts and the modulus
// 29000. Then come three supports at 0, 60 and 120, one section ending at 120 with inertia 900,
// and one point load of 500 at 30.
const std::string kExampleBytes =
    "\"TEV3.3\"\r\n"
    "\"\"\r\n"
    "\"\"\r\n"
    "\"\"\r\n"
    "3,1,0,1,0,29000,#FALSE#,0,#FALSE#,0\r\n"
    "\"\",0\r\n"
    "\"\",60\r\n"
    "\"\",120\r\n"
    "\"\",120,900,0,0,\"\"\r\n"
    "\"\",30,500\r\n";

const std::string kFailureHead = "An error occurred while trying to load the data file. ";
// Every load failure is this head, a reason and this tail, so tests compare whole messages through
// loadFailure.
const std::string kFailureTail =
    std::string(
        " The current project was not changed. If you continue to get this error, please "
        "contact the program developer at ") +
    kSupportEmail + ".";

std::string loadFailure(const std::string& reason) {
  return kFailureHead + reason + kFailureTail;
}

std::string fileContents(const std::string& path) {
  // Binary mode keeps the CRLF line ends as they are on disk.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A model that differs from anything the tests read, to show that a failed read leaves it alone.
BeamModel modelInUse() {
  // includeWeight, forceUnit and a named truck with one axle are set, so a test can tell which
  // values a read replaces and which it keeps.
  BeamModel m = test::twoSpanExample();
  m.structureId = "In use";
  m.includeWeight = true;
  m.forceUnit = true;
  m.numTrucks = 1;
  m.truckName[1] = "Kept";
  m.truckNumAxles[1] = 1;
  m.axleLoad[1][1] = 7.0f;
  return m;
}

TEST(ProjectFile, WritesTheTwoSpanExampleByteForByte) {
  EXPECT_EQ(projectFileBytes(test::twoSpanExample()), kExampleBytes);

  BeamModel read;
  const ProjectReadResult result = readProjectData(kExampleBytes, read);
  EXPECT_EQ(result.status, ProjectReadStatus::Loaded);
  EXPECT_TRUE(result.message.empty());
  EXPECT_TRUE(result.notice.empty());
  EXPECT_EQ(read, test::twoSpanExample());
}

TEST(ProjectFile, WritesOnlyTheCountedItems) {
  BeamModel m = test::twoSpanExample();
  m.numSupports = 5;
  m.supportDist[4] = 130.0f;
  m.supportDist[5] = 140.0f;
  m.numSupports = 3;  // slots 4 and 5 keep old values that no file receives
  EXPECT_EQ(projectFileBytes(m), kExampleBytes);
}

TEST(ProjectFile, EveryListRoundTripsExactly) {
  const BeamModel original = test::everyListProject();
  const std::string bytes = projectFileBytes(original);

  // Windows-1252 bytes on disk: ü, – and € each take one byte.
  EXPECT_NE(bytes.find("\"Br\xFC"
                       "cke 7 \x96 Ost\""),
            std::string::npos);
  EXPECT_NE(bytes.find("\"HL-93 & \x80uro\",0.654321\r\n"), std::string::npos);
  // Series record, then each truck record directly followed by its axle records.
  EXPECT_NE(
      bytes.find("\"Two axles\",2\r\n0,35000\r\n4.3,145000\r\n\"\",0\r\n\"Five axles\",5\r\n"),
      std::string::npos);

  BeamModel read;  // US Customary in lbs.: both flags come from the file
  ASSERT_EQ(readProjectData(bytes, read).status, ProjectReadStatus::Loaded);
  EXPECT_EQ(read, original);
  // Saving what was read must reproduce the same bytes.
  EXPECT_EQ(projectFileBytes(read), bytes);
}

TEST(ProjectFile, ReadingKeepsTheInputWindowOption) {
  // includeWeight is not taken from the file: it keeps the caller's value while the trucks and
  // texts are replaced by the file's.
  for (const bool includeWeight : {false, true}) {
    BeamModel m = modelInUse();
    m.includeWeight = includeWeight;
    ASSERT_EQ(readProjectData(kExampleBytes, m).status, ProjectReadStatus::Loaded);
    EXPECT_EQ(m.includeWeight, includeWeight);
    EXPECT_EQ(m.numTrucks, 0);
    EXPECT_EQ(m.truckName[1], "");
    EXPECT_EQ(m.structureId, "");
  }
}

TEST(ProjectFile, EveryCutOfAFileLoadsWholeOrLeavesTheModel) {
  const std::string bytes = projectFileBytes(test::everyListProject());
  const BeamModel before = modelInUse();
  // Every prefix, the empty one included, must either load or fail with a message naming a record,
  // with the model untouched.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    BeamModel m = before;
    const ProjectReadResult result = readProjectData(std::string_view(bytes).substr(0, n), m);
    if (result.status == ProjectReadStatus::Loaded) {
      continue;
    }
    ASSERT_EQ(result.status, ProjectReadStatus::Failed) << "cut at " << n;
    // rfind at position 0 checks that the message begins with the head followed by the word
    // Record.
    ASSERT_EQ(result.message.rfind(kFailureHead + "Record ", 0), 0u) << result.message;
    ASSERT_TRUE(result.message.ends_with(kFailureTail)) << result.message;
    ASSERT_EQ(m, before) << "cut at " << n;
  }
  // A cut just before the last field fails on that field.
  BeamModel m = before;
  // This is the index just after the last comma, so the prefix stops before the final axle load,
  // which is record 29 in this file.
  const std::size_t lastLoad = bytes.rfind(',') + 1;
  EXPECT_EQ(readProjectData(bytes.substr(0, lastLoad), m).message,
            loadFailure("Record 29 should hold the load of axle 5 of truck 3 (a number), but the "
                        "file ends there."));
}

struct FaultCase {
  const char* name;
  std::string bytes;
  std::string reason;
};

// Replaces only the first occurrence. The text must occur, since a position of npos makes replace
// throw std::out_of_range.
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
  return bytes.replace(bytes.find(from), from.size(), to);
}

// The example's header record, which withHeader swaps for a faulty one while keeping every other
// record.
const std::string kHeader = "3,1,0,1,0,29000,#FALSE#,0,#FALSE#,0";
std::string withHeader(const std::string& header) {
  return replaced(kExampleBytes, kHeader, header);
}

// The records are the tag, three texts, a header counting one truck, two supports and one section.
// Then come series record "S", truck "T" with two axles as record 10, and the axles at 0 and 14 as
// records 11 and 12.
const std::string kOneTruck =
    "\"TEV3.3\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n2,1,0,0,0,29000,#FALSE#,1,#FALSE#,0\r\n\"\",0\r\n"
    "\"\",60\r\n\"\",60,900,0,0,\"\"\r\n\"S\",1\r\n\"T\",2\r\n0,8000\r\n14,32000\r\n";

TEST(ProjectFile, FaultyFieldsAreLoadFailuresNamingTheRecord) {
  // 3.5E+38 fits a double but not a float, so it fails like 1e999. Cutting ten bytes from the
  // one-truck file removes exactly "14,32000" and its line break, so record 12 is reported.
  const FaultCase cases[] = {
      {"word for a count", withHeader("abc,1,0,1,0,29000,#FALSE#,0,#FALSE#,0"),
       "Record 5 should hold the number of supports (an integer from 0 to 20), but holds "
       "\"abc\"."},
      {"negative count", withHeader("-1,1,0,1,0,29000,#FALSE#,0,#FALSE#,0"),
       "Record 5 should hold the number of supports (an integer from 0 to 20), but holds \"-1\"."},
      {"21 supports", withHeader("21,1,0,1,0,29000,#FALSE#,0,#FALSE#,0"),
       "Record 5 should hold the number of supports (an integer from 0 to 20), but holds \"21\"."},
      {"101 sections", withHeader("3,101,0,1,0,29000,#FALSE#,0,#FALSE#,0"),
       "Record 5 should hold the number of sections (an integer from 0 to 100), but holds "
       "\"101\"."},
      {"11 hinges", withHeader("3,1,11,1,0,29000,#FALSE#,0,#FALSE#,0"),
       "Record 5 should hold the number of hinges (an integer from 0 to 10), but holds \"11\"."},
      {"101 point loads", withHeader("3,1,0,101,0,29000,#FALSE#,0,#FALSE#,0"),
       "Record 5 should hold the number of point loads (an integer from 0 to 100), but holds "
       "\"101\"."},
      {"101 distributed loads", withHeader("3,1,0,1,101,29000,#FALSE#,0,#FALSE#,0"),
       "Record 5 should hold the number of distributed loads (an integer from 0 to 100), but "
       "holds \"101\"."},
      {"41 trucks", withHeader("3,1,0,1,0,29000,#FALSE#,41,#FALSE#,0"),
       "Record 5 should hold the number of trucks (an integer from 0 to 40), but holds \"41\"."},
      {"21 axles", replaced(kOneTruck, "\"T\",2", "\"T\",21"),
       "Record 10 should hold the number of axles of truck 1 (an integer from 0 to 20), but holds "
       "\"21\"."},
      {"number beyond double", withHeader("3,1,0,1,0,1e999,#FALSE#,0,#FALSE#,0"),
       "Record 5 should hold the modulus of elasticity (a number), but holds \"1e999\"."},
      {"number beyond float", withHeader("3,1,0,1,0,3.5E+38,#FALSE#,0,#FALSE#,0"),
       "Record 5 should hold the modulus of elasticity (a number), but holds \"3.5E+38\"."},
      {"nan", withHeader("3,1,0,1,0,nan,#FALSE#,0,#FALSE#,0"),
       "Record 5 should hold the modulus of elasticity (a number), but holds \"nan\"."},
      {"word for a number", replaced(kExampleBytes, "\"\",60", "\"\",sixty"),
       "Record 7 should hold the distance of support 2 (a number), but holds \"sixty\"."},
      {"text for a number", replaced(kExampleBytes, "\"\",30,500", "\"\",30,\"500 lbs\""),
       "Record 10 should hold the magnitude of point load 1 (a number), but holds \"500 lbs\"."},
      {"empty number", replaced(kExampleBytes, "\"\",30,500", "\"\",,500"),
       "Record 10 should hold the distance of point load 1 (a number), but the field is empty."},
      {"bad flag", withHeader("3,1,0,1,0,29000,#YES#,0,#FALSE#,0"),
       "Record 5 should hold the unit system (#TRUE# or #FALSE#), but holds \"#YES#\"."},
      {"fraction for a count", withHeader("2.5,1,0,1,0,29000,#FALSE#,0,#FALSE#,0"),
       "Record 5 should hold the number of supports (an integer from 0 to 20), but holds "
       "\"2.5\"."},
      {"ends before the last axle", kOneTruck.substr(0, kOneTruck.size() - 10),
       "Record 12 should hold the distance of axle 2 of truck 1 (a number), but the file ends "
       "there."},
      {"empty file", "", "Record 1 should hold the version tag, but the file ends there."},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    BeamModel m = modelInUse();
    const ProjectReadResult result = readProjectData(c.bytes, m);
    EXPECT_EQ(result.status, ProjectReadStatus::Failed);
    EXPECT_EQ(result.message, loadFailure(c.reason));
    // After each failure the model still equals a fresh modelInUse in every field.
    EXPECT_EQ(m, modelInUse());
  }
}

TEST(ProjectFile, TheOneTruckFixtureReads) {
  // Keeps the fault cases built on it honest.
  BeamModel m;
  ASSERT_EQ(readProjectData(kOneTruck, m).status, ProjectReadStatus::Loaded);
  EXPECT_EQ(m.numTrucks, 1);
  EXPECT_EQ(m.truckSeriesName, "S");
  EXPECT_EQ(m.axleLoad[1][2], 32000.0f);
}

// Writing turns a double quote into an apostrophe and each line-break character into a space, so
// CRLF becomes two spaces. Reading gives back the replaced text, not the original.
TEST(ProjectFile, QuotesAndLineBreaksInTextsAreReplacedAndReadBack) {
  BeamModel m = test::twoSpanExample();
  m.projectNotes = "Span \"A\"\r\nchecked";
  m.supportDesc[2] = "line\nbreak";
  const std::string bytes = projectFileBytes(m);
  EXPECT_NE(bytes.find("\r\n\"Span 'A'  checked\"\r\n"), std::string::npos);

  BeamModel read;
  ASSERT_EQ(readProjectData(bytes, read).status, ProjectReadStatus::Loaded);
  EXPECT_EQ(read.projectNotes, "Span 'A'  checked");
  EXPECT_EQ(read.supportDesc[2], "line break");
  // The support after the altered text still reads as 120, so the replacement shifted no field.
  EXPECT_EQ(read.supportDist[3], 120.0f);
}

TEST(ProjectFile, TextsBeyondWindows1252SurviveASaveAndReopen) {
  BeamModel m = test::everyListProject();
  // Texts outside Windows-1252 must come back unchanged through a save and reopen on disk, checked
  // over the whole model.
  m.structureId = "\u041f\u0440\u043e\u0435\u043a\u0442 \u03b1\u03b2";
  m.sectionTolvaFile[2] = "/home/u/\u6881/\U0001F309.tlv";
  m.truckName[1] = "Br\u00fccke \u2013 \u20ac";  // Windows-1252 characters among the others
  test::TempDir dir;
  const std::string path = dir.file("bridge.dat");
  ASSERT_EQ(writeProjectFile(path, m), std::nullopt);
  BeamModel read;
  ASSERT_EQ(readProjectFile(path, read).status, ProjectReadStatus::Loaded);
  EXPECT_EQ(read, m);
}

TEST(ProjectFile, OtherTagsAreNotProjectFiles) {
  // The tag must match exactly. Other case, a later version and a trailing space are all refused
  // as not a project file.
  for (const std::string tag : {"tev3.3", "TEV3.4", "TEV3.3 ", "Hello"}) {
    SCOPED_TRACE(tag);
    BeamModel m = modelInUse();
    const ProjectReadResult result = readProjectData(replaced(kExampleBytes, "TEV3.3", tag), m);
    EXPECT_EQ(result.status, ProjectReadStatus::NotProjectFile);
    EXPECT_EQ(result.message,
              std::string("The data file is not a TEV file. If you feel this file is the proper "
                          "type, please  contact the program developer at ") +
                  kSupportEmail + ".");
    EXPECT_EQ(m, modelInUse());
  }
}

TEST(ProjectFile, SavesAndOpensThroughTheDisk) {
  test::TempDir dir;
  const std::string path = dir.file("bridge.dat");
  ASSERT_EQ(writeProjectFile(path, test::everyListProject()), std::nullopt);
  ASSERT_EQ(writeProjectFile(path, test::twoSpanExample()), std::nullopt);
  EXPECT_EQ(fileContents(path), kExampleBytes);  // replaced whole, nothing of the longer file left

  BeamModel m;
  EXPECT_EQ(readProjectFile(path, m).status, ProjectReadStatus::Loaded);
  EXPECT_EQ(m, test::twoSpanExample());
  // The directory holds exactly one entry, so the save leaves no other file beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ProjectFile, MissingFilesAndDirectoriesAreReportedWithPathAndReason) {
  test::TempDir dir;
  // The directory part of this path does not exist.
  const std::string path = dir.file("missing/bridge.dat");

  const std::optional<std::string> error = writeProjectFile(path, test::twoSpanExample());
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find(path), std::string::npos);
  EXPECT_NE(error->find("No such file or directory"), std::string::npos);
  // A failed save does not create the directory.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));

  BeamModel m = modelInUse();
  const ProjectReadResult result = readProjectFile(path, m);
  EXPECT_EQ(result.status, ProjectReadStatus::Failed);
  EXPECT_EQ(result.message,
            loadFailure("Could not open \"" + path + "\": No such file or directory."));
  EXPECT_EQ(m, modelInUse());
}

TEST(ProjectFile, ANumberThatCouldNotBeReadBackIsNotSaved) {
  test::TempDir dir;
  const std::string path = dir.file("bridge.dat");
  ASSERT_EQ(writeProjectFile(path, test::twoSpanExample()), std::nullopt);

  BeamModel m = test::twoSpanExample();
  // Both values are non-finite, but the message names only record 7, the distance of support 2,
  // which comes before the point load in the file.
  m.supportDist[2] = std::numeric_limits<float>::infinity();
  m.pointLoadMag[1] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(writeProjectFile(path, m),
            "Could not write \"" + path +
                "\": record 7 would hold Infinity, which is not a finite "
                "number.");
  // The earlier file is kept byte for byte.
  EXPECT_EQ(fileContents(path), kExampleBytes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ProjectFile, AFailedSaveLeavesTheOldFileWhole) {
  test::TempDir dir;
  const std::string path = dir.file("bridge.dat");
  ASSERT_EQ(writeProjectFile(path, test::twoSpanExample()), std::nullopt);

  // A file-size limit below the new file's size stands in for a full disk.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 100;
  // With SIGXFSZ ignored, writing past the size limit fails with an error instead of ending the
  // process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<std::string> error = writeProjectFile(path, test::everyListProject());
  // The limit and handler are restored before any assertion, since a failed ASSERT returns from
  // the test at once.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "Could not write \"" + path + "\": File too large.");
  EXPECT_EQ(fileContents(path), kExampleBytes);
  // The directory still holds only the original file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace tev
