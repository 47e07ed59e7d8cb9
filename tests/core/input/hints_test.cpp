/*
 * Checks the hover hints. tableHint picks a text from a table and the pointer's x position, and
 * returns no text past the last column or for a table without hints. refLineFieldHint switches its
 * text on the pointer's x against the field's width. hintText gives one fixed text per target, and
 * an empty text for the background.
 */
#include "core/input/hints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tev {
namespace {

TEST(Hints, TablesChooseTheirHintByThePointersX) {
  const std::string description = "Discription is optional.";
  const std::string fromLeftEnd = "All distances are to the left end of the beam.";
  const std::string inertia =
      "Different moment if inertias are represented in the beam diagram by different heights of "
      "the section.";
  // These cases fix the x boundaries. For Sections, 3649 still gets the per-section distance text
  // and 3650 gets the left-end text. For Supports, 2899 and 2900 sit on either side of the switch
  // to the reference-line text.
  EXPECT_EQ(tableHint(InputTable::Sections, 2000), description);
  EXPECT_EQ(tableHint(InputTable::Sections, 5000), inertia);
  EXPECT_EQ(tableHint(InputTable::Sections, 3649).value().substr(0, 40),
            "Distance to the left end of each section");
  EXPECT_EQ(tableHint(InputTable::Sections, 3650), fromLeftEnd);
  EXPECT_EQ(tableHint(InputTable::Sections, 5900), std::nullopt);
  EXPECT_EQ(tableHint(InputTable::Supports, 2899), description);
  EXPECT_EQ(tableHint(InputTable::Supports, 2900),
            "Distance to supports can be entered as a distance from  the reference line by "
            "entering r+ or r- before the number.");
  EXPECT_EQ(tableHint(InputTable::Supports, 3900), fromLeftEnd);
  EXPECT_EQ(tableHint(InputTable::PointLoads, 100), std::nullopt);
}

TEST(Hints, ReferenceLineFieldSwitchesAtHalfItsWidth) {
  const std::string left =
      "The reference line is the dashed green line in the Beam Diagram Window.";
  // The three cases place the switch where twice x reaches the width. 499 of 999 stays left, while
  // 500 of 999 and 500 of 1000 already get the other text.
  EXPECT_EQ(refLineFieldHint(499, 999), left);
  EXPECT_NE(refLineFieldHint(500, 999), left);
  EXPECT_EQ(refLineFieldHint(500, 1000),
            "Distances to objects can be referenced to this line by entering r+ or r- before the "
            "distance.");
}

TEST(Hints, FixedHints) {
  EXPECT_EQ(hintText(HintTarget::ActiveTruckDown), "click to set active truck number down one.");
  EXPECT_EQ(hintText(HintTarget::NumSupports), "The maximum number of supports is 12.");
  EXPECT_EQ(hintText(HintTarget::Background), "");
}

}  // namespace
}  // namespace tev
