#include "core/files/settings_file.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <new>
#include <random>

#include "core/files/file_io.h"
#include "core/files/file_size_limits.h"
#include "core/files/record_reader.h"
#include "core/files/record_writer.h"

namespace tev {

namespace {

namespace fs = std::filesystem;

int readTwips(RecordReader& reader, std::string_view what) {
  return static_cast<int>(reader.readInteger(what, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max()));
}

// Whether a file can be created in `dir`: tried with a probe file that is removed at once.
bool canCreateFileIn(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    return false;
  }
  std::random_device rd;
  const fs::path probe = dir / (".tev33.probe" + std::to_string(rd() % 1000000));
  std::FILE* f = std::fopen(probe.c_str(), "wb");
  if (f == nullptr) {
    return false;
  }
  std::fclose(f);
  fs::remove(probe, ec);
  return true;
}

std::string fileIn(const std::string& dir) {
  return (fs::path(dir) / kSettingsFileName).string();
}

}  // namespace

StoredSettings readSettingsData(std::string_view bytes) {
  StoredSettings stored;
  Settings& s = stored.settings;
  WindowPlacement& w = s.windowPlacement;
  RecordReader reader(bytes);
  try {
    stored.unitSystem = reader.readFlag("the unit system");
    stored.forceUnit = reader.readFlag("the force unit");
    w.inputLeft = readTwips(reader, "the Input Window's left");
    w.inputTop = readTwips(reader, "the Input Window's top");
    w.resultsLeft = readTwips(reader, "the Results Window's left");
    w.resultsTop = readTwips(reader, "the Results Window's top");
    w.previewLeft = readTwips(reader, "the print preview's left");
    w.previewTop = readTwips(reader, "the print preview's top");
    w.previewHeight = readTwips(reader, "the print preview's height");
    w.previewWidth = readTwips(reader, "the print preview's width");
    w.previewZoom = readTwips(reader, "the print preview's zoom");
    std::array<std::string, 4> recent;
    for (std::string& entry : recent) {
      entry = reader.readText("a recent file");
    }
    s.tolvaExePath = reader.readText("the path of Tolva");
    s.showReactionWarning =
        reader.readCount("the reaction warning switch", INT16_MIN, INT16_MAX) == 1;
    s.reactionErrorWatch = reader.readNumber("the reaction error watch value");
    s.recentFiles = recent;
  } catch (const ReadError&) {
    // A short or malformed file keeps what was read before the fault, as start-up goes on.
  } catch (const std::bad_alloc&) {
    // So does a file there was no memory for.
  }
  return stored;
}

StoredSettings readSettingsFile(const std::string& path) {
  std::string error;
  const std::optional<std::string> bytes = readWholeFile(path, kLargestSettingsFile, error);
  return bytes ? readSettingsData(*bytes) : StoredSettings{};
}

std::string settingsFileBytes(const StoredSettings& stored) {
  const Settings& s = stored.settings;
  const WindowPlacement& w = s.windowPlacement;
  RecordWriter writer;
  writer.flag(stored.unitSystem).flag(stored.forceUnit).endRecord();
  writer.integer(w.inputLeft).integer(w.inputTop).endRecord();
  writer.integer(w.resultsLeft).integer(w.resultsTop).endRecord();
  writer.integer(w.previewLeft)
      .integer(w.previewTop)
      .integer(w.previewHeight)
      .integer(w.previewWidth)
      .integer(w.previewZoom)
      .endRecord();
  for (const std::string& entry : s.recentFiles) {
    writer.text(entry).endRecord();
  }
  writer.text(s.tolvaExePath).endRecord();
  writer.integer(s.showReactionWarning ? 1 : 0).number(s.reactionErrorWatch).endRecord();
  return writer.bytes();
}

std::optional<std::string> writeSettingsFile(const std::string& path,
                                             const StoredSettings& stored) {
  return writeFileAtomically(path, settingsFileBytes(stored));
}

std::string settingsFilePath(const std::string& programDir, const std::string& userConfigDir) {
  return fileIn(canCreateFileIn(programDir) ? programDir : userConfigDir);
}

std::string existingSettingsFilePath(const std::string& programDir,
                                     const std::string& userConfigDir) {
  const std::string first = settingsFilePath(programDir, userConfigDir);
  const std::string second = fileIn(first == fileIn(programDir) ? userConfigDir : programDir);
  std::error_code ec;
  for (const std::string& path : {first, second}) {
    if (fs::is_regular_file(path, ec)) {
      return path;
    }
  }
  return {};
}

}  // namespace tev
