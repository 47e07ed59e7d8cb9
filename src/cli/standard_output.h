#pragma once

#include <ostream>
#include <string_view>

namespace tev::cli {

// Writes `bytes` to `out` (standard output) and flushes it. A write or flush that fails (a full
// disk, a closed output) is told on `err` with the system's reason; returns whether all went out.
bool writeToOutput(std::ostream& out, std::string_view bytes, std::ostream& err);

}  // namespace tev::cli
