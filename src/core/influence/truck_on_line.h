#pragma once

#include "core/engine/run_results.h"
#include "core/influence/influence_line.h"
#include "core/influence/line_scan.h"
#include "core/model/beam_model.h"

namespace tev::influence {

// The value of truck t facing `direction` with its front axle at frontAxlePos: the sum of the
// line's values under its axles on the beam (placed as the run places them), each times the load
// it carries (distributionFactor x axleLoad). The fixed loads are not included.
double truckValue(const InfluenceLine& line, const BeamModel& model, int truck, Direction direction,
                  float frontAxlePos);

// The largest and smallest values that truck t reaches at any front-axle position, searched over
// continuous positions: between the positions where an axle crosses a break of the line the sum
// is a cubic, whose extremes lie at the crossings or where its slope is zero. Where the sum jumps
// (shear at its target, an axle leaving the beam at its right end) the value is the one reached
// just beside the crossing, as an axle a hair short of the end reaches it. Facing Left,
// then facing Right unless the run drives the truck facing Left only; ties keep the earlier.
Reaches truckReaches(const InfluenceLine& line, const BeamModel& model, int truck);

// The same facing one direction only.
Reaches directionReaches(const InfluenceLine& line, const BeamModel& model, int truck,
                         Direction direction);

// The same over every truck of the series, the lower truck number first.
Reaches seriesReaches(const InfluenceLine& line, const BeamModel& model);

}  // namespace tev::influence
