/*
 * Turns step checks, row influences and pointer positions into the sentences and titles of the
 * Influence Line view, with values in the tables' units and labelled. stepCheckText builds the
 * shared sentence that stepCheckSummary and rowCheckText wrap; both first turn away live-load
 * models. rowValueText spells out how a row's value splits into fixed loads, truck and
 * combination.
 */
#include "core/influence/step_check_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/influence/line_export.h"
#include "core/text/number_text.h"

namespace tev::influence {

namespace {

// A value already in the units the results show, with its unit.
std::string shownWithUnit(const BeamModel& model, Quantity quantity, double shown) {
  return plainNumberText(static_cast<float>(shown)) + " " +
         valueUnitLabel(quantity, unitsOf(model));
}

// A value of the quantity as the tables show it, with its unit.
std::string valueWithUnit(const BeamModel& model, Quantity quantity, double value) {
  return shownWithUnit(model, quantity, shownValue(model, quantity, value));
}

std::string lengthText(const BeamModel& model, float distance) {
  return plainNumberText(distance) + " " + lengthUnitLabel(model.unitSystem);
}

// Where a target is: "support 2", or a distance such as "50 ft.".
std::string targetPlace(const BeamModel& model, const Target& target) {
  return target.quantity == Quantity::Reaction ? "support " + std::to_string(target.support)
                                               : lengthText(model, target.at);
}

// Ends a sentence with its full stop, unless a unit such as "ft." already ends it.
std::string sentence(std::string text) {
  // Callers always pass a non-empty text, which back() needs.
  if (text.back() != '.') {
    text += '.';
  }
  return text;
}

std::string boundName(Bound bound) {
  return bound == Bound::Upper ? "Upper Bound" : "Lower Bound";
}

// Two decimals, but a shortfall too small for them keeps two significant digits rather than
// reading "0.00 %".
std::string percentText(double percent) {
  char text[32];
  // For instance, 4.7619 prints as "4.76 %", and 0.0031 prints as "0.0031 %".
  if (percent > 0.0 && percent < 0.005) {
    std::snprintf(text, sizeof text, "%.2g %%", percent);
  } else {
    std::snprintf(text, sizeof text, "%.2f %%", percent);
  }
  return text;
}

std::string truckText(const BeamModel& model, int truck) {
  std::string text = "truck " + std::to_string(truck);
  // Trucks index truckName by their own number; an empty name adds nothing.
  if (!model.truckName[truck].empty()) {
    text += " (" + model.truckName[truck] + ")";
  }
  return text;
}

}  // namespace

std::string stepCheckText(const BeamModel& model, const RunResults& results, Quantity quantity,
                          int index, Bound bound, const StepCheck& check) {
  std::string text =
      "the " + boundName(bound) + " at " + targetPlace(model, rowTarget(results, quantity, index));
  // A zero shortfall reads like "the Upper Bound at 50 ft. is all that the trucks reach."
  if (check.shortfall <= 0.0) {
    return text + " is all that the trucks reach.";
  }
  const Reach& where = check.where;
  // Gives the shortfall and its per cent, the reached value, then the truck, its direction and its
  // front-axle position. sentence() adds the full stop unless the position's unit already ends
  // with one.
  return sentence(text + " falls short by " + valueWithUnit(model, quantity, check.shortfall) +
                  " (" + percentText(check.percent) + ") of the " +
                  valueWithUnit(model, quantity, check.reached) + " that " +
                  truckText(model, where.truck) + " reaches facing " +
                  directionText(where.direction) + " with its front axle at " +
                  lengthText(model, where.frontAxlePos));
}

std::string stepCheckSummary(const BeamModel& model, const RunResults& results, Quantity quantity,
                             const WorstRow& worst) {
  const std::string head = "Sweep-step check, " + quantityName(quantity) + ": ";
  // Tested before the shortfall, because checkRun gives an all-zero worst row for a live-load
  // model, which would otherwise read as "no bound falls short".
  if (!model.liveLoad.empty()) {
    return head + "not made for a live-load model; its exact envelopes give the true extremes.";
  }
  if (worst.check.shortfall <= 0.0) {
    return head + "no bound falls short of what the trucks reach between the steps.";
  }
  return head + stepCheckText(model, results, quantity, worst.index, worst.bound, worst.check);
}

std::string truckOnLineText(const BeamModel& model, Quantity quantity, int truck,
                            Direction direction, float frontAxlePos, double value) {
  std::string text = truckText(model, truck);
  // truckText begins with lower-case "truck"; the line starts with it, so the first letter is
  // raised.
  text[0] = 'T';
  return text + " facing " + directionText(direction) + ", front axle at " +
         lengthText(model, frontAxlePos) + ": " + valueWithUnit(model, quantity, value);
}

std::string influenceTitle(const BeamModel& model, const Target& target) {
  std::string name = quantityName(target.quantity);
  // The cast through unsigned char keeps toupper defined for every char value.
  for (char& c : name) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  const std::string where = target.quantity == Quantity::Reaction
                                ? "SUPPORT " + std::to_string(target.support)
                                : lengthText(model, target.at);
  return "INFLUENCE LINE, " + name + " AT " + where;
}

std::string rowValueText(const BeamModel& model, const RunResults& results, Bound bound,
                         const RowInfluence& row) {
  const Quantity quantity = row.line.target().quantity;
  // Only a truck run names its bound. A fixed-load run has one value, whatever bound was asked
  // for.
  const std::string head = (results.truckRun ? boundName(bound) + " " : std::string()) +
                           quantityName(quantity) + " at " + targetPlace(model, row.line.target()) +
                           " = " + valueWithUnit(model, quantity, row.value());
  if (!results.truckRun) {
    return head + " (fixed loads)";
  }
  if (row.combination > 0) {
    const std::string& name =
        model.liveLoad.combinations[static_cast<std::size_t>(row.combination - 1)].name;
    std::string text = head + " (fixed loads " + valueWithUnit(model, quantity, row.fixed) +
                       " + combination \"" + name + "\" " +
                       valueWithUnit(model, quantity, row.byTruck + row.byLiveLoad);
    if (row.truck > 0) {
      text += ", of which its truck on the line " + valueWithUnit(model, quantity, row.byTruck) +
              " before the combination's factors";
    }
    return text + ")";
  }
  // Truck 0 after a truck run means the fixed loads alone are the bound, since no truck position
  // goes beyond them in that direction.
  if (row.truck == 0) {
    return head + " (fixed loads alone: no position of the run's trucks gives " +
           (bound == Bound::Upper ? "more)" : "less)");
  }
  return head + " (fixed loads " + valueWithUnit(model, quantity, row.fixed) +
         " + truck on the line " + valueWithUnit(model, quantity, row.byTruck) + ")";
}

std::string rowCheckText(const BeamModel& model, const RunResults& results, Quantity quantity,
                         Bound bound, int index, const StepCheck& check) {
  if (!model.liveLoad.empty()) {
    return kLiveLoadNotChecked;
  }
  return "Sweep-step check: " + stepCheckText(model, results, quantity, index, bound, check);
}

std::optional<std::string> pointerOnLineText(const BeamModel& model, const InfluenceLine& line,
                                             double distance, double resolution) {
  const double length = line.beamLength();
  // The negated test also refuses a NaN distance, along with positions off the beam.
  if (!(distance >= 0.0 && distance <= length)) {
    return std::nullopt;
  }
  double at = distance;
  if (resolution > 0.0) {
    // Rounds to the power of ten at or below the resolution. A resolution of 0.37 gives a step of
    // 0.1, so a pointer at 12.345 reads 12.3. The min keeps a rounded end position within the
    // beam's length.
    const double step = std::pow(10.0, std::floor(std::log10(resolution)));
    at = std::min(std::round(distance / step) * step, length);
  }
  const Target& target = line.target();
  std::string name = quantityName(target.quantity);
  // Only the first letter is lowered, so the name reads within the sentence.
  name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  const double value = shownLineValue(model, target.quantity, line.valueAt(at));
  return sentence("A force of 1 " + forceUnitLabel(unitsOf(model)) + " at " +
                  lengthText(model, static_cast<float>(at)) + " gives " +
                  shownWithUnit(model, target.quantity, value) + " of " + name + " at " +
                  targetPlace(model, target));
}

}  // namespace tev::influence
