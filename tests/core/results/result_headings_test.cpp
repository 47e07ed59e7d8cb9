/*
 * Checks the column headings of the static and bound result tables for each quantity under all
 * four combinations of the two Units flags. kUnitCases gives, for each combination, the value
 * heading of every quantity and the distance headings. The test builds the expected rows from
 * those texts and compares them with staticTableHeading and boundTableHeading. A lower-bound
 * heading is derived from the upper one by swapping the word Upper for Lower.
 */
#include "core/results/result_headings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tev {
namespace {

using Row = std::vector<std::string>;

// One unit setting with the heading texts expected under it, so that a single loop can check every
// table under it.
struct UnitCase {
  Units units;
  const char* name;
  std::array<const char*, 5> staticValue;  // in the order of kQuantities
  std::array<const char*, 5> upperValue;
  const char* distance;
  const char* supportDistance;
  // The reaction table's front-axle heading has no blank before its unit, unlike stationFrontAxle
  // used by the station tables; the test expects each spelling exactly as written.
  const char* reactionFrontAxle;
  const char* stationFrontAxle;
};

// The upper-bound moment units are spelled differently from the static ones, Kip*ft. against
// Kips*ft. and ft.*lbs. against lbs.*ft., and the cases hold each spelling as written.
const UnitCase kUnitCases[] = {
    {{true, true},
     "metric kN",
     {"Reaction (kN)", "Shear (kN)", "Moment (kN*m)", "Deflection (mm)", "Rotation (Deg.)"},
     {"Upper Bound Reaction (kN)", "Upper Bound Shear (kN)", "Upper Bound Moment (kN*m)",
      "Upper Bound Deflection (mm)", "Upper Bound Rotation (Deg.)"},
     "Distance (m)",
     "Distance to Support (m)",
     "Front Axle Location(m)",
     "Front Axle Location (m)"},
    {{true, false},
     "metric N",
     {"Reaction (N)", "Shear (N)", "Moment (N*m)", "Deflection (mm)", "Rotation (Deg.)"},
     {"Upper Bound Reaction (N)", "Upper Bound Shear (N)", "Upper Bound Moment (N*m)",
      "Upper Bound Deflection (mm)", "Upper Bound Rotation (Deg.)"},
     "Distance (m)",
     "Distance to Support (m)",
     "Front Axle Location(m)",
     "Front Axle Location (m)"},
    {{false, true},
     "US Kips",
     {"Reaction (Kips)", "Shear (Kips)", "Moment (Kips*ft.)", "Deflection (inch)",
      "Rotation (Deg.)"},
     {"Upper Bound Reaction (Kips)", "Upper Bound Shear (Kips)", "Upper Bound Moment (Kip*ft.)",
      "Upper Bound Deflection (inch)", "Upper Bound Rotation (Deg.)"},
     "Distance (ft.)",
     "Distance to Support (ft.)",
     "Front Axle Location(ft.)",
     "Front Axle Location (ft.)"},
    {{false, false},
     "US lbs.",
     {"Reaction (lbs.)", "Shear (lbs.)", "Moment (lbs.*ft.)", "Deflection (inch)",
      "Rotation (Deg.)"},
     {"Upper Bound Reaction (lbs.)", "Upper Bound Shear (lbs.)", "Upper Bound Moment (ft.*lbs.)",
      "Upper Bound Deflection (inch)", "Upper Bound Rotation (Deg.)"},
     "Distance (ft.)",
     "Distance to Support (ft.)",
     "Front Axle Location(ft.)",
     "Front Axle Location (ft.)"},
};

// Replaces the first Upper with Lower, so "Upper Bound Shear (kN)" becomes "Lower Bound Shear
// (kN)"; the text must contain Upper, because find returning npos would make replace throw
// out_of_range.
std::string upperToLower(std::string text) {
  return text.replace(text.find("Upper"), 5, "Lower");
}

TEST(ResultHeadings, EveryTableInEveryUnitSetting) {
  for (const UnitCase& c : kUnitCases) {
    for (std::size_t k = 0; k < kQuantities.size(); ++k) {
      const Quantity q = kQuantities[k];
      SCOPED_TRACE(std::string(c.name) + ", quantity " + std::to_string(k));
      // Reaction tables lead with the support number and its distance, while every other
      // quantity's table has a single distance column before the value.
      const bool reaction = q == Quantity::Reaction;
      const Row expectedStatic = reaction
                                     ? Row{"Support Number", c.supportDistance, c.staticValue[k]}
                                     : Row{c.distance, c.staticValue[k]};
      EXPECT_EQ(staticTableHeading(q, c.units), expectedStatic);

      const Row expectedUpper = reaction
                                    ? Row{"Support Number", c.supportDistance,   c.upperValue[k],
                                          "Truck Name",     c.reactionFrontAxle, "Direction Facing"}
                                    : Row{c.distance, c.upperValue[k], "Truck Name",
                                          c.stationFrontAxle, "Direction Facing"};
      EXPECT_EQ(boundTableHeading(q, Bound::Upper, c.units), expectedUpper);
      // The lower table differs from the upper only in its value column, which is index 2 after
      // support number and distance for reactions, and index 1 otherwise.
      Row expectedLower = expectedUpper;
      expectedLower[reaction ? 2 : 1] = upperToLower(c.upperValue[k]);
      EXPECT_EQ(boundTableHeading(q, Bound::Lower, c.units), expectedLower);
    }
  }
}

}  // namespace
}  // namespace tev
