// The live-load presets against the vehicle library and the codes' lane loads.

#include "core/model/live_load_presets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/truck_file.h"

namespace tev {
namespace {

namespace fs = std::filesystem;

// Every library() read resolves its file name against the vehicles folder under TEV_SOURCE_DIR, so
// the presets are checked against the vehicle files themselves rather than against numbers copied
// into the test.
const fs::path kLibrary = fs::path(TEV_SOURCE_DIR) / "vehicles";

// The unit system is set before initNewProject, so the new project starts in that system; true is
// metric, as the suite's names show.
BeamModel project(bool metric) {
  BeamModel model;
  model.unitSystem = metric;
  initNewProject(model);
  return model;
}

// The trucks of a library file as Get Truck Series or Get Truck load it into `metric` units,
// converted when the file is of the other system.
BeamModel library(const std::string& file, bool metric) {
  BeamModel model = project(metric);
  // Truck slot 1 is made the only truck before reading; readTruckFile is given index 1, and
  // expectTrucks compares the file's trucks from index 1 on.
  model.numTrucks = 1;
  const std::string path = (kLibrary / file).string();
  // Every question the reader asks is answered yes, which accepts the conversion when the file is
  // of the other unit system.
  const AskYesNo yes = [](const std::string&) { return true; };
  const TruckReadResult read = fs::path(file).extension() == ".srs"
                                   ? readTruckSeriesFile(path, model, yes)
                                   : readTruckFile(path, model, 1, yes);
  // EXPECT rather than ASSERT: a failed read still returns the model, and the truck comparisons
  // then report their own mismatches.
  EXPECT_EQ(read.status, TruckReadStatus::Loaded) << file << ": " << read.message;
  return model;
}

// Truck `first` + k of the preset equals truck 1 + k of the library file, name and axles.
void expectTrucks(const BeamModel& preset, int first, const BeamModel& file) {
  // Only as many trucks as the file holds are compared, so preset trucks past first +
  // file.numTrucks - 1 are left to the caller; floats are compared exactly, so the preset must
  // equal the read and converted values.
  for (int k = 0; k < file.numTrucks; ++k) {
    const int t = first + k;
    SCOPED_TRACE("truck " + std::to_string(t) + ", " + preset.truckName[t]);
    EXPECT_EQ(preset.truckName[t], file.truckName[1 + k]);
    // A wrong axle count returns from expectTrucks altogether, since the axle loop below runs to
    // the preset's count and indexes the file's truck with it.
    ASSERT_EQ(preset.truckNumAxles[t], file.truckNumAxles[1 + k]);
    for (int a = 1; a <= preset.truckNumAxles[t]; ++a) {
      EXPECT_EQ(preset.axleDist[t][a], file.axleDist[1 + k][a]) << "axle " << a;
      EXPECT_EQ(preset.axleLoad[t][a], file.axleLoad[1 + k][a]) << "axle " << a;
    }
  }
}

// Inclusive at both ends: range(11, 27) gives the 17 trucks 11 to 27; first > last gives an empty
// list.
std::vector<int> range(int first, int last) {
  std::vector<int> trucks;
  for (int t = first; t <= last; ++t) {
    trucks.push_back(t);
  }
  return trucks;
}

class Presets : public ::testing::TestWithParam<bool> {};

TEST_P(Presets, Hl93HoldsTheLibrarysTrucksTandemAndPairsWithTheLaneLoad) {
  const bool metric = GetParam();
  BeamModel model = project(metric);
  // The factor is set before the preset and checked after it, so applying HL-93 must leave the
  // distribution factor as it was.
  model.distributionFactor = 0.55f;
  applyLiveLoadPreset(model, LiveLoadPreset::Hl93);

  EXPECT_EQ(model.truckSeriesName, "LRFD HL-93");
  EXPECT_EQ(model.liveLoad.preset, "LRFD HL-93");
  EXPECT_EQ(model.distributionFactor, 0.55f);
  EXPECT_EQ(model.liveLoad.allowance, 0.33f);
  const std::string folder = metric ? "aashto-lrfd-si/" : "aashto-lrfd-us/";
  expectTrucks(model, 1, library(folder + "design-truck-and-tandem.srs", metric));
  const BeamModel pairs = library(folder + (metric ? "two-design-trucks-headway-15-to-45-m.srs"
                                                   : "two-design-trucks-headway-50-to-150-ft.srs"),
                                  metric);
  expectTrucks(model, 11, pairs);
  // Longer headways follow for long spans, built like the library's pairs.
  ASSERT_EQ(model.numTrucks, 27);
  EXPECT_EQ(model.truckName[27], metric ? "LRFD two design trucks, headway 100 m"
                                        : "LRFD two design trucks, headway 300 ft");
  // The test reads axleDist as positions from the front axle: axles 1 to 3 are the first truck and
  // 4 to 6 the second, so the gap between axles 3 and 4 is the headway.
  EXPECT_FLOAT_EQ(model.axleDist[27][4] - model.axleDist[27][3], metric ? 100.0f : 300.0f);
  EXPECT_EQ(model.axleLoad[27][6], pairs.axleLoad[1][6]);

  // 0.64 kip/ft, or 9.3 N/mm in the LRFD code's SI edition.
  const float lane = metric ? 9300.0f : 640.0f;
  // Fields in order: name, trucks, truck factor, allowance on axles, lane load in the project's
  // force per length, overall factor and region; the whole vector is compared, so order and count
  // matter.
  const std::vector<LiveLoadCombination> expected{
      {"Design truck + lane", range(1, 9), 1.0f, true, lane, 1.0f, LiveLoadRegion::Everywhere},
      {"Design tandem + lane", {10}, 1.0f, true, lane, 1.0f, LiveLoadRegion::Everywhere},
      {"0.9 (two trucks + lane)", range(11, 27), 1.0f, true, lane, 0.9f,
       LiveLoadRegion::NegativeMomentAndInteriorReactions},
  };
  EXPECT_EQ(model.liveLoad.combinations, expected);
}

TEST_P(Presets, Cl625AndLm1HoldTheLibrarysVehicleInTheProjectsUnits) {
  const bool metric = GetParam();
  // kN/m in the project's force per length: N/m, or lbs./ft. by the program's factor.
  const auto perLength = [&](double kNPerM) {
    // The N/m value passes through float before it is scaled in double; the combinations are
    // compared exactly, so the expected value takes the same rounding steps. 27 kN/m gives 27000
    // N/m, times 0.068522 is 1850.094 lbs./ft.
    return metric ? static_cast<float>(kNPerM * 1000.0)
                  : static_cast<float>(static_cast<double>(static_cast<float>(kNPerM * 1000.0)) *
                                       0.068522);
  };

  struct OneVehicle {
    LiveLoadPreset preset;
    const char* file;
    float allowance;
    std::vector<LiveLoadCombination> combinations;
  };
  const OneVehicle cases[] = {
      {LiveLoadPreset::Cl625,
       "csa-s6/cl-625.trk",
       0.25f,
       {{"CL-625 truck", {1}, 1.0f, true, 0.0f, 1.0f, LiveLoadRegion::Everywhere},
        {"0.8 CL-625 truck + lane",
         {1},
         0.8f,
         false,
         perLength(9),
         1.0f,
         LiveLoadRegion::Everywhere}}},
      {LiveLoadPreset::Lm1,
       "en-1991-2/lm1-tandem-lane-1.trk",
       0.0f,
       {{"LM1 tandem + UDL", {1}, 1.0f, false, perLength(27), 1.0f, LiveLoadRegion::Everywhere}}},
  };
  // Each case starts from a fresh project, so no trucks or combinations carry over from the case
  // before.
  for (const OneVehicle& c : cases) {
    SCOPED_TRACE(c.file);
    BeamModel model = project(metric);
    applyLiveLoadPreset(model, c.preset);
    EXPECT_EQ(model.truckSeriesName, liveLoadPresetName(c.preset));
    ASSERT_EQ(model.numTrucks, 1);
    expectTrucks(model, 1, library(c.file, metric));
    EXPECT_EQ(model.liveLoad.allowance, c.allowance);
    EXPECT_EQ(model.liveLoad.combinations, c.combinations);
  }
  // 27 kN/m in lbs./ft.
  EXPECT_NEAR(perLength(27), metric ? 27000.0 : 1850.1, 0.1);
}

// The name generator turns the false and true runs into the UsCustomary and Metric suffixes.
INSTANTIATE_TEST_SUITE_P(UnitSystems, Presets, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "Metric" : "UsCustomary";
                         });

TEST(LiveLoadPresets, ReplaceTheWholeSeriesAndNoneClearsOnlyTheModel) {
  BeamModel model = project(false);
  applyLiveLoadPreset(model, LiveLoadPreset::Hl93);
  // Lm1 replaces the 27 HL-93 trucks with its one vehicle; the checks below show that slots past
  // the new count are emptied as well.
  applyLiveLoadPreset(model, LiveLoadPreset::Lm1);
  // The pairs of the earlier preset are gone, not left beyond the count.
  EXPECT_EQ(model.numTrucks, 1);
  EXPECT_EQ(model.truckNumAxles[27], 0);
  EXPECT_TRUE(model.truckName[2].empty());

  const BeamModel before = model;
  applyLiveLoadPreset(model, LiveLoadPreset::None);
  EXPECT_TRUE(model.liveLoad.empty());
  EXPECT_EQ(model.liveLoad, LiveLoadModel{});
  // The earlier model with only its live-load model reset must equal the result, so None keeps the
  // LM1 truck series and every other field.
  BeamModel series = before;
  series.liveLoad = {};
  EXPECT_EQ(model, series);
}

TEST(LiveLoadPresets, Names) {
  EXPECT_EQ(liveLoadPresetName(LiveLoadPreset::None), "None");
  EXPECT_EQ(liveLoadPresetName(LiveLoadPreset::Hl93), "LRFD HL-93");
  EXPECT_EQ(liveLoadPresetName(LiveLoadPreset::Cl625), "CSA S6 CL-625");
  EXPECT_EQ(liveLoadPresetName(LiveLoadPreset::Lm1), "EN 1991-2 LM1, one lane");
}

}  // namespace
}  // namespace tev
