#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tev::gui {

// A cell of the shown tab's table and the text typed into it.
struct CellEdit {
  int row = 0;     // from 1
  int column = 0;  // from 1
  std::string text;
};

// What the command line asks of `tev`: a project to open, and for the screenshot mode the image
// to write, the tab to show and whether to show the Results Window.
struct LaunchOptions {
  std::string project;
  std::string screenshot;  // PNG to write; empty: the program starts as usual
  int tab = 0;
  bool results = false;
  bool lower = false;
  bool exact = false;      // with results: exact envelopes in place of the stepped ones
  int row = 0;             // with results: the row of the tab to select, from 1; 0 none
  bool influence = false;  // show the selected row's influence line in place of the diagrams
  bool version = false;    // --version: print the name and version and exit
  std::string error;       // empty when the arguments are sound
  // The Input Window with its live results pane.
  bool live = false;
  // Committed in the Input Window before the image is taken.
  std::optional<CellEdit> edit;
};

// Reads the arguments after the program's name (Qt's own options already taken out).
LaunchOptions parseLaunchOptions(const std::vector<std::string>& args);

// The arguments after the program's name without Qt's own options (-platform offscreen,
// -style=fusion, -reverse, ...) and their values: what parseLaunchOptions reads, before the
// application object that would take them out exists (it needs a display).
std::vector<std::string> withoutQtOptions(const std::vector<std::string>& args);

// "tev 3.03.0001": the answer to --version.
std::string versionLine();

// The usage text of --help and of an error.
std::string launchUsage();

}  // namespace tev::gui
