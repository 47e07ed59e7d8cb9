#include "core/drawing/live_results.h"

#include <gtest/gtest.h>

#include "core/drawing/run_diagrams.h"
#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/influence/live_load_run.h"
#include "drawing/list_queries.h"
#include "engine/beam_fixtures.h"

namespace tev::drawing {
namespace {

using namespace tev::drawing::testing;
using tev::testing::addPointLoad;
using tev::testing::addTruck;
using tev::testing::beamOn;

constexpr int W = 9000;
constexpr int H = 4000;

const auto kAlways = [](long, long) { return true; };

// Two spans of 10 with a point load in the first; `trucks` adds a two-axle truck.
BeamModel twoSpans(bool trucks) {
  BeamModel m = beamOn({0, 10, 20}, 20);
  addPointLoad(m, 5, 10000);
  if (trucks) {
    addTruck(m, {0, 4}, {20000, 40000});
  }
  return m;
}

TEST(LiveResults, IncrementIsTheRunDialogsProposalButNeverBelowTheMinimum) {
  const BeamModel m = twoSpans(false);
  // No run yet: the model's default, a twentieth of the average span.
  EXPECT_FLOAT_EQ(liveIncrement(m, RunSettings{}), defaultIncrement(m));
  EXPECT_FLOAT_EQ(liveIncrement(m, RunSettings{}), 0.5f);
  // After a run: that run's increment, the truck increment notwithstanding.
  EXPECT_FLOAT_EQ(liveIncrement(m, RunSettings{2.5f, 7.0f}), 2.5f);
  // An increment the model has outgrown since is raised to what a run accepts.
  EXPECT_FLOAT_EQ(liveIncrement(m, RunSettings{0.001f, 0.001f}), minimumIncrement(m));
}

// Without trucks the fixed-load diagrams, with trucks the envelopes: each the very list the
// Results Window draws after a run at the same increment.
TEST(LiveResults, DiagramsAreTheResultsWindowsAfterTheSameRun) {
  for (const bool trucks : {false, true}) {
    SCOPED_TRACE(trucks);
    const BeamModel m = twoSpans(trucks);
    const RunSettings run{1.0f, 1.0f};
    const auto live = computeLiveResults(m, run, kAlways);
    ASSERT_TRUE(live.has_value());
    EXPECT_EQ(live->message, "");
    EXPECT_EQ(live->results.truckRun, trucks);

    RunResults results;
    ASSERT_EQ(runAnalysis(m, run, results), RunStatus::Completed);
    const RunDiagrams window = drawRunDiagrams(m, results, W, H);
    EXPECT_EQ(drawLiveDiagram(*live, Quantity::Moment, W, H), window.moment);
    EXPECT_EQ(drawLiveDiagram(*live, Quantity::Shear, W, H), window.shear);
    const std::string kind = trucks ? " ENVELOPE" : " DIAGRAM";
    EXPECT_EQ(texts(drawLiveDiagram(*live, Quantity::Moment, W, H)),
              std::vector<std::string>{"MOMENT" + kind});
  }
}

// A live-load model's lane load and combinations are in the pane's envelopes, as in the window's.
TEST(LiveResults, ALiveLoadModelIsRunWithItsCombinations) {
  BeamModel m = twoSpans(true);
  m.liveLoad.allowance = 0.33f;
  m.liveLoad.combinations.push_back({"Truck + lane", {1}, 1.0f, true, 9000.0f, 1.0f});
  const RunSettings run{1.0f, 1.0f};
  const auto live = computeLiveResults(m, run, kAlways);
  ASSERT_TRUE(live.has_value());
  EXPECT_EQ(live->message, "");

  RunResults results;
  ASSERT_EQ(influence::runSteppedAnalysis(m, run, results), RunStatus::Completed);
  EXPECT_EQ(live->results.momentLower.value, results.momentLower.value);
  EXPECT_EQ(live->results.momentLower.combination, results.momentLower.combination);
  EXPECT_EQ(drawLiveDiagram(*live, Quantity::Moment, W, H),
            drawRunDiagrams(m, results, W, H).moment);
}

TEST(LiveResults, AModelThatFailsValidationGivesTheFirstFailedRulesMessage) {
  BeamModel m = twoSpans(true);
  m.sectionInertia[1] = 0.0f;  // rule 6
  m.pointLoadMag[1] = 0.0f;    // rule 9, tested later
  const auto live = computeLiveResults(m, RunSettings{}, kAlways);
  ASSERT_TRUE(live.has_value());
  EXPECT_EQ(live->message, "All values for Moment of Inertia must be greater than zero. ");
  EXPECT_EQ(live->results, RunResults{});
  EXPECT_EQ(liveHeading(*live), "");
}

TEST(LiveResults, ARunThatCannotGoAheadGivesItsMessage) {
  // A truck so long that steps of the increment no longer move it passes validation, not the run.
  BeamModel m = twoSpans(false);
  addTruck(m, {0, 1e8f}, {20000, 40000});
  const auto live = computeLiveResults(m, RunSettings{}, kAlways);
  ASSERT_TRUE(live.has_value());
  EXPECT_EQ(live->message,
            "Truck 1 is too long to be moved across the beam in steps of 0.5 meters. Please check "
            "the distances of its axles, or choose a larger increment.");
  EXPECT_EQ(live->results, RunResults{});
}

TEST(LiveResults, ANewerEditStopsTheRun) {
  // Before anything is run, and between the truck positions of a run under way, which tells how
  // far it has come.
  EXPECT_FALSE(
      computeLiveResults(twoSpans(false), RunSettings{}, [](long, long) { return false; }));
  std::vector<std::pair<long, long>> told;
  EXPECT_FALSE(computeLiveResults(twoSpans(true), RunSettings{}, [&told](long done, long planned) {
    told.emplace_back(done, planned);
    return told.size() < 5;
  }));
  ASSERT_EQ(told.size(), 5u);
  EXPECT_EQ(told[0], std::make_pair(0L, 0L));
  EXPECT_GT(told[4].second, told[4].first);
  EXPECT_GT(told[4].first, told[1].first);
}

TEST(LiveResults, UpdatingTextTellsHowFarTheRunHasCome) {
  EXPECT_EQ(liveUpdatingText(0, 0), "Updating...");
  EXPECT_EQ(liveUpdatingText(0, 300), "Updating... 0 %");
  EXPECT_EQ(liveUpdatingText(1, 3), "Updating... 33 %");
  EXPECT_EQ(liveUpdatingText(300, 300), "Updating... 100 %");
}

TEST(LiveResults, HeadingNamesTheIncrementInTheProjectsUnit) {
  BeamModel m = twoSpans(false);
  EXPECT_EQ(liveHeading(*computeLiveResults(m, RunSettings{2.5f, 2.5f}, kAlways)),
            "Increment 2.5 meters");
  m.unitSystem = false;
  EXPECT_EQ(liveHeading(*computeLiveResults(m, RunSettings{2.5f, 2.5f}, kAlways)),
            "Increment 2.5 feet");
}

}  // namespace
}  // namespace tev::drawing
