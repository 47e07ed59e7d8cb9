/*
 * Checks ProjectSession, which keeps the open file's path, the window title and a baseline for
 * change tracking while a BeamModel is opened, edited, saved or started new. A successful open or
 * save puts the file first in the settings' recent list and resets the baseline. A failed open or
 * save leaves model, path, title and recent list as they were. isChanged compares only what a save
 * would write.
 */
#include "core/input/project_session.h"

#include <gtest/gtest.h>

#include <fstream>

#include "files/temp_dir.h"

namespace tev {
namespace {

class ProjectSessionTest : public ::testing::Test {
 protected:
  // settings is declared before session, so it is built before the session that receives it.
  ProjectSessionTest() : session(settings) { initNewProject(model); }

  // Binary mode writes the bytes unchanged, so the CRLF line ends reach the reader as they stand.
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = dir.file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  test::TempDir dir;
  Settings settings;
  ProjectSession session;
  BeamModel model;
};

TEST_F(ProjectSessionTest, OpenEditSaveTracksTheFileAndItsChanges) {
  const std::string path = write("a.dat",
                                 "\"TEV3.3\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                                 "2,1,0,1,0,29000,#FALSE#,0,#FALSE#,0\r\n"
                                 "\"\",0\r\n\"\",60\r\n\"\",60,900,0,0,\"\"\r\n\"\",30,500\r\n");
  EXPECT_EQ(session.title(), "TEV3.3 (TEV Version 3.3)               Input Window.");
  ASSERT_EQ(session.open(path, model).status, ProjectReadStatus::Loaded);
  EXPECT_EQ(session.path(), path);
  EXPECT_EQ(session.title(), "TEV3.3 - Input Window.         File Name = " + path);
  // recentFiles[0] holds the most recent file.
  EXPECT_EQ(settings.recentFiles[0], path);
  EXPECT_FALSE(session.isChanged(model));

  model.pointLoadMag[1] = 600.0f;
  EXPECT_TRUE(session.isChanged(model));
  // includeWeight is not part of the file, so it changes nothing that a save would write.
  model.includeWeight = !model.includeWeight;
  model.pointLoadMag[1] = 500.0f;
  // Back at 500 the model compares equal to the file again, so the file stores 500 for point load
  // 1.
  EXPECT_FALSE(session.isChanged(model));

  model.pointLoadMag[1] = 700.0f;
  // save returns an optional error. An empty result means the file was written and the model
  // became the new baseline.
  ASSERT_FALSE(session.save(model));
  EXPECT_FALSE(session.isChanged(model));
  BeamModel reread;
  initNewProject(reread);
  ASSERT_EQ(readProjectFile(path, reread).status, ProjectReadStatus::Loaded);
  EXPECT_EQ(reread.pointLoadMag[1], 700.0f);
}

TEST_F(ProjectSessionTest, FailuresLeavePathTitleAndProjectAsTheyWere) {
  const std::string good = dir.file("good.dat");
  model.modulusE = 123.0f;
  ASSERT_FALSE(session.saveAs(good, model));
  const BeamModel before = model;
  const std::string title = session.title();

  // The marker differs only in case, and that is enough to reject the file as not a project file.
  const std::string foreign = write("foreign.dat", "\"tev3.3\"\r\n");
  EXPECT_EQ(session.open(foreign, model).status, ProjectReadStatus::NotProjectFile);
  EXPECT_EQ(session.open(dir.file("missing.dat"), model).status, ProjectReadStatus::Failed);
  // The folder does not exist, so saveAs returns an error.
  EXPECT_TRUE(session.saveAs(dir.file("no/such/folder/x.dat"), model).has_value());
  EXPECT_EQ(model, before);
  EXPECT_EQ(session.path(), good);
  EXPECT_EQ(session.title(), title);
  // Only the good save reached the recent list, so its second entry stays empty.
  EXPECT_EQ(settings.recentFiles[0], good);
  EXPECT_EQ(settings.recentFiles[1], "");
}

TEST_F(ProjectSessionTest, NewEmptiesTheProjectAndForgetsTheFile) {
  model.unitSystem = true;
  model.modulusE = 200000.0f;
  ASSERT_FALSE(session.saveAs(dir.file("m.dat"), model));
  // startNew clears the project data, such as modulusE, but keeps the unit system.
  session.startNew(model);
  EXPECT_TRUE(session.path().empty());
  EXPECT_EQ(session.title(), "TEV3.3 - Input Window.         File Name = ");
  EXPECT_EQ(model.modulusE, 0.0f);
  EXPECT_TRUE(model.unitSystem);
  EXPECT_FALSE(session.isChanged(model));
}

TEST_F(ProjectSessionTest, TheProjectAsStartedIsUnchangedInEveryUnitSetting) {
  for (const bool metric : {false, true}) {
    for (const bool kilo : {false, true}) {
      BeamModel started;
      started.unitSystem = metric;
      started.forceUnit = kilo;
      initNewProject(started);
      ProjectSession fresh(settings);
      // startWith makes this model the baseline, so a project just started counts as unchanged
      // whatever units it uses.
      fresh.startWith(started);
      EXPECT_FALSE(fresh.isChanged(started)) << metric << kilo;
      started.modulusE = 1.0f;
      EXPECT_TRUE(fresh.isChanged(started)) << metric << kilo;
    }
  }
}

}  // namespace
}  // namespace tev
