#include "app/launch_options.h"

#include <charconv>

namespace tev::gui {

LaunchOptions parseLaunchOptions(const std::vector<std::string>& args) {
  LaunchOptions options;
  bool tabGiven = false;
  for (std::size_t i = 0; i < args.size() && options.error.empty(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--screenshot") {
      if (!hasValue) {
        options.error = "--screenshot needs the PNG file to write";
      } else {
        options.screenshot = args[++i];
      }
    } else if (arg == "--tab") {
      const std::string value = hasValue ? args[++i] : std::string();
      const char* end = value.data() + value.size();
      const auto [ptr, ec] = std::from_chars(value.data(), end, options.tab);
      if (value.empty() || ec != std::errc() || ptr != end || options.tab < 0) {
        options.error = "--tab needs a tab number from 0";
      }
      tabGiven = true;
    } else if (arg == "--results") {
      options.results = true;
    } else if (arg == "--lower") {
      options.lower = true;
    } else if (arg.starts_with("-") && arg != "-") {
      options.error = "unknown option " + arg;
    } else if (!options.project.empty()) {
      options.error = "only one project can be opened";
    } else {
      options.project = arg;
    }
  }
  if (options.error.empty() && options.screenshot.empty() &&
      (tabGiven || options.results || options.lower)) {
    options.error = "--tab, --results and --lower go with --screenshot";
  } else if (options.error.empty() && options.results) {
    const int tabs = 5;
    if (options.project.empty()) {
      options.error = "--results needs a project to run";
    } else if (options.tab >= tabs) {
      options.error = "the Results Window has tabs 0 to 4";
    }
  } else if (options.error.empty() && options.tab > 6) {
    options.error = "the Input Window has tabs 0 to 6";
  }
  return options;
}

std::string launchUsage() {
  return "Usage: tev [PROJECT]\n"
         "       tev --screenshot OUT.png [--tab N] [PROJECT]\n"
         "       tev --screenshot OUT.png --results [--tab N] [--lower] PROJECT\n"
         "\n"
         "Opens the beam analysis program, with PROJECT (a .dat file) if one is given.\n"
         "\n"
         "--screenshot OUT.png  writes the window to OUT.png and exits (on the offscreen\n"
         "                      platform when there is no display)\n"
         "--tab N               the tab to show: 0 Project Identification ... 6 Truck\n"
         "                      Configuration; with --results 0 Reactions ... 4 Rotation\n"
         "--results             runs PROJECT at the default increment and shows the\n"
         "                      Results Window\n"
         "--lower               shows the lower bound of a truck run (else the upper)\n"
         "\n"
         "Exit status: 0 done, 1 the project does not pass the checks before a run,\n"
         "2 wrong arguments, 3 the project cannot be read, 4 the image cannot be written.\n";
}

}  // namespace tev::gui
