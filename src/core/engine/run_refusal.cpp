/*
 * Decides whether a run may start and, if not, returns the first reason with a message for the
 * user. runRefusal checks in a fixed order: list counts first, since every later check reads the
 * model's lists by those counts. It then checks the beam length, the graph and truck increments
 * against minimumIncrement, a dry sweep of each truck's positions and, last, the trucks named by
 * the live-load combinations. Only the first failing check is reported.
 */
#include "core/engine/run_refusal.h"

#include <cmath>

#include "core/engine/stations.h"
#include "core/engine/truck_positions.h"
#include "core/text/number_text.h"

namespace tev {

namespace {

using Reason = RunRefusal::Reason;

// Both bounds are inclusive: supports must number from 2 to kMaxSupports, so a single support is
// refused.
std::optional<RunRefusal> countOutside(const std::string& what, int count, int least, int most) {
  if (count >= least && count <= most) {
    return std::nullopt;
  }
  return RunRefusal{Reason::CountOutsideList,
                    "The number of " + what + " must be from " + std::to_string(least) + " to " +
                        std::to_string(most) + ". Please check your input data."};
}

// Every count must lie within its list, so that no list is read past its end.
std::optional<RunRefusal> countsOutsideLists(const BeamModel& model) {
  const std::optional<RunRefusal> lists[] = {
      countOutside("supports", model.numSupports, 2, kMaxSupports),
      countOutside("sections", model.numSections, 1, kMaxSections),
      countOutside("hinges", model.numHinges, 0, kMaxHinges),
      countOutside("point loads", model.numPointLoads, 0, kMaxPointLoads),
      countOutside("distributed loads", model.numDistLoads, 0, kMaxDistLoads),
      countOutside("trucks", model.numTrucks, 0, kMaxTrucks),
  };
  for (const auto& refusal : lists) {
    if (refusal) {
      return refusal;
    }
  }
  // Runs only after numTrucks is known to lie within its list, so truckNumAxles[t] is read in
  // range.
  for (int t = 1; t <= model.numTrucks; ++t) {
    if (auto refusal = countOutside("axles of truck " + std::to_string(t), model.truckNumAxles[t],
                                    0, kMaxAxles)) {
      return refusal;
    }
  }
  return std::nullopt;
}

bool incrementTooSmall(const BeamModel& model, float increment) {
  const float minimum = minimumIncrement(model);
  // Written with negations so that a NaN increment or a NaN minimum counts as too small, as does a
  // minimum of zero or less.
  return !(increment >= minimum) || !(minimum > 0.0f);
}

// Far enough from the beam a single-precision position no longer moves by one increment, and the
// sweep of such a truck would never end.
bool truckTooLong(const BeamModel& model, int t, float increment) {
  try {
    // A full sweep with a callback that does nothing and a second one that always answers true;
    // only an invalid_argument is caught, and any other exception passes to the caller.
    truckPositions(
        model, t, increment, [](Direction, float, Merge) {}, [] { return true; });
  } catch (const std::invalid_argument&) {
    return true;
  }
  return false;
}

// A combination of the live-load model may only name trucks of the series.
std::optional<RunRefusal> liveLoadTruckMissing(const BeamModel& model) {
  const std::vector<LiveLoadCombination>& combinations = model.liveLoad.combinations;
  for (std::size_t c = 0; c < combinations.size(); ++c) {
    for (const int t : combinations[c].trucks) {
      // Truck numbers count from 1, and the message numbers combinations from 1 as c + 1.
      if (t < 1 || t > model.numTrucks) {
        return RunRefusal{Reason::LiveLoadTruck,
                          "Live-load combination " + std::to_string(c + 1) + " (" +
                              combinations[c].name + ") names truck " + std::to_string(t) +
                              ", but the truck series holds " + std::to_string(model.numTrucks) +
                              " trucks. Please check the combinations of the live-load model."};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<RunRefusal> runRefusal(const BeamModel& model, const RunSettings& settings) {
  if (auto refusal = countsOutsideLists(model)) {
    return refusal;
  }
  const float length = model.beamLength();
  // Negated so that a NaN length, which fails every comparison, is refused too.
  if (!std::isfinite(length) || !(length > 0.0f)) {
    return RunRefusal{Reason::BeamLength,
                      "The length of the beam must be a positive number. Please check the "
                      "distances to the ends of the sections."};
  }
  const bool trucks = model.numTrucks > 0;
  // The graph increment is always checked, the truck increment only when the series holds trucks.
  if (incrementTooSmall(model, settings.graphIncrement) ||
      (trucks && incrementTooSmall(model, settings.truckIncrement))) {
    return RunRefusal{Reason::IncrementTooSmall,
                      "Smallest legal increment to solve the shear, moment, and deflection = " +
                          roundedUpNumberText(minimumIncrement(model))};
  }
  for (int t = 1; t <= model.numTrucks; ++t) {
    if (truckTooLong(model, t, settings.truckIncrement)) {
      return RunRefusal{
          Reason::TruckTooLong,
          "Truck " + std::to_string(t) + " is too long to be moved across the beam in steps of " +
              plainNumberText(settings.truckIncrement) + (model.unitSystem ? " meters" : " feet") +
              ". Please check the distances of its axles, or choose a larger "
              "increment."};
    }
  }
  return liveLoadTruckMissing(model);
}

}  // namespace tev
