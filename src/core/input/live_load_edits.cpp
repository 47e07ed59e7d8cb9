#include "core/input/live_load_edits.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/input/input_tables.h"
#include "core/input/typed_number.h"
#include "core/text/number_text.h"

namespace tev {

namespace {

constexpr const char* kYes = "Yes";
constexpr const char* kNo = "No";
constexpr const char* kEverywhere = "Everywhere";
constexpr const char* kNegativeRegion = "Negative moment and interior reactions";

bool isCombination(const BeamModel& model, int row) {
  return row >= 1 && row <= static_cast<int>(model.liveLoad.combinations.size());
}

std::string lowered(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') {
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return out;
}

// The choice that `text` names, by its words regardless of case and blanks.
std::optional<std::size_t> choiceIndex(LiveLoadColumn column, std::string_view text) {
  const std::vector<std::string> choices = liveLoadChoices(column);
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (lowered(choices[i]) == lowered(text)) {
      return i;
    }
  }
  return std::nullopt;
}

// Leading digits of `text` from `at` as a number, `at` moved past them.
std::optional<int> readNumber(std::string_view text, std::size_t& at) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() + at) {
    return std::nullopt;
  }
  at = static_cast<std::size_t>(end - text.data());
  return value;
}

float kiloFactor(const BeamModel& model) {
  return model.forceUnit ? 1000.0f : 1.0f;
}

// Any typed change makes the model the user's own, no longer the preset it came from.
void markTyped(BeamModel& model) {
  model.liveLoad.preset.clear();
}

}  // namespace

std::optional<LiveLoadPreset> chosenPreset(const BeamModel& model) {
  if (model.liveLoad.empty()) {
    return LiveLoadPreset::None;
  }
  for (LiveLoadPreset preset : kLiveLoadPresets) {
    if (preset != LiveLoadPreset::None && model.liveLoad.preset == liveLoadPresetName(preset)) {
      return preset;
    }
  }
  return std::nullopt;
}

bool choosePreset(BeamModel& model, LiveLoadPreset preset) {
  const BeamModel before = model;
  applyLiveLoadPreset(model, preset);
  return model != before;
}

std::string liveLoadHeading(const BeamModel& model, LiveLoadColumn column) {
  switch (column) {
    case LiveLoadColumn::Name:
      return "Combination";
    case LiveLoadColumn::Trucks:
      return "Trucks";
    case LiveLoadColumn::TruckFactor:
      return "Truck Factor";
    case LiveLoadColumn::Allowance:
      return "Allowance";
    case LiveLoadColumn::LaneLoad: {
      // In the unit of the distributed loads' magnitudes, as the table of those shows it.
      const std::string magnitude =
          headerText(InputTable::DistLoads, static_cast<int>(DistLoadColumn::Magnitude),
                     model.unitSystem, model.forceUnit);
      return "Lane Load " + magnitude.substr(magnitude.find('('));
    }
    case LiveLoadColumn::Factor:
      return "Factor";
    case LiveLoadColumn::Region:
      return "Applies To";
  }
  return "";
}

std::vector<std::string> liveLoadChoices(LiveLoadColumn column) {
  switch (column) {
    case LiveLoadColumn::Allowance:
      return {kYes, kNo};
    case LiveLoadColumn::Region:
      return {kEverywhere, kNegativeRegion};
    default:
      return {};
  }
}

CharFilter liveLoadFilter(LiveLoadColumn column) {
  switch (column) {
    case LiveLoadColumn::TruckFactor:
    case LiveLoadColumn::LaneLoad:
    case LiveLoadColumn::Factor:
      return CharFilter::Decimal;
    default:
      return CharFilter::Text;
  }
}

std::string truckListText(const std::vector<int>& trucks) {
  std::string text;
  for (std::size_t i = 0; i < trucks.size();) {
    std::size_t j = i;
    while (j + 1 < trucks.size() && trucks[j + 1] == trucks[j] + 1) {
      ++j;
    }
    if (!text.empty()) {
      text += ',';
    }
    text += std::to_string(trucks[i]);
    if (j > i) {
      text += '-' + std::to_string(trucks[j]);
    }
    i = j + 1;
  }
  return text;
}

std::optional<std::vector<int>> readTruckList(std::string_view typed, int numTrucks,
                                              std::string& message) {
  std::string text;
  std::copy_if(typed.begin(), typed.end(), std::back_inserter(text),
               [](char c) { return c != ' '; });
  std::vector<int> trucks;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::optional<int> first = readNumber(text, at);
    std::optional<int> last = first;
    if (first && at < text.size() && text[at] == '-') {
      ++at;
      last = readNumber(text, at);
    }
    const bool separated = at == text.size() || text[at] == ',';
    if (!first || !last || !separated || *last < *first) {
      message = "Type the trucks as numbers and ranges, such as 1-3,5.";
      return std::nullopt;
    }
    if (*first < 1 || *last > numTrucks) {
      message = numTrucks == 0 ? std::string("The truck series has no trucks yet.")
                               : "The trucks of the series are numbered 1 to " +
                                     std::to_string(numTrucks) + ".";
      return std::nullopt;
    }
    for (int t = *first; t <= *last; ++t) {
      trucks.push_back(t);
    }
    at += at < text.size() ? 1 : 0;
  }
  std::sort(trucks.begin(), trucks.end());
  trucks.erase(std::unique(trucks.begin(), trucks.end()), trucks.end());
  return trucks;
}

std::string liveLoadCellText(const BeamModel& model, int row, LiveLoadColumn column) {
  if (!isCombination(model, row)) {
    return "";
  }
  const LiveLoadCombination& c = model.liveLoad.combinations[static_cast<std::size_t>(row - 1)];
  switch (column) {
    case LiveLoadColumn::Name:
      return c.name;
    case LiveLoadColumn::Trucks:
      return truckListText(c.trucks);
    case LiveLoadColumn::TruckFactor:
      return plainNumberText(c.truckFactor);
    case LiveLoadColumn::Allowance:
      return c.allowance ? kYes : kNo;
    case LiveLoadColumn::LaneLoad:
      return plainNumberText(c.laneLoad / kiloFactor(model));
    case LiveLoadColumn::Factor:
      return plainNumberText(c.factor);
    case LiveLoadColumn::Region:
      return c.region == LiveLoadRegion::Everywhere ? kEverywhere : kNegativeRegion;
  }
  return "";
}

CellCommit commitLiveLoadCell(BeamModel& model, int row, LiveLoadColumn column,
                              std::string_view text) {
  const std::string shown = liveLoadCellText(model, row, column);
  if (!isCombination(model, row) || text == shown) {
    return {shown, false, {}};
  }
  LiveLoadCombination edited = model.liveLoad.combinations[static_cast<std::size_t>(row - 1)];
  const auto refuse = [&shown](std::string message) {
    return CellCommit{shown, false, std::move(message)};
  };
  switch (column) {
    case LiveLoadColumn::Name: {
      const std::string name = keepAccepted(CharFilter::Text, text);
      if (name.find_first_not_of(' ') == std::string::npos) {
        return refuse("A combination needs a name.");
      }
      edited.name = name;
      break;
    }
    case LiveLoadColumn::Trucks: {
      std::string message;
      const auto trucks = readTruckList(text, model.numTrucks, message);
      if (!trucks) {
        return refuse(message);
      }
      edited.trucks = *trucks;
      break;
    }
    case LiveLoadColumn::TruckFactor:
    case LiveLoadColumn::LaneLoad:
    case LiveLoadColumn::Factor: {
      const bool lane = column == LiveLoadColumn::LaneLoad;
      const std::optional<float> value = typedNumber(text, lane ? kiloFactor(model) : 1.0);
      if (!value) {
        return refuse(numberTooLargeMessage(text));
      }
      if (*value < 0.0f) {
        return refuse("A factor or a lane load cannot be negative.");
      }
      (lane                               ? edited.laneLoad
       : column == LiveLoadColumn::Factor ? edited.factor
                                          : edited.truckFactor) = *value;
      break;
    }
    case LiveLoadColumn::Allowance:
    case LiveLoadColumn::Region: {
      const std::optional<std::size_t> choice = choiceIndex(column, text);
      if (!choice) {
        const std::vector<std::string> choices = liveLoadChoices(column);
        return refuse("Choose " + choices[0] + " or " + choices[1] + ".");
      }
      if (column == LiveLoadColumn::Allowance) {
        edited.allowance = *choice == 0;
      } else {
        edited.region = *choice == 0 ? LiveLoadRegion::Everywhere
                                     : LiveLoadRegion::NegativeMomentAndInteriorReactions;
      }
      break;
    }
  }
  LiveLoadCombination& stored = model.liveLoad.combinations[static_cast<std::size_t>(row - 1)];
  const bool changed = stored != edited;
  if (changed) {
    stored = edited;
    markTyped(model);
  }
  return {liveLoadCellText(model, row, column), changed, {}};
}

std::string allowanceText(const BeamModel& model) {
  return plainNumberText(model.liveLoad.allowance);
}

FieldStore storeAllowance(BeamModel& model, std::string_view text) {
  if (text == allowanceText(model)) {
    return {};
  }
  const std::optional<float> value = typedNumber(text);
  if (!value) {
    return {false, numberTooLargeMessage(text)};
  }
  if (*value < 0.0f || *value > 1.0f) {
    return {false, "The dynamic load allowance is a fraction from 0 to 1, such as 0.33 for 33 %."};
  }
  const bool changed = model.liveLoad.allowance != *value;
  if (changed) {
    model.liveLoad.allowance = *value;
    markTyped(model);
  }
  return {changed, {}};
}

bool keepTrucksOfSeries(BeamModel& model) {
  bool changed = false;
  for (LiveLoadCombination& c : model.liveLoad.combinations) {
    const auto beyond = std::remove_if(c.trucks.begin(), c.trucks.end(),
                                       [&model](int t) { return t > model.numTrucks; });
    changed = changed || beyond != c.trucks.end();
    c.trucks.erase(beyond, c.trucks.end());
  }
  if (changed) {
    markTyped(model);
  }
  return changed;
}

RowOutcome addLiveLoadCombination(BeamModel& model) {
  auto& combinations = model.liveLoad.combinations;
  if (static_cast<int>(combinations.size()) >= kMaxLiveLoadCombinations) {
    return {false,
            "The maximum number of combinations = " + std::to_string(kMaxLiveLoadCombinations),
            static_cast<int>(combinations.size())};
  }
  LiveLoadCombination added;
  added.name = "Combination " + std::to_string(combinations.size() + 1);
  for (int t = 1; t <= model.numTrucks; ++t) {
    added.trucks.push_back(t);
  }
  combinations.push_back(added);
  markTyped(model);
  return {true, {}, static_cast<int>(combinations.size())};
}

RowOutcome removeLiveLoadCombination(BeamModel& model, int row) {
  auto& combinations = model.liveLoad.combinations;
  if (!isCombination(model, row)) {
    return {false, {}, std::min(row, static_cast<int>(combinations.size()))};
  }
  combinations.erase(combinations.begin() + (row - 1));
  markTyped(model);
  if (combinations.empty()) {
    // Nothing is left for the allowance to act on: the project is one without a live-load model.
    model.liveLoad = LiveLoadModel{};
  }
  return {true, {}, std::min(row, static_cast<int>(combinations.size()))};
}

}  // namespace tev
