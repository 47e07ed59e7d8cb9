#include "core/results/result_headings.h"

namespace tev {

namespace {

// The unit in parentheses behind a value heading. The bound moment tables keep their own forms
// ("Kip*ft." and "ft.*lbs.").
std::string valueUnit(Quantity q, Units u, bool boundTable) {
  switch (q) {
    case Quantity::Reaction:
    case Quantity::Shear:
      return forceUnitLabel(u);
    case Quantity::Moment:
      if (u.metric) {
        return u.kilo ? "kN*m" : "N*m";
      }
      if (boundTable) {
        return u.kilo ? "Kip*ft." : "ft.*lbs.";
      }
      return u.kilo ? "Kips*ft." : "lbs.*ft.";
    case Quantity::Deflection:
      return u.metric ? "mm" : "inch";
    case Quantity::Rotation:
      break;
  }
  return "Deg.";
}

}  // namespace

std::string quantityName(Quantity q) {
  switch (q) {
    case Quantity::Reaction:
      return "Reaction";
    case Quantity::Shear:
      return "Shear";
    case Quantity::Moment:
      return "Moment";
    case Quantity::Deflection:
      return "Deflection";
    case Quantity::Rotation:
      break;
  }
  return "Rotation";
}

std::string valueUnitLabel(Quantity q, Units units) {
  return valueUnit(q, units, false);
}

std::string boundValueUnitLabel(Quantity q, Units units) {
  return valueUnit(q, units, true);
}

std::string lengthUnitLabel(bool metric) {
  return metric ? "m" : "ft.";
}

std::string forceUnitLabel(Units units) {
  return units.metric ? (units.kilo ? "kN" : "N") : (units.kilo ? "Kips" : "lbs.");
}

std::string forcePerLengthUnitLabel(Units units) {
  return forceUnitLabel(units) + "/" + lengthUnitLabel(units.metric);
}

std::string distanceHeading(bool metric) {
  return "Distance (" + lengthUnitLabel(metric) + ")";
}

std::string supportDistanceHeading(bool metric) {
  return "Distance to Support (" + lengthUnitLabel(metric) + ")";
}

std::string staticValueHeading(Quantity q, Units units) {
  return quantityName(q) + " (" + valueUnit(q, units, false) + ")";
}

std::string boundValueHeading(Quantity q, Bound b, Units units) {
  return std::string(b == Bound::Upper ? "Upper" : "Lower") + " Bound " + quantityName(q) + " (" +
         valueUnit(q, units, true) + ")";
}

std::string frontAxleHeading(bool metric) {
  return "Front Axle Location(" + lengthUnitLabel(metric) + ")";
}

std::vector<std::string> staticTableHeading(Quantity q, Units units) {
  if (q == Quantity::Reaction) {
    return {"Support Number", supportDistanceHeading(units.metric), staticValueHeading(q, units)};
  }
  return {distanceHeading(units.metric), staticValueHeading(q, units)};
}

std::vector<std::string> boundTableHeading(Quantity q, Bound b, Units units) {
  if (q == Quantity::Reaction) {
    return {"Support Number", supportDistanceHeading(units.metric), boundValueHeading(q, b, units),
            "Truck Name",     frontAxleHeading(units.metric),       "Direction Facing"};
  }
  // The station tables put a blank before the unit of the front-axle heading.
  return {distanceHeading(units.metric), boundValueHeading(q, b, units), "Truck Name",
          "Front Axle Location (" + lengthUnitLabel(units.metric) + ")", "Direction Facing"};
}

}  // namespace tev
