#include "core/input/hints.h"

namespace tev {

namespace {

constexpr const char* kDescriptionOptional = "Discription is optional.";
constexpr const char* kDistancesFromLeftEnd = "All distances are to the left end of the beam.";

}  // namespace

std::string hintText(HintTarget target) {
  switch (target) {
    case HintTarget::IncludeWeight:
      return "If Include Weight is checked, the sections table will include column for weight of "
             "each section.";
    case HintTarget::ActiveTruckUp:
      return "Click to set active truck number up one.";
    case HintTarget::ActiveTruckDown:
      return "click to set active truck number down one.";
    case HintTarget::ActiveTruckNumber:
      return "The active truck number is shown";
    case HintTarget::GetTruckSeries:
      return "Click to open a truck series from a file.";
    case HintTarget::SaveTruckSeries:
      return "Click to save the truck series in its own file.";
    case HintTarget::RefLineLeft:
      return "Click to move the reference line to the left.";
    case HintTarget::RefLineRight:
      return "Click to move the reference line to the right.";
    case HintTarget::DistributionFactor:
      return "Distribution factor is user defined; It can be axle load per beam, or wheel load "
             "per beam.";
    case HintTarget::Modulus:
      return "A single modulus of elasticity is used for the beam.";
    case HintTarget::NumSections:
      return "The maximum number of sections is 100";
    case HintTarget::NumSupports:
      return "The maximum number of supports is 12.";
    case HintTarget::StructureId:
      return "Enter a name to identify the structure (optional).";
    case HintTarget::Description:
      return "Enter a description of the structure or loading conditions (optional).";
    case HintTarget::Notes:
      return "Enter project notes (optional).";
    case HintTarget::TruckSeriesName:
      return "Enter the name of the truck series.";
    case HintTarget::BeamDiagram:
      return "The Beam Diagram shows the beam and all objects such as supports, loads, hinges, "
             "and truck loads.";
    case HintTarget::LiveLoadPreset:
      return "Choose a design code's live load: it fills the truck series, the lane load and the "
             "dynamic load allowance.";
    case HintTarget::LiveLoadAllowance:
      return "The dynamic load allowance on the axles, as a fraction: 0.33 for 33 percent.";
    case HintTarget::LiveLoadCombinations:
      return "Each combination loads its trucks and the lane load where they make a result "
             "worse; the worst combination governs.";
    case HintTarget::AddCombination:
      return "Click to add a combination.";
    case HintTarget::RemoveCombination:
      return "Click to remove the current combination.";
    case HintTarget::Background:
      return "";
  }
  return "";
}

std::string refLineFieldHint(int xTwips, int widthTwips) {
  // Compared in twice the units so that an odd width halves exactly.
  if (2 * xTwips < widthTwips) {
    return "The reference line is the dashed green line in the Beam Diagram Window.";
  }
  return "Distances to objects can be referenced to this line by entering r+ or r- before the "
         "distance.";
}

std::optional<std::string> tableHint(InputTable table, int xTwips) {
  if (table == InputTable::Supports) {
    if (xTwips < 2900) {
      return kDescriptionOptional;
    }
    if (xTwips < 3900) {
      return "Distance to supports can be entered as a distance from  the reference line by "
             "entering r+ or r- before the number.";
    }
    return kDistancesFromLeftEnd;
  }
  if (table == InputTable::Sections) {
    if (xTwips < 2900) {
      return kDescriptionOptional;
    }
    if (xTwips < 3650) {
      return "Distance to the left end of each section can be entered as a distance from the "
             "reference line by entering r+ or r- before the number.";
    }
    if (xTwips < 4400) {
      return kDistancesFromLeftEnd;
    }
    if (xTwips < 5900) {
      return "Different moment if inertias are represented in the beam diagram by different "
             "heights of the section.";
    }
  }
  return std::nullopt;
}

}  // namespace tev
