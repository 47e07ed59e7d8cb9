// The live-load model's block of a project file.

#include "core/files/live_load_block.h"

#include <gtest/gtest.h>

#include <string>

#include "core/files/project_file.h"
#include "core/influence/live_load_run.h"
#include "core/model/live_load_presets.h"
#include "sample_models.h"

namespace tev {
namespace {

// The two-span example with a truck and a typed live-load model of two combinations.
BeamModel typedModel() {
  // Two trucks let a combination name truck 2. Truck 1 gets a single axle of 8000, and truck 2
  // gets only a name.
  BeamModel m = test::twoSpanExample();
  m.numTrucks = 2;
  m.truckSeriesName = "S";
  m.truckName[1] = "T";
  m.truckNumAxles[1] = 1;
  m.axleLoad[1][1] = 8000.0f;
  m.truckName[2] = "U";
  m.liveLoad.allowance = 0.33f;
  // The first combination names trucks 1 and 2, and the second names only truck 2. kTypedBlock
  // below must be the exact encoding of these values.
  m.liveLoad.combinations = {
      {"Truck, lane", {1, 2}, 1.0f, true, 640.0f, 1.0f, LiveLoadRegion::Everywhere},
      {"Pairs", {2}, 0.9f, false, 0.0f, 0.75f, LiveLoadRegion::NegativeMomentAndInteriorReactions},
  };
  return m;
}

// The block has a version record, then a record with the allowance 0.33 and the combination count
// 2, then one record per combination. Each combination record holds its name, how many truck
// numbers follow, the numbers themselves, and then the remaining values in the order of the
// initializer in typedModel, with the region written as text.
const std::string kTypedBlock =
    "\"TEV Live Load\",1\r\n"
    "\"\",0.33,2\r\n"
    "\"Truck, lane\",2,1,2,1,#TRUE#,640,1,\"Everywhere\"\r\n"
    "\"Pairs\",1,2,0.9,#FALSE#,0,0.75,\"Negative moment and interior reactions\"\r\n";

// Clears only the live-load model, so these bytes are the head that the block must follow.
BeamModel withoutLiveLoad(BeamModel m) {
  m.liveLoad = {};
  return m;
}

TEST(LiveLoadBlock, FollowsTheLastRecordOfTheSeriesAndReadsBack) {
  const BeamModel m = typedModel();
  const std::string bytes = projectFileBytes(m);
  // The records before the block are those of the project without a live-load model, which a
  // reader of that layout reads to their end and stops.
  EXPECT_EQ(bytes, projectFileBytes(withoutLiveLoad(m)) + kTypedBlock);
  BeamModel read;
  ASSERT_EQ(readProjectData(bytes, read).status, ProjectReadStatus::Loaded);
  EXPECT_EQ(read, m);
}

TEST(LiveLoadBlock, EveryPresetRoundTripsInBothUnitSystems) {
  for (const bool metric : {false, true}) {
    for (const LiveLoadPreset preset :
         {LiveLoadPreset::Hl93, LiveLoadPreset::Cl625, LiveLoadPreset::Lm1}) {
      SCOPED_TRACE(std::string(liveLoadPresetName(preset)) + (metric ? ", metric" : ", US"));
      BeamModel m = test::twoSpanExample();
      m.unitSystem = metric;
      m.distributionFactor = 0.6f;
      applyLiveLoadPreset(m, preset);
      const std::string bytes = projectFileBytes(m);
      // The model read into already has a typed live-load model, which shows that the file's model
      // replaces it rather than adding to it.
      BeamModel read = typedModel();
      ASSERT_EQ(readProjectData(bytes, read).status, ProjectReadStatus::Loaded);
      EXPECT_EQ(read, m);
      // Saving what was read must give the same bytes again.
      EXPECT_EQ(projectFileBytes(read), bytes);
      // And so they run alike.
      RunSettings settings;
      settings.graphIncrement = settings.truckIncrement = 12.0f;
      RunResults saved, reread;
      ASSERT_EQ(influence::runSteppedAnalysis(m, settings, saved), RunStatus::Completed);
      ASSERT_EQ(influence::runSteppedAnalysis(read, settings, reread), RunStatus::Completed);
      EXPECT_EQ(reread, saved);
    }
  }
}

TEST(LiveLoadBlock, AProjectWithoutALiveLoadModelHasNoBlockAndReadsWithoutOne) {
  BeamModel m = typedModel();
  // The None preset leaves the live-load model empty, and for an empty model no block is written.
  applyLiveLoadPreset(m, LiveLoadPreset::None);
  const std::string bytes = projectFileBytes(m);
  EXPECT_EQ(bytes.find("TEV Live Load"), std::string::npos);
  // Opening it replaces the live-load model of the project in use.
  BeamModel read = typedModel();
  ASSERT_EQ(readProjectData(bytes, read).status, ProjectReadStatus::Loaded);
  EXPECT_TRUE(read.liveLoad.empty());
  EXPECT_EQ(read, m);
  // Whatever else may follow the last record stays unread, as it always did.
  ASSERT_EQ(readProjectData(bytes + "\"Something else\",1\r\n", read).status,
            ProjectReadStatus::Loaded);
  EXPECT_EQ(read, m);
}

TEST(LiveLoadBlock, ADamagedBlockIsRefusedAndTheProjectInUseStays) {
  // The head keeps the typed model's two trucks. So truck numbers in a block are checked against 1
  // to 2, and the block's version record is record 15, as the reasons below show.
  const std::string head = projectFileBytes(withoutLiveLoad(typedModel()));
  const BeamModel inUse = test::everyListProject();
  struct Case {
    const char* name;
    std::string block;
    std::string reason;
  };
  // In the cut-short case the combination record ends after its factor. The reader meets the end
  // of the file while looking for the flag, so the reason names record 18.
  const Case cases[] = {
      {"later version", "\"TEV Live Load\",2\r\n",
       "Record 15 should hold the version of the live-load model (an integer from 1 to 1), but "
       "holds \"2\"."},
      {"truck beyond the series",
       "\"TEV Live Load\",1\r\n\"\",0,1\r\n\"C\",1,3,1,#TRUE#,0,1,"
       "\"Everywhere\"\r\n",
       "Record 17 should hold a truck number of live-load combination 1 (an integer from 1 to 2), "
       "but holds \"3\"."},
      {"unknown region", "\"TEV Live Load\",1\r\n\"\",0,1\r\n\"C\",0,1,#TRUE#,0,1,\"Positive\"\r\n",
       "Record 17 should hold the region of live-load combination 1 (\"Everywhere\" or "
       "\"Negative moment and interior reactions\"), but holds \"Positive\"."},
      {"too many combinations", "\"TEV Live Load\",1\r\n\"\",0,21\r\n",
       "Record 16 should hold the number of live-load combinations (an integer from 0 to 20), but "
       "holds \"21\"."},
      {"cut short", "\"TEV Live Load\",1\r\n\"\",0.25,1\r\n\"C\",1,1,0.8\r\n",
       "Record 18 should hold the allowance flag of live-load combination 1 (#TRUE# or "
       "#FALSE#), but the file ends there."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BeamModel m = inUse;
    const ProjectReadResult result = readProjectData(head + c.block, m);
    EXPECT_EQ(result.status, ProjectReadStatus::Failed);
    EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
    // A refused block leaves the whole model as it was, not just its live-load model.
    EXPECT_EQ(m, inUse);
  }
  // Every cut of a whole block either loads the project without the rest or is refused.
  const std::string bytes = projectFileBytes(typedModel());
  // Cuts start at the end of the head, so every prefix ending inside the block is tried. A cut may
  // load, but a refusal must leave the model unchanged.
  for (std::size_t n = head.size(); n < bytes.size(); ++n) {
    BeamModel m = inUse;
    const ProjectReadResult result = readProjectData(std::string_view(bytes).substr(0, n), m);
    if (result.status != ProjectReadStatus::Loaded) {
      ASSERT_EQ(m, inUse) << "cut at " << n;
    }
  }
}

}  // namespace
}  // namespace tev
