#pragma once

#include <optional>
#include <string>

#include "core/model/beam_model.h"
#include "core/model/settings.h"

namespace tev {

// The directories the settings file may live in; the program's own comes first.
struct SettingsPlaces {
  std::string programDir;
  std::string userConfigDir;
};

// The places of the program in `programDir`: its own directory first, as for a program unpacked
// into a folder of its own; an installed program (its data under ../share/tev) keeps its settings
// in the user's configuration directory, never in the system's folder of programs.
SettingsPlaces settingsPlacesFor(const std::string& programDir, const std::string& userConfigDir);

// Whether a settings file exists in either place: false at the program's very first start.
bool hasSettingsFile(const SettingsPlaces& places);

// Start-up: reads the settings file (a missing or faulty one gives what could be read, else zero
// values), takes its units into the model and starts a new project.
void startUp(const SettingsPlaces& places, BeamModel& model, Settings& settings);

// Shut-down: writes the settings file from the model's units and the settings. Returns an error
// naming the path and the reason, or nothing on success.
std::optional<std::string> shutDown(const SettingsPlaces& places, const BeamModel& model,
                                    const Settings& settings);

}  // namespace tev
