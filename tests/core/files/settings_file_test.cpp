#include "core/files/settings_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "temp_dir.h"

namespace tev {
namespace {

const std::string kFullFile =
    "#TRUE#,#TRUE#\r\n"
    "1200,900\r\n"
    "300,-400\r\n"
    "10,20,8000,9000,75\r\n"
    "\"/home/e/a.dat\"\r\n"
    "\"/home/e/b\xFC.dat\"\r\n"
    "\"\"\r\n"
    "\"\"\r\n"
    "\"C:\\Tolva\\Tolva.exe\"\r\n"
    "1,0.05\r\n";

StoredSettings fullSettings() {
  StoredSettings s;
  s.unitSystem = true;
  s.forceUnit = true;
  s.settings.windowPlacement = {1200, 900, 300, -400, 10, 20, 8000, 9000, 75};
  s.settings.recentFiles = {"/home/e/a.dat", "/home/e/bü.dat", "", ""};
  s.settings.tolvaExePath = "C:\\Tolva\\Tolva.exe";
  s.settings.showReactionWarning = true;
  s.settings.reactionErrorWatch = 0.05f;
  return s;
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(SettingsFile, TenRecordsWrittenAndReadBack) {
  EXPECT_EQ(settingsFileBytes(fullSettings()), kFullFile);
  EXPECT_EQ(readSettingsData(kFullFile), fullSettings());

  // Even the zero values of a first start make ten records.
  const std::string empty = settingsFileBytes(StoredSettings{});
  EXPECT_EQ(empty,
            "#FALSE#,#FALSE#\r\n0,0\r\n0,0\r\n0,0,0,0,0\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
            "0,0\r\n");

  test::TempDir dir;
  const std::string path = dir.file(kSettingsFileName);
  ASSERT_EQ(writeSettingsFile(path, fullSettings()), std::nullopt);
  EXPECT_EQ(readSettingsFile(path), fullSettings());
}

TEST(SettingsFile, PathsBeyondWindows1252SurviveASaveAndReopen) {
  StoredSettings stored = fullSettings();
  stored.settings.recentFiles[0] = "/home/u/\u041f\u0440\u043e\u0435\u043a\u0442/bridge.dat";
  stored.settings.tolvaExePath = "/opt/\u6881/tolva";
  test::TempDir dir;
  const std::string path = dir.file(kSettingsFileName);
  ASSERT_EQ(writeSettingsFile(path, stored), std::nullopt);
  EXPECT_EQ(readSettingsFile(path), stored);
}

TEST(SettingsFile, MissingFileGivesZeroValues) {
  test::TempDir dir;
  EXPECT_EQ(readSettingsFile(dir.file(kSettingsFileName)), StoredSettings{});
}

TEST(SettingsFile, OnlyTheIntegerOneSetsTheReactionWarning) {
  const struct {
    const char* record10;
    bool warning;
  } cases[] = {{"1,0.05", true}, {"2,0.05", false}, {"0,0.05", false}, {"-1,0.05", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record10);
    std::string bytes = kFullFile;
    bytes.replace(bytes.rfind("1,0.05"), 6, c.record10);
    const StoredSettings s = readSettingsData(bytes);
    EXPECT_EQ(s.settings.showReactionWarning, c.warning);
    EXPECT_EQ(s.settings.reactionErrorWatch, 0.05f);
  }
}

TEST(SettingsFile, AShortOrFaultyFileKeepsWhatCameBefore) {
  const StoredSettings full = fullSettings();
  const struct {
    const char* name;
    std::string bytes;
    StoredSettings expected;
  } cases[] = {
      {"ends after record 5", kFullFile.substr(0, kFullFile.find("\"/home/e/b")),
       [&] {
         StoredSettings s;
         s.unitSystem = true;
         s.forceUnit = true;
         s.settings.windowPlacement = full.settings.windowPlacement;
         return s;
       }()},
      {"malformed record 3", "#TRUE#,#FALSE#\r\n5,6\r\nleft,7\r\n",
       [] {
         StoredSettings s;
         s.unitSystem = true;
         s.settings.windowPlacement.inputLeft = 5;
         s.settings.windowPlacement.inputTop = 6;
         return s;
       }()},
      {"record 10 without its number", kFullFile.substr(0, kFullFile.size() - 6),
       [&] {
         StoredSettings s = full;
         s.settings.recentFiles = {};
         s.settings.reactionErrorWatch = 0.0f;
         return s;
       }()},
      {"metric in N", "#TRUE#,#FALSE#\r\n",
       [] {
         StoredSettings s;
         s.unitSystem = true;
         return s;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readSettingsData(c.bytes), c.expected);
  }
}

TEST(SettingsFile, LivesInTheProgramDirectoryWhenItCanBeWritten) {
  test::TempDir dir;
  const std::string program = dir.file("program");
  const std::string user = dir.file("config");
  std::filesystem::create_directories(program);
  std::filesystem::create_directories(user);
  const std::string inProgram = (std::filesystem::path(program) / kSettingsFileName).string();
  const std::string inUser = (std::filesystem::path(user) / kSettingsFileName).string();

  EXPECT_EQ(settingsFilePath(program, user), inProgram);
  EXPECT_EQ(settingsFilePath(dir.file("gone"), user), inUser);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program), {}), 0);

  EXPECT_EQ(existingSettingsFilePath(program, user), "");
  writeBytes(inUser, kFullFile);
  EXPECT_EQ(existingSettingsFilePath(program, user), inUser);
  writeBytes(inProgram, kFullFile);
  EXPECT_EQ(existingSettingsFilePath(program, user), inProgram);
  EXPECT_EQ(existingSettingsFilePath(dir.file("gone"), user), inUser);
}

}  // namespace
}  // namespace tev
