#pragma once

#include <string>

#include "engine/run_results.h"
#include "influence/step_check.h"
#include "model/beam_model.h"

namespace tev::influence {

// The check of one bound of one row as a sentence in the project's units, such as "the Upper
// Bound at 8 m falls short by 1.56 kN*m (2.88 %) of the 54.16 kN*m that truck 1 (HS20) reaches
// facing Left with its front axle at 8 m." or "the Upper Bound at 8 m is all that the trucks
// reach."
std::string stepCheckText(const BeamModel& model, const RunResults& results, Quantity quantity,
                          int index, Bound bound, const StepCheck& check);

// One line per quantity for the worst row of checkRun, such as "Sweep-step check, Moment: the
// Upper Bound at ..." or "Sweep-step check, Shear: no bound falls short of what the trucks
// reach between the steps."
std::string stepCheckSummary(const BeamModel& model, const RunResults& results, Quantity quantity,
                             const WorstRow& worst);

// What a truck gives on a line at one position, such as "Truck 1 (HS20) facing Left, front axle
// at 8 m: 54.16 kN*m" (`value` as truckValue gives it).
std::string truckOnLineText(const BeamModel& model, Quantity quantity, int truck,
                            Direction direction, float frontAxlePos, double value);

// The heading of a line, such as "INFLUENCE LINE, MOMENT AT 8 m" or "INFLUENCE LINE, REACTION AT
// SUPPORT 2".
std::string influenceTitle(const BeamModel& model, const Target& target);

}  // namespace tev::influence
