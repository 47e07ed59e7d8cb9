#pragma once

#include <optional>
#include <string>

#include "core/model/beam_model.h"

namespace tev {

// Convert every counted value of the model, in place, from US Customary to metric units or back,
// each product formed in double precision and stored in single precision. The two factors of a
// pair are not exact inverses, so going back and forth drifts the values slightly. Each converts
// whatever the units flag says, then sets it to its system; the distribution factor, texts and the
// items beyond the counts stay as they are.
void convertToMetric(BeamModel& model);
void convertToEnglish(BeamModel& model);

// The message refusing to convert the model to metric units (`metric`) or to US Customary units,
// because a converted value would lie beyond single precision; nothing when the conversion can go.
std::optional<std::string> unitConversionRefusal(const BeamModel& model, bool metric);

// The caption of the modulus of elasticity field.
std::string modulusLabel(bool metric);

}  // namespace tev
