#pragma once

#include <ostream>

#include "gui/app/launch_options.h"

namespace tev::gui {

// The screenshot mode: opens the project, shows the tab asked for (running the project first for
// the Results Window), writes the whole window to the PNG and returns the exit status. Nothing of
// the user's settings is read or written. Needs a QApplication.
int takeScreenshot(const LaunchOptions& options, std::ostream& err);

}  // namespace tev::gui
