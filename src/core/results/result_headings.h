#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/beam_model.h"

namespace tev {

// The quantities of the five result tabs and the two bounds of a truck run.
enum class Quantity { Reaction, Shear, Moment, Deflection, Rotation };
enum class Bound { Upper, Lower };

// The five quantities in the order of their tabs.
inline constexpr std::array<Quantity, 5> kQuantities = {Quantity::Reaction, Quantity::Shear,
                                                        Quantity::Moment, Quantity::Deflection,
                                                        Quantity::Rotation};

// The unit setting that picks every label: metric or US Customary, and thousands (kN, Kips) or
// base force units (N, lbs.).
struct Units {
  bool metric = false;
  bool kilo = false;
};
inline Units unitsOf(const BeamModel& model) {
  return {model.unitSystem, model.forceUnit};
}

// Unit labels: "m" / "ft."; "kN", "N", "Kips" / "lbs.".
std::string lengthUnitLabel(bool metric);
std::string forceUnitLabel(Units units);
// "kN/m", "N/m", "Kips/ft." / "lbs./ft.".
std::string forcePerLengthUnitLabel(Units units);

// "Reaction", "Shear", "Moment", "Deflection", "Rotation".
std::string quantityName(Quantity q);
// The unit of a quantity's values as the static tables write it: "kN", "Kips*ft.", "mm", "Deg.".
std::string valueUnitLabel(Quantity q, Units units);

// "Reaction", "Shear", "Moment", "Deflection", "Rotation".
std::string quantityName(Quantity q);
// The unit of a quantity's values as the static tables write it: "kN", "Kips*ft.", "mm", "Deg.".
std::string valueUnitLabel(Quantity q, Units units);
// The same as the bound tables write it: "Kip*ft." and "ft.*lbs." for the English moments.
std::string boundValueUnitLabel(Quantity q, Units units);

// "Distance (m)" / "Distance (ft.)".
std::string distanceHeading(bool metric);
// "Distance to Support (m)" / "Distance to Support (ft.)".
std::string supportDistanceHeading(bool metric);
// The value column of a static table, such as "Moment (Kips*ft.)" or "Rotation (Deg.)".
std::string staticValueHeading(Quantity q, Units units);
// The value column of a bound table, such as "Upper Bound Moment (Kip*ft.)".
std::string boundValueHeading(Quantity q, Bound b, Units units);
// "Front Axle Location(m)": the bound reaction table's form, without a blank before the unit.
std::string frontAxleHeading(bool metric);

// The heading rows of the Results Window's tables.
std::vector<std::string> staticTableHeading(Quantity q, Units units);
std::vector<std::string> boundTableHeading(Quantity q, Bound b, Units units);

}  // namespace tev
