#include "files/file_io.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_dir.h"

namespace tev {
namespace {

TEST(FileIo, NamesNearTheSystemLimitCanBeReplaced) {
  test::TempDir dir;
  const std::string path = dir.file(std::string(250, 'n') + ".dat");
  ASSERT_EQ(writeFileAtomically(path, "old"), std::nullopt);
  ASSERT_EQ(writeFileAtomically(path, "new"), std::nullopt);
  std::string error;
  EXPECT_EQ(readWholeFile(path, error), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(FileIo, ANameTheSystemRefusesIsReportedNotThrown) {
  test::TempDir dir;
  const std::string path = dir.file(std::string(300, 'n') + ".dat");
  const std::optional<std::string> error = writeFileAtomically(path, "bytes");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "Could not write \"" + path + "\": File name too long.");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

TEST(FileIo, ADirectoryIsNotReplaced) {
  test::TempDir dir;
  const std::optional<std::string> error = writeFileAtomically(dir.path().string(), "bytes");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "Could not write \"" + dir.path().string() + "\": Is a directory.");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path()));
}

}  // namespace
}  // namespace tev
