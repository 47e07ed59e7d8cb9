#include "gui/app/launch_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "core/model/limits.h"

namespace tev::gui {

namespace {

// A whole number from `least` on, written as nothing but its digits.
bool readCount(const std::string& text, int least, int& count) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, count);
  return !text.empty() && ec == std::errc() && ptr == end && count >= least;
}

// Qt's own options (QGuiApplication's and QApplication's), which the application object takes
// out of the arguments: those that take the next argument as their value, and those that do not.
// Either may start with one dash or two; a value may also follow "=".
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {
    "platform",     "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon",  "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",      "geometry",           "title",         "name",   "visual",
    "qmljsdebugger"};
constexpr std::array<std::string_view, 7> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                      "sync",    "ncols",       "cmap"};

// "ROW,COLUMN=TEXT": a cell from row and column 1 and the text to type into it.
std::optional<CellEdit> readCellEdit(const std::string& arg) {
  const std::size_t equals = arg.find('=');
  const std::size_t comma = arg.find(',');
  CellEdit edit;
  if (equals == std::string::npos || comma > equals ||
      !readCount(arg.substr(0, comma), 1, edit.row) ||
      !readCount(arg.substr(comma + 1, equals - comma - 1), 1, edit.column)) {
    return std::nullopt;
  }
  edit.text = arg.substr(equals + 1);
  return edit;
}

}  // namespace

std::vector<std::string> withoutQtOptions(const std::vector<std::string>& args) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg.size() < 2 || arg[0] != '-' || arg == "--") {
      kept.push_back(args[i]);
      continue;
    }
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const auto known = [name](const auto& list) {
      return std::find(list.begin(), list.end(), name) != list.end();
    };
    if (known(kQtOptionsWithValue)) {
      if (equals == std::string_view::npos && i + 1 < args.size()) {
        ++i;  // the value
      }
    } else if (!known(kQtFlags)) {
      kept.push_back(args[i]);
    }
  }
  return kept;
}

std::string versionLine() {
  return std::string("tev ") + kVersionText + "\n";
}

LaunchOptions parseLaunchOptions(const std::vector<std::string>& args) {
  LaunchOptions options;
  bool tabGiven = false;
  for (std::size_t i = 0; i < args.size() && options.error.empty(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--screenshot") {
      if (!hasValue) {
        options.error = "--screenshot needs the PNG file to write";
      } else {
        options.screenshot = args[++i];
      }
    } else if (arg == "--tab") {
      if (!readCount(hasValue ? args[++i] : std::string(), 0, options.tab)) {
        options.error = "--tab needs a tab number from 0";
      }
      tabGiven = true;
    } else if (arg == "--row") {
      if (!readCount(hasValue ? args[++i] : std::string(), 1, options.row)) {
        options.error = "--row needs a row number from 1";
      }
    } else if (arg == "--set") {
      options.edit = readCellEdit(hasValue ? args[++i] : std::string());
      if (!options.edit) {
        options.error = "--set needs ROW,COLUMN=TEXT, row and column from 1";
      }
    } else if (arg == "--live") {
      options.live = true;
    } else if (arg == "--influence") {
      options.influence = true;
    } else if (arg == "--results") {
      options.results = true;
    } else if (arg == "--lower") {
      options.lower = true;
    } else if (arg == "--exact") {
      options.exact = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg.starts_with("-") && arg != "-") {
      options.error = "unknown option " + arg;
    } else if (!options.project.empty()) {
      options.error = "only one project can be opened";
    } else {
      options.project = arg;
    }
  }
  if (options.error.empty() && options.screenshot.empty() &&
      (tabGiven || options.results || options.lower || options.row > 0 || options.influence ||
       options.live || options.edit)) {
    options.error =
        "--tab, --results, --lower, --row, --influence, --live and --set go with --screenshot";
  } else if (options.error.empty() && options.results && (options.live || options.edit)) {
    options.error = "--live and --set show the Input Window, not --results";
  } else if (options.error.empty() && options.exact && !options.results) {
    options.error = "--exact goes with --results";
  } else if (options.error.empty() && options.row > 0 && !options.results) {
    options.error = "--row goes with --results";
  } else if (options.error.empty() && options.influence && options.row == 0) {
    options.error = "--influence needs the --row whose influence line to show";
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
         "       tev --version\n"
         "       tev --screenshot OUT.png [--tab N] [--live] [--set ROW,COLUMN=TEXT]\n"
         "           [PROJECT]\n"
         "       tev --screenshot OUT.png --results [--exact] [--tab N] [--lower]\n"
         "           [--row N [--influence]]\n"
         "           PROJECT\n"
         "\n"
         "Opens the beam analysis program, with PROJECT (a .dat file) if one is given;\n"
         "with \"-\" the project is read from standard input.\n"
         "\n"
         "--version             prints the name and version and exits\n"
         "--screenshot OUT.png  writes the window to OUT.png and exits (on the offscreen\n"
         "                      platform when there is no display)\n"
         "--tab N               the tab to show: 0 Project Identification ... 6 Truck\n"
         "                      Configuration; with --results 0 Reactions ... 4 Rotation\n"
         "--live                shows the Input Window's live results pane, once its\n"
         "                      diagrams are drawn\n"
         "--set ROW,COLUMN=TEXT types TEXT into that cell of the tab's table (from 1)\n"
         "                      and commits it before the image is taken\n"
         "--results             runs PROJECT at the default increment and shows the\n"
         "                      Results Window\n"
         "--exact               runs with exact envelopes (else stepped; a stepped run\n"
         "                      shows what its sweep step misses)\n"
         "--lower               shows the lower bound of a truck run (else the upper)\n"
         "--row N               selects row N (from 1) of the tab: after a truck run the\n"
         "                      beam diagram shows the truck behind its bound\n"
         "--influence           shows the selected row's Influence Line view, with the\n"
         "                      sweep-step check, in place of the diagrams\n"
         "\n"
         "Exit status: 0 done, 1 the project does not pass the checks before a run,\n"
         "2 wrong arguments, 3 the project cannot be read, 4 the image cannot be written.\n";
}

}  // namespace tev::gui
