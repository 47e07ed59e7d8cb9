/*
 * Checks the texts of the input window and its dialogs: titles, the first-start hint, the
 * increment dialog built from a beam and the run settings, the loading-units and reaction-error
 * options, and the parsers for an increment and a watch value. Each parser returns an optional
 * message. It returns none when it accepts the text and writes the settings, and a message when it
 * refuses, leaving the settings as they were.
 */
#include "core/input/input_window_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/engine/stations.h"

namespace tev {
namespace {

// Three spans of 80, 100 and 80 ft on one section, one point load.
BeamModel threeSpans(bool metric, int trucks) {
  BeamModel m;
  initNewProject(m);
  m.unitSystem = metric;
  m.numSupports = 4;
  // Supports 2 to 4 at 80, 180 and 260 give the three spans, and section 1 ends at 260 so it
  // covers the whole beam.
  m.supportDist[2] = 80.0f;
  m.supportDist[3] = 180.0f;
  m.supportDist[4] = 260.0f;
  m.sectionEnd[1] = 260.0f;
  m.numPointLoads = 1;
  // The truck count decides whether the dialog's question mentions moving the truck, and whether
  // acceptIncrement also sets the truck increment.
  m.numTrucks = static_cast<int16_t>(trucks);
  return m;
}

TEST(InputWindowTexts, TitlesKeepTheirBlanks) {
  // The runs of blanks are part of the expected titles. An empty path still leaves the "File Name
  // = " tail.
  EXPECT_EQ(startWindowTitle(), "TEV3.3 (TEV Version 3.3)               Input Window.");
  EXPECT_EQ(inputWindowTitle("/p/a.dat"), "TEV3.3 - Input Window.         File Name = /p/a.dat");
  EXPECT_EQ(inputWindowTitle(""), "TEV3.3 - Input Window.         File Name = ");
}

TEST(InputWindowTexts, FirstStartPointsToFileOpenAndTheExamples) {
  EXPECT_EQ(firstStartHint("/usr/share/tev/examples"),
            "Welcome to TEV. Open a project with File > Open; the examples are in "
            "/usr/share/tev/examples.");
  // With no examples folder the sentence ends after File > Open.
  EXPECT_EQ(firstStartHint(""), "Welcome to TEV. Open a project with File > Open.");
}

TEST(InputWindowTexts, IncrementDialogShowsTheBeamInItsUnits) {
  RunSettings run;
  IncrementDialogTexts feet = incrementDialogTexts(threeSpans(false, 0), run);
  EXPECT_EQ(feet.caption, "Options");
  ASSERT_EQ(feet.figures.size(), 4u);
  EXPECT_EQ(feet.figures[0],
            (std::pair<std::string, std::string>{"Total Beam Length (feet)", " 260"}));
  EXPECT_EQ(feet.figures[3].second, " 4.333333");  // 260 / 3 / 20
  EXPECT_EQ(feet.question,
            "At what increment should the shear, moment, and deflection be shown? (feet)");
  // The dialog shows the same minimum that acceptIncrement reports below, with a leading blank
  // before the number.
  EXPECT_EQ(feet.minimum, "The minimum allowable increment is  0.5327869 feet.");
  // A default graphIncrement gives an empty initial text. Once it is set to 2.5, it shows as "
  // 2.5".
  EXPECT_EQ(feet.initialText, "");

  run.graphIncrement = 2.5f;
  IncrementDialogTexts meters = incrementDialogTexts(threeSpans(true, 2), run);
  EXPECT_EQ(meters.figures[1].first, "Average Span Length (meters)");
  EXPECT_EQ(meters.question,
            "At what increment should the shear, moment, and deflection be shown, and the truck "
            "moved across the beam? (meters)");
  // Metric units switch the unit words to meters, and trucks add the truck wording to the
  // question.
  EXPECT_TRUE(meters.minimum.ends_with(" meters."));
  EXPECT_EQ(meters.initialText, " 2.5");
}

TEST(InputWindowTexts, IncrementBelowTheMinimumIsRefusedAndChangesNothing) {
  const BeamModel trucks = threeSpans(false, 1);
  const float minimum = minimumIncrement(trucks);
  RunSettings run{1.0f, 3.0f};
  const RunSettings before = run;
  // Each refused text gets the same minimum message and leaves run equal to before. The texts
  // cover a value too small, an empty text, non-numeric text, a negative value and a value beyond
  // float range.
  for (const char* text : {"0.53", "", "abc", "-4", "1e99"}) {
    const auto message = acceptIncrement(trucks, text, run);
    ASSERT_TRUE(message.has_value()) << text;
    EXPECT_EQ(*message,
              "Smallest legal increment to solve the shear, moment, and deflection =  0.5327869");
    EXPECT_EQ(run, before);
  }
  // The minimum itself is legal (a hair smaller is not); with trucks it sets both increments.
  const auto exactly = [](float v) {
    char text[32];
    // Nine significant digits are enough to round-trip any float, so the parsed text equals v
    // exactly.
    std::snprintf(text, sizeof text, "%.9g", v);
    return std::string(text);
  };
  // A message (true) means refused. The float just below the minimum is refused, and the minimum
  // itself is accepted (false).
  EXPECT_TRUE(acceptIncrement(trucks, exactly(std::nextafter(minimum, 0.0f)), run));
  EXPECT_FALSE(acceptIncrement(trucks, exactly(minimum), run));
  EXPECT_EQ(run.graphIncrement, minimum);
  EXPECT_EQ(run.truckIncrement, minimum);
  // Without trucks the truck increment keeps its value.
  EXPECT_FALSE(acceptIncrement(threeSpans(false, 0), "13", run));
  EXPECT_EQ(run.graphIncrement, 13.0f);
  EXPECT_EQ(run.truckIncrement, minimum);
}

TEST(InputWindowTexts, LoadingUnitsOptionsNameEveryUnitTheyGive) {
  const LoadingUnitsTexts metric = loadingUnitsTexts(true);
  EXPECT_EQ(metric.caption, "Loading Units Option");
  EXPECT_EQ(metric.prompt, "Select the units to be displayed:");
  EXPECT_EQ(metric.kiloOption,
            "Point loads, truck axle loads and shear in kN\nDistributed loads and beam weight in "
            "kN/m\nMoment in kN*m");
  const LoadingUnitsTexts us = loadingUnitsTexts(false);
  EXPECT_EQ(us.baseOption,
            "Point loads, truck axle loads and shear in lbs.\nDistributed loads and beam weight "
            "in lbs./ft.\nMoment in lbs.*ft.");
}

TEST(InputWindowTexts, WatchValueMustBeNumeric) {
  Settings settings;
  settings.reactionErrorWatch = 0.25f;
  // The watch value shows as 0.25 with no leading blank, and the unit label follows the unit
  // system.
  EXPECT_EQ(reactionErrorOptionTexts(settings, true).watchText, "0.25");
  EXPECT_EQ(reactionErrorOptionTexts(settings, false).unitLabel, "feet");
  // "0.0l" and an empty text are refused and keep 0.25. Surrounding blanks and an exponent in "
  // 1E-4 " are accepted.
  EXPECT_TRUE(acceptWatchValue("0.0l", settings).has_value());
  EXPECT_TRUE(acceptWatchValue("", settings).has_value());
  EXPECT_EQ(settings.reactionErrorWatch, 0.25f);
  EXPECT_FALSE(acceptWatchValue(" 1E-4 ", settings));
  EXPECT_EQ(settings.reactionErrorWatch, 1e-4f);
}

}  // namespace
}  // namespace tev
