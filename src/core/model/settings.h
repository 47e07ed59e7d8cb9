#pragma once

#include <array>
#include <string>

namespace tev {

// Window positions in twips, kept between runs of the program.
struct WindowPlacement {
  int inputLeft = 0;
  int inputTop = 0;
  int resultsLeft = 0;
  int resultsTop = 0;
  int previewLeft = 0;
  int previewTop = 0;
  int previewHeight = 0;
  int previewWidth = 0;
  int previewZoom = 0;

  bool operator==(const WindowPlacement&) const = default;
};

// Program settings held beside the model; not part of any project.
struct Settings {
  std::string tolvaExePath;
  float reactionErrorWatch = 0.0f;
  bool showReactionWarning = false;
  std::string currentFilePath;
  std::array<std::string, 4> recentFiles{};  // [0] newest
  WindowPlacement windowPlacement;

  bool operator==(const Settings&) const = default;
};

// Settings of a run, kept between runs for the life of the program and never stored.
struct RunSettings {
  float graphIncrement = 0.0f;
  float truckIncrement = 0.0f;
  bool exactEnvelopes = false;  // the true extremes over every truck position, not the steps'

  bool operator==(const RunSettings&) const = default;
};

}  // namespace tev
