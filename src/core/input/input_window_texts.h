#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/beam_model.h"
#include "core/model/settings.h"

namespace tev {

// Titles of the Input Window: before any file is opened or saved, and with the current file
// (empty after File > New).
std::string startWindowTitle();
std::string inputWindowTitle(const std::string& path);

// The status bar's greeting at the program's very first start: where to begin. `examplesFolder`
// is empty when no examples were shipped.
std::string firstStartHint(const std::string& examplesFolder);

// The question asked before a changed project is replaced or the program closes.
std::string saveChangesQuestion(const std::string& path);

// The increment dialog of the Run command: caption, the beam's figures as label and value, the
// question and the minimum, and the text the field starts with.
struct IncrementDialogTexts {
  std::string caption;
  std::vector<std::pair<std::string, std::string>> figures;
  std::string question;
  std::string minimum;
  std::string initialText;
};
IncrementDialogTexts incrementDialogTexts(const BeamModel& model, const RunSettings& run);

// Continue in the increment dialog: with a legal increment the run settings take it (the truck
// increment too when the series has trucks) and nothing is returned; otherwise the message to
// show, and the settings stay as they were.
std::optional<std::string> acceptIncrement(const BeamModel& model, std::string_view text,
                                           RunSettings& run);

// The loading-units dialog of one unit system: caption, prompt and the two options, the kilo
// unit first.
struct LoadingUnitsTexts {
  std::string caption;
  std::string prompt;
  std::string kiloOption;
  std::string baseOption;
};
LoadingUnitsTexts loadingUnitsTexts(bool metric);

// The reaction-error warning option dialog.
struct ReactionErrorOptionTexts {
  std::string caption;
  std::string explanation;
  std::string checkBox;
  std::string watchText;  // the watch value as plain number text
  std::string unitLabel;  // "meters" or "feet"
};
ReactionErrorOptionTexts reactionErrorOptionTexts(const Settings& settings, bool metric);

// O.K. in that dialog: the watch value must be numeric text; then it is stored and nothing is
// returned. Otherwise the message to show, and the watch value stays as it was.
std::optional<std::string> acceptWatchValue(std::string_view text, Settings& settings);

}  // namespace tev
