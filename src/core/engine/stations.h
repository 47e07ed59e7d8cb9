#pragma once

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"

namespace tev {

// Smallest increment between result stations: it leaves room in the station list for the two
// stations that each support, point load and distributed load adds.
float minimumIncrement(const BeamModel& model);

// Average distance between neighbouring supports.
float averageSpanLength(const BeamModel& model);

// Increment offered for a new run: a twentieth of the average span, but at least the minimum.
float defaultIncrement(const BeamModel& model);

// The smallest-increment rule: an increment is legal when it is at least minimumIncrement and
// that minimum is positive (a beam of no length takes no increment); not a number never is.
bool isLegalIncrement(const BeamModel& model, float increment);

// Throws std::invalid_argument unless the increment is legal on a beam of finite length: a
// smaller one would overfill the station list or never reach the end of the beam.
void requireLegalIncrement(const BeamModel& model, float increment);

// Fills stationDist and numStations: 0, then every increment (summed in single precision) up to
// the beam length, the beam length itself, and a pair of stations at every support, hinge and
// point load (just short of it and at it) and at both ends of every distributed load. The
// increment must be legal (requireLegalIncrement).
void buildStations(const BeamModel& model, float increment, RunResults& results);

// Inserts x into the ascending station list unless it is already there.
void insertStation(RunResults& results, float x);

}  // namespace tev
