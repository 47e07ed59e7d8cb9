#pragma once

#include "core/files/start_up.h"

namespace tev::gui {

// The Run command's "Exact envelopes" choice, kept between sessions in a small file of its own in
// the user's configuration folder: the settings file keeps its layout byte for byte, as the files
// of other installations read it, and a preference of the user belongs with the user even when
// the settings file lives beside the program.
bool storedExactChoice(const SettingsPlaces& places);
void storeExactChoice(const SettingsPlaces& places, bool exact);

}  // namespace tev::gui
