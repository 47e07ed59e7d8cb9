#include "files/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "files/project_file.h"
#include "files/settings_file.h"
#include "files/truck_file.h"
#include "sample_models.h"
#include "temp_dir.h"
#include "unprivileged.h"

namespace tev {
namespace {

namespace fs = std::filesystem;

std::string contents(const std::string& path) {
  std::string error;
  return readWholeFile(path, error).value_or("(unreadable: " + error + ")");
}

std::ptrdiff_t entries(const fs::path& dir) {
  return std::distance(fs::directory_iterator(dir), {});
}

TEST(FileIo, NamesNearTheSystemLimitCanBeReplaced) {
  test::TempDir dir;
  const std::string path = dir.file(std::string(250, 'n') + ".dat");
  ASSERT_EQ(writeFileAtomically(path, "old"), std::nullopt);
  ASSERT_EQ(writeFileAtomically(path, "new"), std::nullopt);
  EXPECT_EQ(contents(path), "new");
  EXPECT_EQ(entries(dir.path()), 1);
}

TEST(FileIo, ANameTheSystemRefusesIsReportedNotThrown) {
  test::TempDir dir;
  const std::string path = dir.file(std::string(300, 'n') + ".dat");
  const std::optional<std::string> error = writeFileAtomically(path, "bytes");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "Could not write \"" + path + "\": File name too long.");
  EXPECT_EQ(entries(dir.path()), 0);
}

TEST(FileIo, ADirectoryIsNotReplaced) {
  test::TempDir dir;
  const std::optional<std::string> error = writeFileAtomically(dir.path().string(), "bytes");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "Could not write \"" + dir.path().string() + "\": Is a directory.");
  EXPECT_TRUE(fs::is_directory(dir.path()));
}

// A save through a link (a chain of them, one relative) replaces the file the links name, keeps
// that file's permissions and leaves the links as they were.
TEST(FileIo, SavingThroughALinkReplacesItsFileAndKeepsThePermissions) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "links");
  const std::string real = dir.file("bridge.dat");
  ASSERT_EQ(writeFileAtomically(real, "old"), std::nullopt);
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("../bridge.dat", dir.path() / "links" / "near.dat");
  fs::create_symlink(dir.path() / "links" / "near.dat", dir.path() / "far.dat");

  ASSERT_EQ(writeFileAtomically(dir.file("far.dat"), "new"), std::nullopt);
  EXPECT_EQ(contents(real), "new");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "far.dat"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "links" / "near.dat"));
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(entries(dir.path()), 3);
  EXPECT_EQ(entries(dir.path() / "links"), 1);
}

// Each writer of the program against a folder it may not write, a full device and a folder where
// the file should be: the error names the path and the reason, and the previous file stays whole.
TEST(FileIo, EveryWriterReportsFileSystemFaultsAndKeepsThePreviousFile) {
  BeamModel model = test::everyListProject();
  const StoredSettings settings{true, false, {}};
  const struct {
    const char* name;
    std::function<std::optional<std::string>(const std::string&)> write;
  } writers[] = {
      {"project", [&](const std::string& p) { return writeProjectFile(p, model); }},
      {"truck", [&](const std::string& p) { return writeTruckFile(p, model, 1); }},
      {"series", [&](const std::string& p) { return writeTruckSeriesFile(p, model); }},
      {"settings", [&](const std::string& p) { return writeSettingsFile(p, settings); }},
  };
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.name);
    test::TempDir dir;
    const fs::path locked = dir.path() / "locked";
    fs::create_directories(locked);
    const std::string previous = (locked / "previous.file").string();
    ASSERT_EQ(writeFileAtomically(previous, "yesterday's work"), std::nullopt);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const std::optional<std::string> readOnly =
        test::withoutRootPowers([&] { return writer.write(previous); });
    fs::permissions(locked, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(readOnly, "Could not write \"" + previous + "\": Permission denied.");
    EXPECT_EQ(contents(previous), "yesterday's work");
    EXPECT_EQ(entries(locked), 1);

    if (fs::is_character_file("/dev/full")) {
      EXPECT_EQ(writer.write("/dev/full"),
                "Could not write \"/dev/full\": No space left on device.");
      EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }

    EXPECT_EQ(writer.write(locked.string()),
              "Could not write \"" + locked.string() + "\": Is a directory.");
    EXPECT_EQ(contents(previous), "yesterday's work");
  }
}

}  // namespace
}  // namespace tev
