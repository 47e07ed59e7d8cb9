#include <gtest/gtest.h>

#include "core/drawing/diagram_labels.h"
#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/files/project_file.h"
#include "paint/display_list_file.h"
#include "run_test_support.h"

namespace tev::cli {
namespace {

using namespace test_support;

using SavedDiagrams = ScratchFolder;

// tev-cli run --diagrams makes the folder and writes each diagram of the run, with its labels, as
// SVG and PNG: the same bytes as the labelled diagrams of the same run painted here.
TEST_F(SavedDiagrams, RunWritesEveryLabelledDiagramAsSvgAndPng) {
  startGuiOnce();
  const std::string project = (kSource / "examples" / "three-span-girder-us.dat").string();
  const fs::path folder = dir_ / "pictures" / "girder";
  const Outcome o =
      run({"run", project, "--diagrams", folder.string(), "--csv", (dir_ / "girder.csv").string()});
  ASSERT_EQ(o.status, kSuccess) << o.err;
  EXPECT_TRUE(o.err.empty()) << o.err;

  BeamModel model;
  ASSERT_EQ(readProjectFile(project, model).status, ProjectReadStatus::Loaded);
  const float increment = defaultIncrement(model);
  RunResults results;
  ASSERT_EQ(runAnalysis(model, RunSettings{increment, increment}, results), RunStatus::Completed);
  const auto diagrams = drawing::labelledRunDiagrams(model, results);
  ASSERT_EQ(diagrams.size(), 4u);
  for (const auto& d : diagrams) {
    SCOPED_TRACE(d.name);
    EXPECT_EQ(readBytes(folder / (d.name + ".svg")),
              gui::imageBytes(d.list, gui::ImageFormat::Svg));
    EXPECT_EQ(readBytes(folder / (d.name + ".png")),
              gui::imageBytes(d.list, gui::ImageFormat::Png));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 8);
}

TEST_F(SavedDiagrams, InfluenceWritesTheLinesDiagram) {
  startGuiOnce();
  const std::string project = (kSource / "examples" / "three-span-girder-us.dat").string();
  const Outcome o = influence(
      {"influence", project, "--at", "30", "--quantity", "moment", "--diagrams", dir_.string()});
  ASSERT_EQ(o.status, kSuccess) << o.err;
  const std::string svg = readBytes(dir_ / "influence-line.svg");
  EXPECT_NE(svg.find("INFLUENCE LINE, MOMENT AT 30 ft."), std::string::npos);
  EXPECT_NE(svg.find("Largest "), std::string::npos);
  EXPECT_EQ(readBytes(dir_ / "influence-line.png").substr(1, 3), "PNG");
}

// A folder that cannot be made, or a diagram that cannot be written, is a write failure: the
// message names it, and an older file stays whole.
TEST_F(SavedDiagrams, AFolderOrFileThatCannotBeWrittenFailsLikeTheExport) {
  startGuiOnce();
  const std::string project = (kSource / "examples" / "simple-span-metric.dat").string();
  std::ofstream(dir_ / "plain") << "a file";
  const Outcome underFile =
      run({"run", project, "--diagrams", (dir_ / "plain" / "pictures").string()});
  EXPECT_EQ(underFile.status, kExportUnwritable);
  EXPECT_NE(underFile.err.find("Could not make the folder"), std::string::npos) << underFile.err;

  // The beam's SVG is written first: a folder in its place cannot be replaced.
  fs::create_directories(dir_ / "taken" / "beam.svg");
  const Outcome taken = run({"run", project, "--diagrams", (dir_ / "taken").string()});
  EXPECT_EQ(taken.status, kExportUnwritable);
  EXPECT_NE(taken.err.find((dir_ / "taken" / "beam.svg").string()), std::string::npos) << taken.err;
  EXPECT_TRUE(fs::is_directory(dir_ / "taken" / "beam.svg"));
}

}  // namespace
}  // namespace tev::cli
