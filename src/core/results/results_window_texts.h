#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"
#include "core/results/result_headings.h"

namespace tev {

// "TEV3.3 - Results Window.         File Name = " followed by the project's file.
std::string resultsWindowCaption(const std::string& projectPath);

// The bold status line while a run is under way.
inline constexpr const char* kRunStatusText =
    "To halt program execution and Return to the Input Window press the Escape (esc) key on the "
    "keyboard.";

// "Reactions", "Shear", "Moment", "Deflection", "Rotation".
std::string resultTabCaption(Quantity q);

inline constexpr const char* kUpperBoundOption = "Show Upper Bound Values";
inline constexpr const char* kLowerBoundOption = "Show Lower Bound Values";

// The bound a tab shows when a truck run ends: the upper one for reactions, shear and moment, the
// lower one (the largest downward value) for deflection and rotation.
Bound initialBound(Quantity q);

// Cells of a diagnostic grid as text: row 0 is the heading row, column 0 the label column.
using TextGrid = std::vector<std::vector<std::string>>;

inline constexpr const char* kInitialMatrixCaption = "Initial Matrix";
inline constexpr const char* kReactionErrorCaption = "Reaction Error";

// The equations as built, N + 1 rows by N + 2 columns: the unknowns over the columns, the
// equations down the first, the load vector of the last solve under "F Matrix".
TextGrid initialMatrixGrid(const BeamModel& model, const RunResults& results);

// N + 1 rows by 2 columns: each unknown with its error estimate ("Error"), or after a truck run
// the largest over every position ("Maximum Error").
TextGrid reactionErrorGrid(const BeamModel& model, const RunResults& results);

// The labels of the Diagram Options dialog.
struct DiagramOptionTexts {
  std::string currentLabel;  // "Current Distance between graphed points (meters)"
  std::string current;       // the increment now in force
  std::string newLabel;      // "New distance between graphed points. (meters)"
  std::string minimumLabel;  // "The minimum allowable increment is  0.2 meters."
};
DiagramOptionTexts diagramOptionTexts(const BeamModel& model, float graphIncrement);

// What OK in the Diagram Options dialog makes of the typed text: the new increment, or the
// message that refuses one the beam does not allow (the text that is not a number reads as 0).
struct IncrementChoice {
  std::optional<float> increment;
  std::string message;
};
IncrementChoice readGraphIncrement(const BeamModel& model, std::string_view text);

}  // namespace tev
