#include "core/results/results_window_texts.h"

#include "core/engine/stations.h"
#include "core/input/typed_number.h"
#include "core/text/number_parse.h"
#include "core/text/number_text.h"

namespace tev {

namespace {

std::string indexText(int i) {
  return numberText(static_cast<double>(i));
}

// Labels of the unknowns or the equations: one per support, the two in the middle, one per
// hinge. Numbers carry their leading blank, so "Support " gives "Support  1".
std::vector<std::string> supportMiddleHinge(const BeamModel& model, const std::string& support,
                                            const std::string& first, const std::string& second) {
  std::vector<std::string> labels;
  for (int j = 1; j <= model.numSupports; ++j) {
    labels.push_back(support + indexText(j));
  }
  labels.insert(labels.end(), {first, second});
  for (int h = 1; h <= model.numHinges; ++h) {
    labels.push_back("Hinge " + indexText(h));
  }
  return labels;
}

// The unknowns in column order: the reactions, A, B, the hinge kinks.
std::vector<std::string> unknownLabels(const BeamModel& model) {
  return supportMiddleHinge(model, "Support ", "A", "B");
}

// The equations in row order; the support rows read "Support 1".
std::vector<std::string> equationLabels(const BeamModel& model) {
  return supportMiddleHinge(model, "Support", "Sum Forces", "Sum Moments");
}

std::string lengthWord(bool metric) {
  return metric ? "meters" : "feet";
}

}  // namespace

std::string resultsWindowCaption(const std::string& projectPath) {
  return "TEV3.3 - Results Window.         File Name = " + projectPath;
}

std::string resultTabCaption(Quantity q) {
  return q == Quantity::Reaction ? "Reactions" : quantityName(q);
}

Bound initialBound(Quantity q) {
  return q == Quantity::Deflection || q == Quantity::Rotation ? Bound::Lower : Bound::Upper;
}

TextGrid initialMatrixGrid(const BeamModel& model, const RunResults& results) {
  const std::vector<std::string> columns = unknownLabels(model);
  const std::vector<std::string> rows = equationLabels(model);
  TextGrid grid;
  std::vector<std::string> heading{""};
  heading.insert(heading.end(), columns.begin(), columns.end());
  heading.push_back("F Matrix");
  grid.push_back(std::move(heading));
  const int n = static_cast<int>(rows.size());
  for (int r = 1; r <= n; ++r) {
    std::vector<std::string> row{rows[static_cast<std::size_t>(r - 1)]};
    for (int c = 1; c <= n; ++c) {
      row.push_back(numberText(results.initialMatrix[r][c]));
    }
    row.push_back(numberText(results.initialRhs[r]));
    grid.push_back(std::move(row));
  }
  return grid;
}

TextGrid reactionErrorGrid(const BeamModel& model, const RunResults& results) {
  const std::vector<double>& errors =
      results.truckRun ? results.maxReactionError : results.reactionError;
  TextGrid grid{{"", results.truckRun ? "Maximum Error" : "Error"}};
  const std::vector<std::string> labels = unknownLabels(model);
  for (std::size_t m = 1; m <= labels.size(); ++m) {
    grid.push_back({labels[m - 1], numberText(errors[m])});
  }
  return grid;
}

DiagramOptionTexts diagramOptionTexts(const BeamModel& model, float graphIncrement) {
  const std::string unit = lengthWord(model.unitSystem);
  return {"Current Distance between graphed points (" + unit + ")", numberText(graphIncrement),
          "New distance between graphed points. (" + unit + ")",
          "The minimum allowable increment is " + roundedUpNumberText(minimumIncrement(model)) +
              " " + unit + "."};
}

IncrementChoice readGraphIncrement(const BeamModel& model, std::string_view text) {
  const std::optional<float> increment = toSingle(parseLeadingNumber(text));
  if (!increment) {
    // Too large for the model, as the Input Window's fields say it.
    return {std::nullopt, numberTooLargeMessage(text)};
  }
  if (!isLegalIncrement(model, *increment)) {
    return {std::nullopt,
            "Smallest legal increment = " + roundedUpNumberText(minimumIncrement(model))};
  }
  return {*increment, ""};
}

}  // namespace tev
