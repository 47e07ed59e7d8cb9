// The settings file: whatever it holds, start-up reads what it can, and what it read saves to a
// file that reads back the same. Read from a path, a file or a link gives what its bytes give; a
// pipe, a folder or a file larger than settings can be gives the zero values, without waiting.
#include <cmath>

#include "core/files/file_size_limits.h"
#include "core/files/settings_file.h"
#include "fuzz_checks.h"
#include "fuzz_paths.h"

using namespace tev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const StoredSettings read = readSettingsData(fuzz::bytesOf(data, size));
  fuzz::require(std::isfinite(read.settings.reactionErrorWatch), "the watch value is finite");
  const fuzz::FuzzPath file = fuzz::pathOf(fuzz::bytesOf(data, size), kLargestSettingsFile);
  fuzz::require(readSettingsFile(file.path) == (file.holdsTheBytes ? read : StoredSettings{}),
                "a file reads as its bytes do, and what is no file to read as no file");
  const std::string written = settingsFileBytes(read);
  fuzz::require(readSettingsData(written) == read, "saved settings read back the same");
  return 0;
}
