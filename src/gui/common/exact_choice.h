#pragma once

#include "core/files/start_up.h"

namespace tev::gui {

// The Run command's "Exact envelopes" choice, kept between sessions with the user's choices
// (user_choices.h).
bool storedExactChoice(const SettingsPlaces& places);
void storeExactChoice(const SettingsPlaces& places, bool exact);

}  // namespace tev::gui
