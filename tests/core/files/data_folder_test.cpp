/*
 * Checks how findDataFolder picks a data folder for a program folder and a folder name, and what
 * dataFolderCandidates lists. Each parameterised layout builds folders and plain files under a
 * temporary root, with the program folder always at prefix/bin. The lookup must return the first
 * candidate that exists as a directory, or an empty string when none does. The candidates are the
 * name beside the program, then share/tev/<name> under the program folder's parent.
 */
#include "core/files/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace tev {
namespace {

namespace fs = std::filesystem;

// One layout. what labels the trace; paths are relative to the temporary root.
struct LayoutCase {
  const char* what;
  std::vector<std::string> folders;  // created under the temporary root
  std::vector<std::string> files;    // created under the temporary root
  std::string expected;              // relative to the root; empty: not found
};

// The program always sits in <root>/prefix/bin.
class DataFolderLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DataFolderLayout, FindsTheFirstFolderThatExists) {
  const LayoutCase& c = GetParam();
  SCOPED_TRACE(c.what);
  test::TempDir root;
  const fs::path programDir = root.path() / "prefix" / "bin";
  fs::create_directories(programDir);
  for (const std::string& folder : c.folders) {
    fs::create_directories(root.path() / folder);
  }
  for (const std::string& file : c.files) {
    // A regular file at a candidate's path, so the test can show that a file of that name does not
    // count as the folder.
    std::ofstream(root.path() / file) << "not a folder";
  }

  const std::string found = findDataFolder(programDir.string(), "vehicles");

  if (c.expected.empty()) {
    EXPECT_EQ(found, "");
  } else {
    ASSERT_NE(found, "");
    // equivalent compares the files themselves, so a found path spelled differently from the
    // expected one still passes.
    EXPECT_TRUE(fs::equivalent(found, root.path() / c.expected)) << found;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFolderLayout,
    ::testing::Values(
        LayoutCase{
            "build tree: beside the program", {"prefix/bin/vehicles"}, {}, "prefix/bin/vehicles"},
        LayoutCase{"installed under a prefix",
                   {"prefix/share/tev/vehicles"},
                   {},
                   "prefix/share/tev/vehicles"},
        LayoutCase{"both: the one beside the program wins",
                   {"prefix/bin/vehicles", "prefix/share/tev/vehicles"},
                   {},
                   "prefix/bin/vehicles"},
        LayoutCase{"a file of that name is not a folder",
                   {"prefix/share/tev/vehicles"},
                   {"prefix/bin/vehicles"},
                   "prefix/share/tev/vehicles"},
        LayoutCase{"another program's share folder is not ours", {"prefix/share/vehicles"}, {}, ""},
        LayoutCase{"nowhere", {}, {}, ""}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) {
      // Test names are built from the index because the case descriptions hold spaces and
      // punctuation, which gtest does not allow in names.
      return "Case" + std::to_string(param.index);
    });

TEST(DataFolder, CandidatesAreNormalisedPathsInTheOrderTried) {
  EXPECT_EQ(dataFolderCandidates("/opt/tev/bin", "examples"),
            (std::vector<std::string>{"/opt/tev/bin/examples", "/opt/tev/share/tev/examples"}));
  // A trailing separator on the program folder gives no doubled separator, and share still sits
  // beside bin.
  EXPECT_EQ(dataFolderCandidates("/usr/bin/", "help"),
            (std::vector<std::string>{"/usr/bin/help", "/usr/share/tev/help"}));
}

}  // namespace
}  // namespace tev
