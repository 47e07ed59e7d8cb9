#include "core/results/results_window_texts.h"

#include <gtest/gtest.h>

#include "core/engine/analysis_run.h"
#include "core/input/typed_number.h"
#include "core/text/number_text.h"
#include "engine/beam_fixtures.h"

namespace tev {
namespace {

using Row = std::vector<std::string>;

// Three supports and one hinge (N = 6), solved for a point load, so that the grids hold real
// numbers.
BeamModel hingedBeam() {
  BeamModel m = testing::beamOn({0.0f, 10.0f, 25.0f}, 25.0f);
  testing::addHinge(m, 13.0f);
  testing::addPointLoad(m, 5.0f, 10000.0f);
  return m;
}

// A simply supported beam whose smallest legal increment is length / 494.
BeamModel simpleBeam(float length, bool metric) {
  BeamModel m = testing::beamOn({0.0f, length}, length);
  m.unitSystem = metric;
  return m;
}

RunResults solved(const BeamModel& m) {
  RunResults r;
  EXPECT_EQ(runAnalysis(m, {1.0f, 1.0f}, r), RunStatus::Completed);
  return r;
}

TEST(ResultsWindowTexts, CaptionTabsAndBounds) {
  EXPECT_EQ(resultsWindowCaption("C:\\beams\\a.dat"),
            "TEV3.3 - Results Window.         File Name = C:\\beams\\a.dat");
  const std::vector<std::string> tabs{"Reactions", "Shear", "Moment", "Deflection", "Rotation"};
  const std::vector<Bound> bounds{Bound::Upper, Bound::Upper, Bound::Upper, Bound::Lower,
                                  Bound::Lower};
  for (std::size_t i = 0; i < kQuantities.size(); ++i) {
    EXPECT_EQ(resultTabCaption(kQuantities[i]), tabs[i]);
    EXPECT_EQ(initialBound(kQuantities[i]), bounds[i]);
  }
}

TEST(ResultsWindowTexts, InitialMatrixGridLabelsAndCells) {
  const BeamModel m = hingedBeam();
  const RunResults r = solved(m);
  const TextGrid grid = initialMatrixGrid(m, r);
  ASSERT_EQ(grid.size(), 7u);  // N + 1
  EXPECT_EQ(grid[0],
            (Row{"", "Support  1", "Support  2", "Support  3", "A", "B", "Hinge  1", "F Matrix"}));
  const Row labels{"Support 1", "Support 2", "Support 3", "Sum Forces", "Sum Moments", "Hinge  1"};
  for (std::size_t r2 = 1; r2 < grid.size(); ++r2) {
    ASSERT_EQ(grid[r2].size(), 8u);  // N + 2
    EXPECT_EQ(grid[r2][0], labels[r2 - 1]);
  }
  // Support 3's row: deflection at 25 depends on the supports left of it, on A (x = 25) and on B.
  EXPECT_EQ(grid[3][4], " 25");
  EXPECT_EQ(grid[3][5], " 1");
  EXPECT_EQ(grid[4][1], " 1");                     // Sum Forces
  EXPECT_EQ(grid[5][2], " 15");                    // Sum Moments: L - x_2
  EXPECT_EQ(grid[6][2], " 3");                     // Hinge row: 13 - 10
  EXPECT_EQ(grid[4][7], numberText(10000.0));      // the total load
  EXPECT_EQ(grid[6][7], numberText(10000.0 * 8));  // the load's moment about the hinge
}

TEST(ResultsWindowTexts, ReactionErrorGridHasARowPerUnknown) {
  const BeamModel m = hingedBeam();
  RunResults r = solved(m);
  TextGrid grid = reactionErrorGrid(m, r);
  ASSERT_EQ(grid.size(), static_cast<std::size_t>(m.numSupports + 2 + m.numHinges + 1));
  EXPECT_EQ(grid[0], (Row{"", "Error"}));
  EXPECT_EQ(grid[1][0], "Support  1");
  EXPECT_EQ(grid[4][0], "A");
  EXPECT_EQ(grid[5][0], "B");
  EXPECT_EQ(grid[6], (Row{"Hinge  1", numberText(r.reactionError[6])}));

  r.truckRun = true;
  r.maxReactionError.assign(7, 0.0);
  r.maxReactionError[2] = 1.5e-9;
  grid = reactionErrorGrid(m, r);
  EXPECT_EQ(grid[0][1], "Maximum Error");
  EXPECT_EQ(grid[2][1], " 1.5E-09");
}

TEST(ResultsWindowTexts, DiagramOptionLabelsByUnitSystem) {
  const DiagramOptionTexts metric = diagramOptionTexts(simpleBeam(123.5f, true), 0.5f);
  EXPECT_EQ(metric.currentLabel, "Current Distance between graphed points (meters)");
  EXPECT_EQ(metric.current, " 0.5");
  EXPECT_EQ(metric.newLabel, "New distance between graphed points. (meters)");
  EXPECT_EQ(metric.minimumLabel, "The minimum allowable increment is  0.25 meters.");
  const DiagramOptionTexts feet = diagramOptionTexts(simpleBeam(370.5f, false), 2.0f);
  EXPECT_EQ(feet.currentLabel, "Current Distance between graphed points (feet)");
  EXPECT_EQ(feet.newLabel, "New distance between graphed points. (feet)");
  EXPECT_EQ(feet.minimumLabel, "The minimum allowable increment is  0.75 feet.");
}

TEST(ResultsWindowTexts, GraphIncrementIsReadAndCheckedAgainstTheSmallest) {
  const BeamModel quarter = simpleBeam(123.5f, true);  // smallest 0.25
  struct Case {
    const char* text;
    std::optional<float> accepted;
  };
  const Case cases[] = {
      {"0.25", 0.25f},       {"0.5 m", 0.5f},    {"0.2499", std::nullopt},
      {"abc", std::nullopt}, {"", std::nullopt}, {"-1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const IncrementChoice choice = readGraphIncrement(quarter, c.text);
    EXPECT_EQ(choice.increment, c.accepted);
    EXPECT_EQ(choice.message, c.accepted ? "" : "Smallest legal increment =  0.25");
  }
  // A number too large for the model is not too small: it gets the Input Window's message.
  const IncrementChoice tooLarge = readGraphIncrement(quarter, "1e39");
  EXPECT_FALSE(tooLarge.increment);
  EXPECT_EQ(tooLarge.message, numberTooLargeMessage("1e39"));
  // The smallest is shown rounded up in its last digit: typed as shown, it is legal.
  const BeamModel odd = simpleBeam(2002.0f, false);  // smallest 4.05263138
  const IncrementChoice shown = readGraphIncrement(odd, "4.052632");
  ASSERT_TRUE(shown.increment);
  EXPECT_EQ(readGraphIncrement(odd, "4.052631").message, "Smallest legal increment =  4.052632");
  EXPECT_EQ(diagramOptionTexts(odd, 5.0f).minimumLabel,
            "The minimum allowable increment is  4.052632 feet.");
  // A beam of no length allows no increment, not even one at its minimum of 0.
  EXPECT_FALSE(readGraphIncrement(simpleBeam(0.0f, true), "0").increment);
}

}  // namespace
}  // namespace tev
