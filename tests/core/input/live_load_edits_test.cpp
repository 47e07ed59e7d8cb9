/*
 * Checks the edits of a live-load model: truck lists typed as numbers and ranges, per-column cell
 * commits in the combinations table, the dynamic load allowance, adding and removing combinations
 * under undo, a change of truck count, and presets. A cell commit returns what the cell now shows,
 * a message and whether the model changed. When it refuses, the model stays equal to before. An
 * accepted change clears liveLoad.preset, so chosenPreset names a preset only until the first
 * edit.
 */
#include "core/input/live_load_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/counts.h"
#include "core/input/typed_number.h"
#include "core/input/undo_history.h"

namespace tev {
namespace {

// Three trucks and one combination of every truck, under Kips.
BeamModel threeTrucks() {
  BeamModel m;
  initNewProject(m);
  m.numTrucks = 3;
  m.forceUnit = true;
  m.liveLoad.preset = "LRFD HL-93";
  // The preset name and allowance are set, so tests can see whether an edit cleared or kept them.
  // The combination's lane load of 640 is in the base unit and shows as 0.64 under Kips.
  m.liveLoad.allowance = 0.33f;
  m.liveLoad.combinations.push_back(
      {"Truck + lane", {1, 2, 3}, 1.0f, true, 640.0f, 1.0f, LiveLoadRegion::Everywhere});
  return m;
}

TEST(LiveLoadEdits, TruckListsReadAndShowAsRuns) {
  struct Case {
    const char* typed;
    std::vector<int> trucks;
  };
  // Blanks are ignored, duplicates and overlaps collapse, and the result is sorted. " 5, 1 - 2 "
  // reads as 1,2,5, "2,2,1-2" as 1,2, and an empty text as an empty list.
  const std::vector<Case> cases{{"1-3,5", {1, 2, 3, 5}},
                                {" 5, 1 - 2 ", {1, 2, 5}},
                                {"2,2,1-2", {1, 2}},
                                {"", {}},
                                {"4", {4}}};
  for (const Case& c : cases) {
    std::string message;
    const auto trucks = readTruckList(c.typed, 5, message);
    ASSERT_TRUE(trucks) << c.typed << ": " << message;
    EXPECT_EQ(*trucks, c.trucks) << c.typed;
  }
  // Consecutive trucks join into a run: 1,2,3,5 becomes "1-3,5". A run of only two, 3 and 4, still
  // uses a dash.
  EXPECT_EQ(truckListText({1, 2, 3, 5}), "1-3,5");
  EXPECT_EQ(truckListText({1, 3, 4}), "1,3-4");
  EXPECT_EQ(truckListText({}), "");
}

TEST(LiveLoadEdits, BadTruckListsAreRefusedWithTheirReason) {
  struct Case {
    const char* typed;
    int numTrucks;
    const char* message;
  };
  // A trailing dash, a reversed range, a wrong separator, letters and a number too large to read
  // all share one message. Numbers outside 1 to numTrucks get the range message, and a series with
  // no trucks gets its own.
  const std::vector<Case> cases{
      {"1-", 5, "Type the trucks as numbers and ranges, such as 1-3,5."},
      {"3-1", 5, "Type the trucks as numbers and ranges, such as 1-3,5."},
      {"1;2", 5, "Type the trucks as numbers and ranges, such as 1-3,5."},
      {"a", 5, "Type the trucks as numbers and ranges, such as 1-3,5."},
      {"99999999999", 5, "Type the trucks as numbers and ranges, such as 1-3,5."},
      {"0", 5, "The trucks of the series are numbered 1 to 5."},
      {"4-6", 5, "The trucks of the series are numbered 1 to 5."},
      {"1", 0, "The truck series has no trucks yet."},
  };
  for (const Case& c : cases) {
    std::string message;
    EXPECT_FALSE(readTruckList(c.typed, c.numTrucks, message)) << c.typed;
    EXPECT_EQ(message, c.message) << c.typed;
  }
}

TEST(LiveLoadEdits, CellsCommitWhatWasTypedOrRefuseIt) {
  struct Case {
    LiveLoadColumn column;
    const char* typed;
    const char* shown;    // afterwards
    const char* message;  // empty when accepted
  };
  // After a refusal the cell shows the stored value again: Truck + lane, 1-3, 1, Yes or
  // Everywhere. Accepted text shows normalized, so the quotes leave Tandem "A" and "no" becomes
  // No.
  const std::vector<Case> cases{
      {LiveLoadColumn::Name, "Tandem \"A\"", "Tandem A", ""},
      {LiveLoadColumn::Name, "  ", "Truck + lane", "A combination needs a name."},
      {LiveLoadColumn::Trucks, "1,3", "1,3", ""},
      {LiveLoadColumn::Trucks, "7", "1-3", "The trucks of the series are numbered 1 to 3."},
      {LiveLoadColumn::TruckFactor, "0.9", "0.9", ""},
      {LiveLoadColumn::TruckFactor, "-1", "1", "A factor or a lane load cannot be negative."},
      {LiveLoadColumn::Factor, "1.75", "1.75", ""},
      {LiveLoadColumn::LaneLoad, "0.32", "0.32", ""},
      {LiveLoadColumn::Allowance, "no", "No", ""},
      {LiveLoadColumn::Allowance, "maybe", "Yes", "Choose Yes or No."},
      {LiveLoadColumn::Region, "Negative moment and interior reactions",
       "Negative moment and interior reactions", ""},
      {LiveLoadColumn::Region, "nowhere", "Everywhere",
       "Choose Everywhere or Negative moment and interior reactions."},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh model, so no commit carries into the next.
    BeamModel m = threeTrucks();
    const BeamModel before = m;
    const CellCommit commit = commitLiveLoadCell(m, 1, c.column, c.typed);
    EXPECT_EQ(commit.shown, c.shown) << c.typed;
    EXPECT_EQ(commit.message, c.message) << c.typed;
    EXPECT_EQ(liveLoadCellText(m, 1, c.column), c.shown) << c.typed;
    // A non-empty message marks a refusal, which must leave the model, preset included, untouched.
    if (*c.message != '\0') {
      EXPECT_EQ(m, before) << c.typed;
    } else {
      EXPECT_TRUE(commit.changed) << c.typed;
      EXPECT_EQ(m.liveLoad.preset, "") << "an edit makes the model the user's own";
    }
  }
}

TEST(LiveLoadEdits, LaneLoadIsHeldInTheBaseUnit) {
  BeamModel m = threeTrucks();
  EXPECT_EQ(liveLoadHeading(m, LiveLoadColumn::LaneLoad), "Lane Load (Kips/ft.)");
  commitLiveLoadCell(m, 1, LiveLoadColumn::LaneLoad, "0.5");
  // 0.5 Kips/ft. is stored as 500 in the base unit.
  EXPECT_EQ(m.liveLoad.combinations[0].laneLoad, 500.0f);
  // Times 1000 a number within single precision may leave it.
  EXPECT_EQ(commitLiveLoadCell(m, 1, LiveLoadColumn::LaneLoad, "1e36").message,
            numberTooLargeMessage("1e36"));
  EXPECT_EQ(m.liveLoad.combinations[0].laneLoad, 500.0f);
  m.forceUnit = false;
  // Back in the base force unit, the same 500 shows unscaled.
  EXPECT_EQ(liveLoadCellText(m, 1, LiveLoadColumn::LaneLoad), "500");
  m.unitSystem = true;
  m.forceUnit = true;
  // Metric with the kilo unit gives kN/m.
  EXPECT_EQ(liveLoadHeading(m, LiveLoadColumn::LaneLoad), "Lane Load (kN/m)");
}

// What a cell shows committed again leaves the model bit for bit and keeps the preset.
TEST(LiveLoadEdits, WhatTheCellShowsStoresNothing) {
  BeamModel m = threeTrucks();
  // A lane load with many digits makes each check depend on the shown text reading back as the
  // same float.
  m.liveLoad.combinations[0].laneLoad = 640.123456f;
  const BeamModel before = m;
  for (int c = 0; c < kLiveLoadColumnCount; ++c) {
    const auto column = static_cast<LiveLoadColumn>(c);
    EXPECT_FALSE(commitLiveLoadCell(m, 1, column, liveLoadCellText(m, 1, column)).changed);
  }
  EXPECT_FALSE(storeAllowance(m, allowanceText(m)).changed);
  EXPECT_EQ(m, before);
  // Row 2 does not exist, so the commit changes nothing.
  EXPECT_EQ(commitLiveLoadCell(m, 2, LiveLoadColumn::Name, "x").changed, false);
}

TEST(LiveLoadEdits, AllowanceIsAFractionFromZeroToOne) {
  BeamModel m = threeTrucks();
  EXPECT_EQ(allowanceText(m), "0.33");
  // An accepted allowance also clears the preset.
  EXPECT_TRUE(storeAllowance(m, "0.25").changed);
  EXPECT_EQ(m.liveLoad.allowance, 0.25f);
  EXPECT_EQ(m.liveLoad.preset, "");
  const BeamModel before = m;
  // 33 lies outside 0 to 1 and is refused, so the model stays equal.
  EXPECT_EQ(storeAllowance(m, "33").message,
            "The dynamic load allowance is a fraction from 0 to 1, such as 0.33 for 33 %.");
  EXPECT_EQ(m, before);
}

TEST(LiveLoadEdits, RowsAddAndRemoveWithUndo) {
  BeamModel m = threeTrucks();
  UndoHistory history;
  // reset makes the starting model the first undo state, and each record after an edit adds one.
  // Three undos therefore step back over the remove, the lane load and the add.
  history.reset(m);
  const RowOutcome added = addLiveLoadCombination(m);
  EXPECT_TRUE(added.done);
  EXPECT_EQ(added.currentRow, 2);
  EXPECT_EQ(m.liveLoad.combinations[1].name, "Combination 2");
  EXPECT_EQ(m.liveLoad.combinations[1].trucks, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(m.liveLoad.combinations[1].laneLoad, 0.0f);
  history.record(m);
  commitLiveLoadCell(m, 2, LiveLoadColumn::LaneLoad, "0.64");
  history.record(m);
  const RowOutcome removed = removeLiveLoadCombination(m, 1);
  EXPECT_TRUE(removed.done);
  // Removing row 1 of two leaves the added row alone, as current row 1. Its lane load of 0.64
  // Kips/ft. is now stored as 640.
  EXPECT_EQ(removed.currentRow, 1);
  ASSERT_EQ(m.liveLoad.combinations.size(), 1u);
  EXPECT_EQ(m.liveLoad.combinations[0].laneLoad, 640.0f);
  history.record(m);

  const BeamModel last = m;
  m = history.undo();
  EXPECT_EQ(m.liveLoad.combinations.size(), 2u);
  m = history.undo();
  EXPECT_EQ(m.liveLoad.combinations[1].laneLoad, 0.0f);
  m = history.undo();
  EXPECT_EQ(m, threeTrucks());
  // Three redos return to the state after the removal.
  m = history.redo();
  m = history.redo();
  m = history.redo();
  EXPECT_EQ(m, last);
  // Only one row is left, so removing row 2 is refused.
  EXPECT_FALSE(removeLiveLoadCombination(m, 2).done);
}

// A smaller series takes its lost trucks out of the combinations, so that the project file can
// name every truck of a combination; a count that grows keeps them as they are.
TEST(LiveLoadEdits, ASmallerSeriesLeavesNoCombinationNamingALostTruck) {
  BeamModel m = threeTrucks();
  // A second combination names only truck 3. Growing from 3 to 4 trucks keeps both lists and the
  // preset. Shrinking to 2 drops truck 3 from both, leaves the second combination with no trucks
  // and clears the preset.
  m.liveLoad.combinations.push_back({"Third", {3}, 1.0f, true, 0.0f, 1.0f});
  EXPECT_TRUE(applyTruckCount(m, "4", 1).changed);
  EXPECT_EQ(m.liveLoad.combinations[0].trucks, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(m.liveLoad.preset, "LRFD HL-93");
  EXPECT_TRUE(applyTruckCount(m, "2", 1).changed);
  EXPECT_EQ(m.liveLoad.combinations[0].trucks, (std::vector<int>{1, 2}));
  EXPECT_EQ(m.liveLoad.combinations[1].trucks, (std::vector<int>{}));
  EXPECT_EQ(m.liveLoad.preset, "");
  // After the shrink no combination names a lost truck, so keepTrucksOfSeries has nothing to
  // change.
  EXPECT_FALSE(keepTrucksOfSeries(m));
}

// Without combinations the allowance has nothing to act on: removing the last one leaves a project
// without a live-load model, saved as one.
TEST(LiveLoadEdits, RemovingTheLastCombinationLeavesNoModel) {
  BeamModel m = threeTrucks();
  EXPECT_TRUE(removeLiveLoadCombination(m, 1).done);
  // Removing the only combination resets liveLoad to a default LiveLoadModel, which chosenPreset
  // reads as None.
  EXPECT_EQ(m.liveLoad, LiveLoadModel{});
  EXPECT_EQ(chosenPreset(m), LiveLoadPreset::None);
}

TEST(LiveLoadEdits, AddStopsAtTheMaximum) {
  BeamModel m;
  initNewProject(m);
  // Each add up to kMaxLiveLoadCombinations succeeds. The next one is refused with the count 20 in
  // its message, and no row is added.
  for (int i = 0; i < kMaxLiveLoadCombinations; ++i) {
    ASSERT_TRUE(addLiveLoadCombination(m).done);
  }
  const RowOutcome refused = addLiveLoadCombination(m);
  EXPECT_FALSE(refused.done);
  EXPECT_EQ(refused.message, "The maximum number of combinations = 20");
  EXPECT_EQ(m.liveLoad.combinations.size(), 20u);
}

TEST(LiveLoadEdits, APresetIsOneStepAndShowsUntilEdited) {
  BeamModel m;
  initNewProject(m);
  EXPECT_EQ(chosenPreset(m), LiveLoadPreset::None);
  // Choosing None on a project that already has none changes nothing and returns false.
  EXPECT_FALSE(choosePreset(m, LiveLoadPreset::None));
  UndoHistory history;
  history.reset(m);
  // Each named preset is applied in one step, gives the series trucks and a non-empty model, and
  // is recorded as one undo state.
  for (LiveLoadPreset preset : kLiveLoadPresets) {
    if (preset == LiveLoadPreset::None) {
      continue;
    }
    EXPECT_TRUE(choosePreset(m, preset));
    EXPECT_EQ(chosenPreset(m), preset) << liveLoadPresetName(preset);
    EXPECT_GT(m.numTrucks, 0);
    EXPECT_FALSE(m.liveLoad.empty());
    history.record(m);
  }
  const BeamModel lm1 = m;
  commitLiveLoadCell(m, 1, LiveLoadColumn::Factor, "2");
  // An edit makes chosenPreset report no preset at all.
  EXPECT_EQ(chosenPreset(m), std::nullopt);
  // Choosing None afterwards is not recorded. One undo therefore returns to the last recorded
  // state, the final preset of the loop, and redo returns to lm1.
  EXPECT_TRUE(choosePreset(m, LiveLoadPreset::None));
  EXPECT_EQ(chosenPreset(m), LiveLoadPreset::None);
  EXPECT_EQ(m.numTrucks, lm1.numTrucks) << "None leaves the series";
  m = history.undo();
  EXPECT_EQ(chosenPreset(m), LiveLoadPreset::Cl625);
  m = history.redo();
  EXPECT_EQ(m, lm1);
}

}  // namespace
}  // namespace tev
