#pragma once

#include <vector>

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"

namespace tev {

// The upper and lower envelopes of a truck run. Each bound keeps the front-axle position,
// direction and truck (results.frontAxlePos, truckDirection, currentTruck) of the load case that
// set it; a later case that only equals a bound leaves it, so ties keep the earlier position.

// Values at the stations before they are rounded to single precision, indexed like the stations.
struct StationValues {
  std::vector<double> shear, moment, deflection, rotation;
};

// Starts every bound from the load case just solved (the fixed loads alone), truck 0, and sizes
// the station arrays and maxReactionError. The stations must be built. `fixed`, when given, takes
// the station values unrounded.
void initEnvelopes(const BeamModel& model, const std::vector<double>& flexStep, RunResults& results,
                   StationValues* fixed = nullptr);

// Merges the load case just solved: reactions, error estimates, and at every station shear,
// moment, deflection and rotation (also stored in the station arrays).
void updateEnvelopes(const BeamModel& model, const std::vector<double>& flexStep,
                     RunResults& results);

// Merges only the error estimates and the shear, for the nudged position just past a sweep
// position (the shear just beyond an axle standing on a station).
void updateShearEnvelope(const BeamModel& model, RunResults& results);

// Merges one value into bound i: into the upper bound when strictly greater, the lower when
// strictly smaller, with the position, direction and truck of `results`. A NaN goes into both
// and stays, so that a run never passes over it.
void mergeBound(Envelope& upper, Envelope& lower, int i, float value, const RunResults& results);

// mergeBound for the values of bounds 1..count (values indexed like the bounds). Blocks of
// stations none of which goes beyond a bound, nearly all once a run is under way, cost only the
// comparisons, which the compiler makes several at a time.
void mergeBounds(Envelope& upper, Envelope& lower, const std::vector<float>& values, int count,
                 const RunResults& results);

// Keeps the largest error estimate of each unknown; a NaN stays, as in the bounds.
void mergeReactionErrors(RunResults& results);

// Merges the envelopes of a later part of a truck run (later trucks, started from the same fixed
// loads) into those of an earlier part, as if one run had gone through both: a later bound
// replaces an earlier one only when strictly beyond it. The last load case becomes the later's.
void mergeEnvelopes(RunResults& into, const RunResults& later);

}  // namespace tev
