#pragma once

#include <string>

#include "model/beam_model.h"

namespace tev {

// Convert every counted value of the model, in place, from US Customary to metric units or back,
// each product formed in double precision and stored in single precision. The two factors of a
// pair are not exact inverses, so going back and forth drifts the values slightly. Each converts
// whatever the units flag says, then sets it to its system; the distribution factor, texts and the
// items beyond the counts stay as they are.
void convertToMetric(BeamModel& model);
void convertToEnglish(BeamModel& model);

// The caption of the modulus of elasticity field.
std::string modulusLabel(bool metric);

}  // namespace tev
