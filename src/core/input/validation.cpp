#include "core/input/validation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "core/model/finite_numbers.h"

namespace tev {

namespace {

using Message = const char*;  // nullptr: the rules passed

bool offBeam(float dist, float beamLength) {
  return dist < 0.0f || dist > beamLength;
}

// Supports, modulus, sections and hinge positions (rules 1 to 8).
Message geometryMessage(const BeamModel& m) {
  if (m.supportDist[1] < 0.0f) {
    return "The distance to Support Number 1 must be zero or a positive number. ";
  }
  for (int i = 2; i <= m.numSupports; ++i) {
    if (m.supportDist[i] < m.supportDist[i - 1]) {
      return "All distances should be referenced to the left end of the beam, and the distance to "
             "each support must increase in ascending order.";
    }
  }
  if (m.modulusE <= 0.0f) {
    return "The modulus of elasticity must be greater than zero. ";
  }
  if (m.sectionEnd[1] <= 0.0f) {
    return "The distance to the end of section 1 must be greater than zero. ";
  }
  for (int i = 2; i <= m.numSections; ++i) {
    if (m.sectionEnd[i] < m.sectionEnd[i - 1]) {
      return "The distance to each consecutive end-of-section must increase in ascending order.";
    }
  }
  for (int i = 1; i <= m.numSections; ++i) {
    if (m.sectionInertia[i] <= 0.0f) {
      return "All values for Moment of Inertia must be greater than zero. ";
    }
  }
  if (m.beamLength() < m.supportDist[m.numSupports]) {
    return "The distance to the last end-of-section must be greater or equal to the distance to "
           "the last support.";
  }
  for (int h = 1; h <= m.numHinges; ++h) {
    if (!(m.hingeDist[h] > m.supportDist[1] && m.hingeDist[h] < m.supportDist[m.numSupports])) {
      return "The distance to all the hinges must be greater than the distance to support number "
             "1, and less than the distance to the last support.";
    }
  }
  return nullptr;
}

// Zero magnitudes (rules 9 to 11).
Message magnitudeMessage(const BeamModel& m) {
  for (int i = 1; i <= m.numPointLoads; ++i) {
    if (m.pointLoadMag[i] == 0.0f) {
      return "All Point Load Magnitudes must have a  non-zero value. Please check your input data.";
    }
  }
  for (int t = 1; t <= m.numTrucks; ++t) {
    for (int a = 1; a <= m.truckNumAxles[t]; ++a) {
      if (m.axleLoad[t][a] == 0.0f) {
        return "All truck Load Magnitudes must have a  non-zero value. Please check your input "
               "data.";
      }
    }
  }
  for (int i = 1; i <= m.numDistLoads; ++i) {
    if (m.distLoadMag[i] == 0.0f) {
      return "All Distributed Load Magnitudes must have a  non-zero value. Please check your input "
             "data.";
    }
  }
  return nullptr;
}

// Load positions (rules 12 to 14): three passes, the left-end tests of one load before the next.
Message loadPositionMessage(const BeamModel& m) {
  const float length = m.beamLength();
  for (int i = 1; i <= m.numPointLoads; ++i) {
    if (offBeam(m.pointLoadDist[i], length)) {
      return "A distance to a point load is located off the beam. Please check your input data.";
    }
  }
  for (int i = 1; i <= m.numDistLoads; ++i) {
    if (offBeam(m.distLoadLeft[i], length)) {
      return "The distance to the left end of a distributed load is located off the beam. Please "
             "check your input data.";
    }
    if (m.distLoadLeft[i] >= m.distLoadRight[i]) {
      return "The distance to the left end of a given distributed load should be less than the "
             "distance to the right end. Please check your input data.";
    }
  }
  for (int i = 1; i <= m.numDistLoads; ++i) {
    if (offBeam(m.distLoadRight[i], length)) {
      return "The distance to the right end of a distributed load is located off the beam. Please "
             "check your input data.";
    }
  }
  return nullptr;
}

// Something to analyse, and a usable distribution factor (rules 15 and 16).
Message loadPresenceMessage(const BeamModel& m) {
  if (m.numPointLoads == 0 && m.numDistLoads == 0 && m.numTrucks == 0 && !m.includeWeight) {
    return "No  loads have been placed on the beam. Please check your input data.";
  }
  // Only exactly zero is refused; a negative factor passes.
  if (m.distributionFactor == 0.0f && m.numTrucks >= 1) {
    return "The distribution factor in the Truck Loads tab must be greater than zero.";
  }
  return nullptr;
}

// Spreading of the hinges over the spans (rules 17 to 20). Rule 8 has already put every hinge
// strictly between the first and the last support, so each one gets a span.
Message hingeSpanMessage(const BeamModel& m) {
  // Span s lies between support s and support s + 1; a hinge lies in the span of the first support
  // beyond it.
  std::array<int, kMaxHinges + 1> span{};
  for (int h = 1; h <= m.numHinges; ++h) {
    for (int s = 1; s <= m.numSupports; ++s) {
      if (span[h] == 0 && m.hingeDist[h] < m.supportDist[s]) {
        span[h] = s - 1;
      }
    }
  }
  const auto first = span.begin() + 1;
  const auto last = first + m.numHinges;
  const int lastSpan = m.numSupports - 1;
  if (std::count(first, last, 1) >= 2) {
    return "Only one hinge can be placed in an end span.";
  }
  if (std::count(first, last, lastSpan) >= 2) {
    return "Only one hinge can be placed in each end span.";
  }
  for (auto i = first; i != last; ++i) {
    for (auto j = first; j != last; ++j) {
      if (i != j && *j == *i + 1) {
        return "Hinges can not be placed in adjacent spans.";
      }
    }
  }
  for (int s = 1; s <= lastSpan; ++s) {
    if (std::count(first, last, s) > 2) {
      return "Only two hinges can be placed any span.";
    }
  }
  return nullptr;
}

// The live-load model: an allowance from 0 to 1, and factors and lane loads of 0 or more, whatever
// a file brought. The run itself refuses a truck the series does not hold.
std::optional<std::string> liveLoadMessage(const BeamModel& m) {
  const LiveLoadModel& live = m.liveLoad;
  if (live.empty()) {
    return std::nullopt;
  }
  if (!(live.allowance >= 0.0f && live.allowance <= 1.0f)) {
    return "The dynamic load allowance must be a fraction from 0 to 1.";
  }
  for (std::size_t i = 0; i < live.combinations.size(); ++i) {
    const LiveLoadCombination& c = live.combinations[i];
    for (float value : {c.truckFactor, c.laneLoad, c.factor}) {
      if (!(value >= 0.0f && std::isfinite(value))) {
        return "Combination " + std::to_string(i + 1) + " (" + c.name +
               ") needs factors and a lane load of zero or more.";
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> validateInput(const BeamModel& model) {
  // A project file may hold a single support, which the count field never lets through; such a
  // beam cannot be analysed, whatever else it holds.
  if (model.numSupports < 2) {
    return std::string(kTooFewSupportsMessage);
  }
  // Every rule below compares numbers, and a comparison with a number that is not finite passes
  // or fails by accident.
  if (std::optional<std::string> number = nonFiniteNumber(model)) {
    number->front() = static_cast<char>(std::toupper(static_cast<unsigned char>(number->front())));
    return *number + " is not a finite number. Please check your input data.";
  }
  for (auto rules : {geometryMessage, magnitudeMessage, loadPositionMessage, loadPresenceMessage,
                     hingeSpanMessage}) {
    if (Message message = rules(model)) {
      return std::string(message);
    }
  }
  return liveLoadMessage(model);
}

}  // namespace tev
