#pragma once

#include <optional>
#include <string>

#include "core/model/beam_model.h"

namespace tev {

// Whether `truck` is one of the series, 1 .. numTrucks.
bool isTruckOfSeries(const BeamModel& model, int truck);

// The active truck that the series allows: `activeTruck` while it is a truck of the series, else
// the nearest one; 0 when the series has no trucks.
int validActiveTruck(const BeamModel& model, int activeTruck);

// The active truck once the whole model was replaced (opened, undone, redone, converted):
// `activeTruck` while it is a truck of the series, else the first truck; 0 when there is none.
int activeTruckOfReplacedModel(const BeamModel& model, int activeTruck);

// The active truck after its up (down) button: the next (previous) truck, from the last back to
// the first (the first to the last); unchanged with fewer than two trucks.
int stepActiveTruck(const BeamModel& model, int activeTruck, bool up);

// Why Get Truck and Save Truck cannot act: there is no active truck. Nothing when they can.
std::optional<std::string> noActiveTruckMessage(const BeamModel& model, int activeTruck);

}  // namespace tev
