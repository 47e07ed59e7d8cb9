/*
 * Checks the reaction-error warning: the largest estimate, taken from reactionError or, in a truck
 * run, from maxReactionError, is compared with the watch value and reported in a fixed message
 * quoting both numbers only when it is strictly greater and the warning is switched on. NaN
 * estimates and single-precision rounding of the comparison are covered by their own tests.
 */
#include "core/engine/reaction_error.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tev {
namespace {

// Builds the expected message; callers pass each number already formatted, with its leading space.
std::string warningText(const std::string& largest, const std::string& watch) {
  return "WARNING! - The calculated maximum reaction error (" + largest +
         ") is greater than the watch value set for maximum reaction error (" + watch +
         "). Results for this run may not meet your desired accuracy. The results for "
         "reactions, shear, moment, deflection, and rotations should be checked for "
         "reasonableness. You can review the calculated maximum error reactions from the "
         "Results Window, by selecting the Diagnostics Menu, and the Reaction Error option. The "
         "Reaction Error  watch value can be changed from the Input Window, by selecting the  "
         "Options menu, and the Reaction Error option. ";
}

TEST(ReactionErrorTest, WarningOnlyWhenTheLargestEstimateExceedsTheWatchValue) {
  struct Case {
    const char* name;
    bool truckRun;
    bool show;
    float watch;
    std::string expected;  // empty: no warning
  };
  // The "equal" case shows the comparison is strict: 0.5 against a watch of 0.5 gives no warning;
  // the truck cases take 0.75 from maxReactionError rather than 0.5 from reactionError.
  const Case cases[] = {
      {"below", false, true, 1.0f, ""},
      {"equal", false, true, 0.5f, ""},
      {"above", false, true, 0.25f, warningText(" 0.5", " 0.25")},
      {"warning off", false, false, 0.25f, ""},
      {"truck run: largest over all positions", true, true, 0.5f, warningText(" 0.75", " 0.5")},
      {"small numbers in exponent form", true, true, 1.5e-6f, warningText(" 0.75", " 1.5E-06")},
  };
  // One result set serves every case, with only truckRun changing, while the settings are made
  // afresh each time.
  RunResults results;
  results.reactionError = {0.0, 0.25, 0.5, 0.125};  // the last position of a truck run
  results.maxReactionError = {0.0, 0.25, 0.75, 0.125};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    results.truckRun = c.truckRun;
    Settings settings;
    settings.showReactionWarning = c.show;
    settings.reactionErrorWatch = c.watch;
    const std::optional<std::string> warning = reactionErrorWarning(results, settings);
    EXPECT_EQ(warning.value_or(""), c.expected);
  }
  results.truckRun = false;
  EXPECT_EQ(largestReactionError(results), 0.5);
  results.truckRun = true;
  EXPECT_EQ(largestReactionError(results), 0.75);
}

// A plain greater-than test against NaN is false, so a NaN must be picked up on purpose: the
// largest estimate is NaN and a warning is given in both kinds of run.
TEST(ReactionErrorTest, ANaNEstimateIsTheLargestAndWarns) {
  RunResults results;
  results.reactionError = {0.0, 0.25, std::nan(""), 0.5};
  results.maxReactionError = results.reactionError;
  Settings settings;
  settings.showReactionWarning = true;
  settings.reactionErrorWatch = 1.0f;
  for (const bool truckRun : {false, true}) {
    results.truckRun = truckRun;
    EXPECT_TRUE(std::isnan(largestReactionError(results)));
    EXPECT_TRUE(reactionErrorWarning(results, settings).has_value());
  }
}

TEST(ReactionErrorTest, EstimateEqualToTheWatchValueInSinglePrecisionGivesNoWarning) {
  // A hair above the watch value in double precision, the same number once written: the warning
  // would call " 0.1" greater than " 0.1".
  RunResults results;
  results.reactionError = {0.0, static_cast<double>(0.1f) + 1e-12};
  Settings settings;
  settings.showReactionWarning = true;
  settings.reactionErrorWatch = 0.1f;
  EXPECT_EQ(reactionErrorWarning(results, settings), std::nullopt);
  // A watch just below 0.1 in single precision does warn, so the silence above comes from the
  // equality and not from the warning being off.
  settings.reactionErrorWatch = 0.099999f;
  EXPECT_TRUE(reactionErrorWarning(results, settings).has_value());
}

}  // namespace
}  // namespace tev
