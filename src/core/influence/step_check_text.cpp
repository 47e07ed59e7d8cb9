#include "influence/step_check_text.h"

#include <cctype>
#include <cstdio>

#include "influence/line_export.h"
#include "text/number_text.h"

namespace tev::influence {

namespace {

// A value of the quantity as the tables show it, with its unit.
std::string valueWithUnit(const BeamModel& model, Quantity quantity, double value) {
  return plainNumberText(static_cast<float>(shownValue(model, quantity, value))) + " " +
         valueUnitLabel(quantity, unitsOf(model));
}

std::string lengthText(const BeamModel& model, float distance) {
  return plainNumberText(distance) + " " + lengthUnitLabel(model.unitSystem);
}

std::string percentText(double percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f %%", percent);
  return text;
}

std::string truckText(const BeamModel& model, int truck) {
  std::string text = "truck " + std::to_string(truck);
  if (!model.truckName[truck].empty()) {
    text += " (" + model.truckName[truck] + ")";
  }
  return text;
}

}  // namespace

std::string stepCheckText(const BeamModel& model, const RunResults& results, Quantity quantity,
                          int index, Bound bound, const StepCheck& check) {
  std::string text =
      std::string("the ") + (bound == Bound::Upper ? "Upper" : "Lower") + " Bound at " +
      (quantity == Quantity::Reaction ? "support " + std::to_string(index)
                                      : lengthText(model, results.stationDist[index]));
  if (check.shortfall <= 0.0) {
    return text + " is all that the trucks reach.";
  }
  const Reach& where = check.where;
  std::string position = lengthText(model, where.frontAxlePos);
  if (position.back() == '.') {
    position.pop_back();  // "ft." ends the sentence
  }
  return text + " falls short by " + valueWithUnit(model, quantity, check.shortfall) + " (" +
         percentText(check.percent) + ") of the " + valueWithUnit(model, quantity, check.reached) +
         " that " + truckText(model, where.truck) + " reaches facing " +
         directionText(where.direction) + " with its front axle at " + position + ".";
}

std::string stepCheckSummary(const BeamModel& model, const RunResults& results, Quantity quantity,
                             const WorstRow& worst) {
  const std::string head = "Sweep-step check, " + quantityName(quantity) + ": ";
  if (worst.check.shortfall <= 0.0) {
    return head + "no bound falls short of what the trucks reach between the steps.";
  }
  return head + stepCheckText(model, results, quantity, worst.index, worst.bound, worst.check);
}

std::string truckOnLineText(const BeamModel& model, Quantity quantity, int truck,
                            Direction direction, float frontAxlePos, double value) {
  std::string text = truckText(model, truck);
  text[0] = 'T';
  return text + " facing " + directionText(direction) + ", front axle at " +
         lengthText(model, frontAxlePos) + ": " + valueWithUnit(model, quantity, value);
}

std::string influenceTitle(const BeamModel& model, const Target& target) {
  std::string name = quantityName(target.quantity);
  for (char& c : name) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  const std::string where = target.quantity == Quantity::Reaction
                                ? "SUPPORT " + std::to_string(target.support)
                                : lengthText(model, target.at);
  return "INFLUENCE LINE, " + name + " AT " + where;
}

}  // namespace tev::influence
