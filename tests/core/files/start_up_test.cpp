#include "core/files/start_up.h"

#include <gtest/gtest.h>

#include "core/files/settings_file.h"
#include "temp_dir.h"

namespace tev {
namespace {

TEST(StartUp, FirstStartThenShutDownThenStartAgain) {
  test::TempDir dir;
  const SettingsPlaces places{dir.path().string(), dir.file("config")};

  BeamModel model;
  Settings settings;
  settings.tolvaExePath = "before";
  startUp(places, model, settings);
  EXPECT_FALSE(model.unitSystem);
  EXPECT_FALSE(model.forceUnit);
  EXPECT_EQ(model.numSupports, 2);
  EXPECT_EQ(model.numSections, 1);
  EXPECT_EQ(settings, Settings{});

  model.unitSystem = true;
  model.forceUnit = true;
  settings.recentFiles[0] = "/data/bridge.dat";
  settings.currentFilePath = "/data/bridge.dat";
  settings.windowPlacement.inputLeft = 1440;
  ASSERT_EQ(shutDown(places, model, settings), std::nullopt);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / kSettingsFileName));

  BeamModel nextModel;
  Settings nextSettings;
  startUp(places, nextModel, nextSettings);
  EXPECT_TRUE(nextModel.unitSystem);
  EXPECT_TRUE(nextModel.forceUnit);
  EXPECT_EQ(nextModel.numSupports, 2);
  EXPECT_EQ(nextSettings.recentFiles[0], "/data/bridge.dat");
  EXPECT_EQ(nextSettings.windowPlacement.inputLeft, 1440);
  EXPECT_EQ(nextSettings.currentFilePath, "");  // a run starts with no current file
}

TEST(StartUp, SettingsGoToTheUserDirectoryWhenTheProgramsCannotBeWritten) {
  test::TempDir dir;
  const SettingsPlaces places{dir.file("no-such-program-dir"), dir.file("config/tev")};
  BeamModel model;
  model.unitSystem = true;
  ASSERT_EQ(shutDown(places, model, Settings{}), std::nullopt);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "config/tev" / kSettingsFileName));

  BeamModel next;
  Settings settings;
  startUp(places, next, settings);
  EXPECT_TRUE(next.unitSystem);
}

TEST(StartUp, AnInstalledProgramKeepsItsSettingsWithTheUser) {
  test::TempDir dir;
  const std::filesystem::path bin = dir.path() / "usr" / "bin";
  std::filesystem::create_directories(bin);
  const std::string config = dir.file("config");
  // Unpacked into a folder of its own: beside the program.
  EXPECT_EQ(settingsPlacesFor(bin.string(), config).programDir, bin.string());
  // Installed, its data under ../share/tev: the user's configuration directory only.
  std::filesystem::create_directories(dir.path() / "usr" / "share" / "tev");
  const SettingsPlaces installed = settingsPlacesFor(bin.string(), config);
  EXPECT_EQ(installed.programDir, config);
  EXPECT_EQ(installed.userConfigDir, config);

  EXPECT_FALSE(hasSettingsFile(installed));
  BeamModel model;
  initNewProject(model);
  ASSERT_EQ(shutDown(installed, model, Settings{}), std::nullopt);
  EXPECT_TRUE(hasSettingsFile(installed));
  EXPECT_FALSE(std::filesystem::exists(bin / kSettingsFileName));
}

}  // namespace
}  // namespace tev
