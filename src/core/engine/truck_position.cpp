/*
 * Turns a truck's front-axle position and facing into the axles that stand on the beam, then
 * solves that load case into the run results. place serves both facings: the sign decides whether
 * axle offsets add to or subtract from the front position. solveTruckAt records the position in
 * results before solving it.
 */
#include "core/engine/truck_position.h"

namespace tev {

namespace {

AxlesOnBeam place(const BeamModel& model, int truck, float frontAxlePos, float sign) {
  AxlesOnBeam axles;
  const float length = model.beamLength();
  for (int a = 1; a <= model.truckNumAxles[truck]; ++a) {
    const float x = frontAxlePos + sign * model.axleDist[truck][a];
    // Facing Right with the front axle at 2, an axle 4.3 behind lands at -2.3 and is left out; the
    // axles kept stay in their order.
    if (x >= 0.0f && x < length) {
      ++axles.count;
      // The axle list is numbered from 1, so count is raised before it serves as the index.
      axles.pos[axles.count] = x;
      axles.load[axles.count] = model.distributionFactor * model.axleLoad[truck][a];
    }
  }
  return axles;
}

}  // namespace

AxlesOnBeam placeTruckLeft(const BeamModel& model, int truck, float frontAxlePos) {
  return place(model, truck, frontAxlePos, 1.0f);
}

AxlesOnBeam placeTruckRight(const BeamModel& model, int truck, float frontAxlePos) {
  return place(model, truck, frontAxlePos, -1.0f);
}

AxlesOnBeam placeTruck(const BeamModel& model, int truck, Direction direction, float frontAxlePos) {
  switch (direction) {
    case Direction::Left:
      return placeTruckLeft(model, truck, frontAxlePos);
    case Direction::Right:
      return placeTruckRight(model, truck, frontAxlePos);
    case Direction::None:
      break;
  }
  return {};
}

void solveTruckAt(const BeamModel& model, const FactoredSystem& system, Direction direction,
                  float frontAxlePos, RunResults& results) {
  results.frontAxlePos = frontAxlePos;
  results.truckDirection = direction;
  // The axles are stored in results first so that the position, facing and load solved stay
  // together in results.
  results.axles = placeTruck(model, results.currentTruck, direction, frontAxlePos);
  solveLoadCase(model, system, results.axles, results);
}

}  // namespace tev
