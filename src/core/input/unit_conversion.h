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

// Choosing a unit system from the menu: the message refusing the choice, or nothing when it can
// go. Choosing the system in use converts nothing and is never refused.
std::optional<std::string> unitSwitchRefusal(const BeamModel& model, bool metric);

// Puts the model in the chosen unit system with the chosen force unit (kilo or not); when the
// system changes, every counted value is converted to it.
void switchUnits(BeamModel& model, bool metric, bool kiloForce);

// The caption of the modulus of elasticity field.
std::string modulusLabel(bool metric);

}  // namespace tev
