#include "core/input/input_window_texts.h"

#include "core/engine/run_refusal.h"
#include "core/engine/stations.h"
#include "core/text/number_parse.h"
#include "core/text/number_text.h"

namespace tev {

std::string startWindowTitle() {
  return "TEV3.3 (TEV Version 3.3)               Input Window.";
}

std::string inputWindowTitle(const std::string& path) {
  return "TEV3.3 - Input Window.         File Name = " + path;
}

std::string firstStartHint(const std::string& examplesFolder) {
  std::string hint = "Welcome to TEV. Open a project with File > Open";
  if (!examplesFolder.empty()) {
    hint += "; the examples are in " + examplesFolder;
  }
  return hint + ".";
}

std::string saveChangesQuestion(const std::string& path) {
  if (path.empty()) {
    return "The project has changed since it was last saved. Do you want to save it?";
  }
  return "The project has changed since it was last saved. Do you want to save it to " + path + "?";
}

IncrementDialogTexts incrementDialogTexts(const BeamModel& model, const RunSettings& run) {
  const bool metric = model.unitSystem;
  const std::string unit = metric ? " (meters)" : " (feet)";
  const float average = averageSpanLength(model);
  IncrementDialogTexts texts;
  texts.caption = "Options";
  texts.figures = {
      {"Total Beam Length" + unit, numberText(model.beamLength())},
      {"Average Span Length" + unit, numberText(average)},
      {"Average Span Length / 10" + unit, numberText(average / 10.0f)},
      {"Average Span Length / 20" + unit, numberText(average / 20.0f)},
  };
  texts.question =
      model.numTrucks == 0
          ? "At what increment should the shear, moment, and deflection be shown?" + unit
          : "At what increment should the shear, moment, and deflection be shown, "
            "and the truck moved across the beam?" +
                unit;
  texts.minimum = "The minimum allowable increment is " +
                  roundedUpNumberText(minimumIncrement(model)) + (metric ? " meters." : " feet.");
  texts.initialText = run.graphIncrement > 0.0f ? numberText(run.graphIncrement) : "";
  return texts;
}

std::optional<std::string> acceptIncrement(const BeamModel& model, std::string_view text,
                                           RunSettings& run) {
  // An increment beyond single precision cannot step along the beam either.
  const std::optional<float> value = toSingle(parseLeadingNumber(text));
  if (!value || !isLegalIncrement(model, *value)) {
    return incrementTooSmallMessage(model);
  }
  run.graphIncrement = *value;
  if (model.numTrucks > 0) {
    run.truckIncrement = *value;
  }
  return std::nullopt;
}

LoadingUnitsTexts loadingUnitsTexts(bool metric) {
  // Three short lines, so that the dialog stays narrow.
  const auto option = [](const char* force, const char* perLength, const char* moment) {
    return std::string("Point loads, truck axle loads and shear in ") + force +
           "\nDistributed loads and beam weight in " + perLength + "\nMoment in " + moment;
  };
  LoadingUnitsTexts texts;
  texts.caption = "Loading Units Option";
  texts.prompt = "Select the units to be displayed:";
  texts.kiloOption = metric ? option("kN", "kN/m", "kN*m") : option("kips", "kips/ft.", "kips*ft.");
  texts.baseOption = metric ? option("N", "N/m", "N*m") : option("lbs.", "lbs./ft.", "lbs.*ft.");
  return texts;
}

ReactionErrorOptionTexts reactionErrorOptionTexts(const Settings& settings, bool metric) {
  ReactionErrorOptionTexts texts;
  texts.caption = "Option - Reaction Error Warning";
  texts.explanation =
      "TEV calculates the maximum estimated error produced by the matrix solving procedure that "
      "calculates beam reactions. ";
  texts.checkBox = "Provide Warning if the following error value is exceeded";
  texts.watchText = plainNumberText(settings.reactionErrorWatch);
  texts.unitLabel = metric ? "meters" : "feet";
  return texts;
}

std::optional<std::string> acceptWatchValue(std::string_view text, Settings& settings) {
  const std::optional<double> number = parseNumberField(text);
  const std::optional<float> value = number ? toSingle(*number) : std::nullopt;
  if (!value) {
    return "The reaction error watch value must be a number, such as 0.001.";
  }
  settings.reactionErrorWatch = *value;
  return std::nullopt;
}

}  // namespace tev
