#pragma once

#include "core/files/start_up.h"

namespace tev::gui {

// Choices of the user kept between sessions in a small file of their own in the user's
// configuration folder, each under its key ("run/exactEnvelopes"): the settings file keeps its
// layout byte for byte, as the files of other installations read it, and a preference of the user
// belongs with the user even when the settings file lives beside the program. A choice never
// stored is off.
bool storedUserChoice(const SettingsPlaces& places, const char* key);
void storeUserChoice(const SettingsPlaces& places, const char* key, bool on);

}  // namespace tev::gui
