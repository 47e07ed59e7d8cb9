#include "core/input/unit_conversion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/model/finite_numbers.h"
#include "core/model/limits.h"
#include "core/text/number_parse.h"

namespace tev {

namespace {

struct Factors {
  double length;
  double inertia;
  double forcePerLength;
  double force;
  double modulus;
};

constexpr Factors kToMetric{0.3048, 416231.0, 14.5939, 4.44822, 6.89476};
constexpr Factors kToEnglish{3.2808, 2.40252e-06, 0.068522, 0.224809, 0.145038};

void scale(float& value, double factor) {
  const double product = static_cast<double>(value) * factor;
  // A product beyond single precision becomes infinite, which the conversion check refuses.
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  value = toSingle(product).value_or(product < 0.0 ? -kInfinity : kInfinity);
}

template <typename List>
void scaleItems(List& list, int count, double factor) {
  const int n = std::min<int>(count, static_cast<int>(list.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    scale(list[static_cast<std::size_t>(i)], factor);
  }
}

void convert(BeamModel& m, const Factors& f) {
  scaleItems(m.supportDist, m.numSupports, f.length);
  scaleItems(m.sectionEnd, m.numSections, f.length);
  scaleItems(m.sectionInertia, m.numSections, f.inertia);
  scaleItems(m.sectionWeight, m.numSections, f.forcePerLength);
  scaleItems(m.sectionTolvaModulus, m.numSections, f.modulus);
  scaleItems(m.hingeDist, m.numHinges, f.length);
  scaleItems(m.pointLoadDist, m.numPointLoads, f.length);
  scaleItems(m.pointLoadMag, m.numPointLoads, f.force);
  scaleItems(m.distLoadLeft, m.numDistLoads, f.length);
  scaleItems(m.distLoadRight, m.numDistLoads, f.length);
  scaleItems(m.distLoadMag, m.numDistLoads, f.forcePerLength);
  for (int t = 1; t <= std::min<int>(m.numTrucks, kMaxTrucks); ++t) {
    const auto i = static_cast<std::size_t>(t);
    scaleItems(m.axleDist[i], m.truckNumAxles[i], f.length);
    scaleItems(m.axleLoad[i], m.truckNumAxles[i], f.force);
  }
  scale(m.modulusE, f.modulus);
  for (LiveLoadCombination& combination : m.liveLoad.combinations) {
    scale(combination.laneLoad, f.forcePerLength);
  }
}

// The first lane load that is no longer a finite number, as the refusal names it.
std::optional<std::string> nonFiniteLaneLoad(const BeamModel& m) {
  for (std::size_t i = 0; i < m.liveLoad.combinations.size(); ++i) {
    if (!std::isfinite(m.liveLoad.combinations[i].laneLoad)) {
      return "the lane load of combination " + std::to_string(i + 1);
    }
  }
  return std::nullopt;
}

}  // namespace

void convertToMetric(BeamModel& model) {
  convert(model, kToMetric);
  model.unitSystem = true;
}

void convertToEnglish(BeamModel& model) {
  convert(model, kToEnglish);
  model.unitSystem = false;
}

std::optional<std::string> unitConversionRefusal(const BeamModel& model, bool metric) {
  BeamModel converted = model;
  convert(converted, metric ? kToMetric : kToEnglish);
  std::optional<std::string> value = nonFiniteNumber(converted);
  if (!value) {
    value = nonFiniteLaneLoad(converted);
  }
  if (!value) {
    return std::nullopt;
  }
  value->front() = static_cast<char>(std::toupper(static_cast<unsigned char>(value->front())));
  return *value + " is too large once converted to " + (metric ? "metric" : "US Customary") +
         " units. The units stay as they were.";
}

std::optional<std::string> unitSwitchRefusal(const BeamModel& model, bool metric) {
  if (model.unitSystem == metric) {
    return std::nullopt;
  }
  return unitConversionRefusal(model, metric);
}

void switchUnits(BeamModel& model, bool metric, bool kiloForce) {
  const bool converting = model.unitSystem != metric;
  model.unitSystem = metric;
  model.forceUnit = kiloForce;
  if (converting) {
    if (metric) {
      convertToMetric(model);
    } else {
      convertToEnglish(model);
    }
  }
}

std::string modulusLabel(bool metric) {
  return metric ? "Modulus of Elasticity (MPa)" : "Modulus of Elasticity (ksi.)";
}

}  // namespace tev
