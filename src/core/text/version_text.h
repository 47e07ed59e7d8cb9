#pragma once

#include <string>

namespace tev {

// "TEV  Version 3.03.0001": the program's version as the about window, the export head and the
// report's page header write it.
std::string versionHeading();

}  // namespace tev
