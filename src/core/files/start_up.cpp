#include "core/files/start_up.h"

#include <filesystem>

#include "core/files/settings_file.h"

namespace tev {

SettingsPlaces settingsPlacesFor(const std::string& programDir, const std::string& userConfigDir) {
  std::error_code ec;
  const bool installed =
      std::filesystem::is_directory(std::filesystem::path(programDir) / ".." / "share" / "tev", ec);
  return {installed ? userConfigDir : programDir, userConfigDir};
}

bool hasSettingsFile(const SettingsPlaces& places) {
  return !existingSettingsFilePath(places.programDir, places.userConfigDir).empty();
}

void startUp(const SettingsPlaces& places, BeamModel& model, Settings& settings) {
  const std::string path = existingSettingsFilePath(places.programDir, places.userConfigDir);
  const StoredSettings stored = path.empty() ? StoredSettings{} : readSettingsFile(path);
  settings = stored.settings;
  model.unitSystem = stored.unitSystem;
  model.forceUnit = stored.forceUnit;
  initNewProject(model);
}

std::optional<std::string> shutDown(const SettingsPlaces& places, const BeamModel& model,
                                    const Settings& settings) {
  const std::string path = settingsFilePath(places.programDir, places.userConfigDir);
  // The configuration directory may not exist yet; a failure shows in the write below.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return writeSettingsFile(path, StoredSettings{model.unitSystem, model.forceUnit, settings});
}

}  // namespace tev
