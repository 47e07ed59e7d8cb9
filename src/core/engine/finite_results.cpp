/*
 * Finds the first result of a run that cannot be held as a single-precision number and turns it
 * into a message naming the quantity, its place and the input to check. find() looks at the
 * reactions first, then shear, moment, deflection and rotation station by station, then the
 * solution and the error estimates, and for truck runs the diagram scales. The first hit wins, so
 * a reaction overflow is reported before any station value. A truck run is checked through its
 * upper and lower envelopes, a run without trucks through the plain station arrays and the
 * solution.
 */
#include "core/engine/finite_results.h"

#include <cmath>
#include <vector>

#include "core/text/number_text.h"

namespace tev {

namespace {

// What a quantity that overflows most likely says about the input.
enum class Cause { Loads, Stiffness, Equations };

// Cause::Equations leaves the switch and shares the final return, which also answers any value
// outside the enum.
std::string causeText(Cause cause, const BeamModel& model) {
  switch (cause) {
    case Cause::Loads:
      return "A load is probably far too large: please check the loads and their units.";
    case Cause::Stiffness:
      return std::string(
                 "The modulus of elasticity or a moment of inertia is probably far too small: "
                 "please check that they are given in ") +
             (model.unitSystem ? "MPa and mm^4." : "ksi and inch^4.");
    case Cause::Equations:
      break;
  }
  return "The beam's equations cannot be solved accurately enough: please check the input data.";
}

// The first index from 1 below `end` whose value is not finite once held in single precision, as
// the tables show it; 0 when there is none.
template <typename T>
std::size_t firstNotFinite(const std::vector<T>& values, std::size_t end) {
  // Stops at the shorter of end and the vector and skips slot 0. A double such as 1e39 is finite
  // but becomes infinity as float, so it is reported here.
  for (std::size_t i = 1; i < end && i < values.size(); ++i) {
    if (!std::isfinite(static_cast<float>(values[i]))) {
      return i;
    }
  }
  return 0;
}

template <typename T>
bool allFinite(const std::vector<T>& values) {
  return firstNotFinite(values, values.size()) == 0;
}

struct Finding {
  std::string what;
  Cause cause;
};

std::optional<Finding> find(const BeamModel& model, const RunResults& r) {
  const std::size_t supportsEnd = static_cast<std::size_t>(model.numSupports) + 1;
  // Without trucks the reactions are solution[1..numSupports]; with trucks both reaction envelopes
  // are checked, the upper one first.
  std::size_t j = r.truckRun ? firstNotFinite(r.reactionUpper.value, supportsEnd)
                             : firstNotFinite(r.solution, supportsEnd);
  if (j == 0 && r.truckRun) {
    j = firstNotFinite(r.reactionLower.value, supportsEnd);
  }
  if (j != 0) {
    return Finding{"the reaction at support " + std::to_string(j), Cause::Loads};
  }
  const struct {
    const char* name;
    Cause cause;
    const std::vector<float>& values;
    const Envelope& upper;
    const Envelope& lower;
  } quantities[] = {
      {"shear", Cause::Loads, r.shear, r.shearUpper, r.shearLower},
      {"moment", Cause::Loads, r.moment, r.momentUpper, r.momentLower},
      {"deflection", Cause::Stiffness, r.deflection, r.deflectionUpper, r.deflectionLower},
      {"rotation", Cause::Stiffness, r.rotation, r.rotationUpper, r.rotationLower},
  };
  const char* unit = model.unitSystem ? " m" : " ft.";
  for (const auto& q : quantities) {
    const std::vector<const std::vector<float>*> shown =
        r.truckRun ? std::vector{&q.upper.value, &q.lower.value} : std::vector{&q.values};
    for (const std::vector<float>* values : shown) {
      // i is at least 1 and indexes stationDist directly, so the station arrays and stationDist
      // must share the same numbering from 1.
      if (const std::size_t i = firstNotFinite(*values, values->size())) {
        return Finding{
            std::string("the ") + q.name + " at " + plainNumberText(r.stationDist[i]) + unit,
            q.cause};
      }
    }
  }
  // A truck run keeps only the envelopes; without trucks A, B and the hinge kinks are shown too.
  if (!r.truckRun && !allFinite(r.solution)) {
    return Finding{"the solution of the beam's equations", Cause::Equations};
  }
  if (!allFinite(r.truckRun ? r.maxReactionError : r.reactionError)) {
    return Finding{"the estimate of the reaction error", Cause::Equations};
  }
  if (r.truckRun) {
    const std::pair<float, Finding> scales[] = {
        {r.diagramMaxShear, {"the largest shear of the diagrams", Cause::Loads}},
        {r.diagramMaxMoment, {"the largest moment of the diagrams", Cause::Loads}},
        {r.diagramMaxDeflection, {"the largest deflection of the diagrams", Cause::Stiffness}},
    };
    for (const auto& [scale, finding] : scales) {
      if (!std::isfinite(scale)) {
        return finding;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::string tooLargeCause(const BeamModel& model, bool stiffness) {
  return causeText(stiffness ? Cause::Stiffness : Cause::Loads, model);
}

std::optional<std::string> notFiniteMessage(const BeamModel& model, const RunResults& results) {
  const std::optional<Finding> finding = find(model, results);
  if (!finding) {
    return std::nullopt;
  }
  return "The analysis was stopped because " + finding->what +
         " is too large to be held as a number. " + causeText(finding->cause, model) +
         " No results were kept.";
}

}  // namespace tev
