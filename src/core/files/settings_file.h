#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/settings.h"

namespace tev {

inline constexpr const char* kSettingsFileName = "tev33.utl";

// What the settings file keeps: the unit choice of the model and the program settings (all but
// currentFilePath).
struct StoredSettings {
  bool unitSystem = false;
  bool forceUnit = false;
  Settings settings;

  bool operator==(const StoredSettings&) const = default;
};

// Reads the ten records. A missing file gives the zero values; a file that ends early or holds a
// malformed field keeps what was read before that point, but the recent files only when all ten
// records were read.
StoredSettings readSettingsFile(const std::string& path);
StoredSettings readSettingsData(std::string_view bytes);

// Writes the ten records through a temporary file; an error names the path and the reason.
std::string settingsFileBytes(const StoredSettings& stored);
std::optional<std::string> writeSettingsFile(const std::string& path, const StoredSettings& stored);

// Where the settings file is written: the program's directory when it can be written, else the
// user's configuration directory.
std::string settingsFilePath(const std::string& programDir, const std::string& userConfigDir);

// Where the settings file is read from: the first that exists of the place it is written to and
// the other directory; empty when neither holds one.
std::string existingSettingsFilePath(const std::string& programDir,
                                     const std::string& userConfigDir);

}  // namespace tev
