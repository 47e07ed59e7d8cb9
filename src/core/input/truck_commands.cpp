#include "core/input/truck_commands.h"

#include <algorithm>

#include "core/model/limits.h"

namespace tev {

bool isTruckOfSeries(const BeamModel& model, int truck) {
  return truck >= 1 && truck <= model.numTrucks && truck <= kMaxTrucks;
}

int validActiveTruck(const BeamModel& model, int activeTruck) {
  const int last = std::min<int>(model.numTrucks, kMaxTrucks);
  return last < 1 ? 0 : std::clamp(activeTruck, 1, last);
}

int activeTruckOfReplacedModel(const BeamModel& model, int activeTruck) {
  return isTruckOfSeries(model, activeTruck) ? activeTruck : validActiveTruck(model, 1);
}

int stepActiveTruck(const BeamModel& model, int activeTruck, bool up) {
  const int last = std::min<int>(model.numTrucks, kMaxTrucks);
  if (last < 2) {
    return activeTruck;
  }
  if (up) {
    return activeTruck >= last ? 1 : std::max(activeTruck + 1, 1);
  }
  return activeTruck <= 1 ? last : std::min(activeTruck - 1, last);
}

std::optional<std::string> noActiveTruckMessage(const BeamModel& model, int activeTruck) {
  if (isTruckOfSeries(model, activeTruck)) {
    return std::nullopt;
  }
  return "There is no active truck. Enter the number of trucks in the series first.";
}

}  // namespace tev
