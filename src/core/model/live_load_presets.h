#pragma once

#include <string_view>

#include "core/model/beam_model.h"

namespace tev {

// The live-load models of the design codes that a project can be filled from.
enum class LiveLoadPreset { None, Hl93, Cl625, Lm1 };

// The preset's name as the user chooses it: "None", "LRFD HL-93", "CSA S6 CL-625",
// "EN 1991-2 LM1, one lane".
std::string_view liveLoadPresetName(LiveLoadPreset preset);

// Fills the truck series (its name, trucks and axles; the distribution factor stays) and the
// live-load model of `model` with the preset's vehicles, lane loads, allowance and combinations,
// in the project's unit system (forces held in lbs. or N as always). None empties the live-load
// model and leaves the series alone.
void applyLiveLoadPreset(BeamModel& model, LiveLoadPreset preset);

}  // namespace tev
