#pragma once

#include <string>
#include <vector>

#include "core/influence/influence_line.h"
#include "core/influence/truck_on_line.h"
#include "core/model/beam_model.h"

namespace tev::influence {

// A value of the quantity as the results show it: forces and moments in kN or Kips with the
// kilo unit, the rest as held.
double shownValue(const BeamModel& model, Quantity quantity, double value);

// A line's value (for a force of 1 N or 1 lbs.) for a force of 1 in the project's force unit, in
// the units the results show: forces per force and moments per force do not change, deflections
// and rotations per kN or Kips are a thousand times those per N or lbs.
double shownLineValue(const BeamModel& model, Quantity quantity, double value);

// The line as comma-separated text: "position,value", then a line for each point of
// line.points(grid) in the project's units; with a truck (from 1), a blank line,
// "truck,direction,extreme,front axle position,value" and the largest and smallest value the
// truck reaches facing Left and facing Right ("---------" for the position when no position
// beats the truck off the beam). Lines end in carriage return and line feed, as the program's
// other files do.
std::string composeInfluenceLine(const BeamModel& model, const InfluenceLine& line,
                                 const std::vector<float>& grid, int truck);

}  // namespace tev::influence
