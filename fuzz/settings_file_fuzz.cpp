// The settings file: whatever it holds, start-up reads what it can, and what it read saves to a
// file that reads back the same.
#include <cmath>

#include "files/settings_file.h"
#include "fuzz_checks.h"

using namespace tev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const StoredSettings read = readSettingsData(fuzz::bytesOf(data, size));
  fuzz::require(std::isfinite(read.settings.reactionErrorWatch), "the watch value is finite");
  const std::string written = settingsFileBytes(read);
  fuzz::require(readSettingsData(written) == read, "saved settings read back the same");
  return 0;
}
