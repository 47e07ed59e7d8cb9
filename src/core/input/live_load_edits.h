#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/input/cell_edit.h"
#include "core/input/char_filter.h"
#include "core/input/row_commands.h"
#include "core/input/value_fields.h"
#include "core/model/beam_model.h"
#include "core/model/limits.h"
#include "core/model/live_load_presets.h"

namespace tev {

// The presets in the order the preset choice lists them.
inline constexpr std::array<LiveLoadPreset, 4> kLiveLoadPresets{
    LiveLoadPreset::None, LiveLoadPreset::Hl93, LiveLoadPreset::Cl625, LiveLoadPreset::Lm1};

// The preset the choice shows: None without combinations, else the preset the model was filled
// from; nothing once the model has been edited.
std::optional<LiveLoadPreset> chosenPreset(const BeamModel& model);

// Fills the series and the live-load model from `preset` (None empties the model); whether the
// model changed.
bool choosePreset(BeamModel& model, LiveLoadPreset preset);

// The columns of the live-load combinations table, in their order on the screen.
enum class LiveLoadColumn { Name, Trucks, TruckFactor, Allowance, LaneLoad, Factor, Region };
inline constexpr int kLiveLoadColumnCount = 7;

// The column heading, the lane load in the project's force-per-length unit.
std::string liveLoadHeading(const BeamModel& model, LiveLoadColumn column);

// The texts a choice column offers (allowance, region); empty for the typed columns.
std::vector<std::string> liveLoadChoices(LiveLoadColumn column);

// The characters a typed column takes.
CharFilter liveLoadFilter(LiveLoadColumn column);

// Truck numbers as a list with runs joined: {1, 2, 3, 5} gives "1-3,5"; none gives "".
std::string truckListText(const std::vector<int>& trucks);

// The truck numbers of a list such as "1-3, 5" (blanks ignored, ascending, each once), every one
// a truck of the series; nothing and `message` set when the list cannot be read.
std::optional<std::vector<int>> readTruckList(std::string_view text, int numTrucks,
                                              std::string& message);

// What cell `column` of combination `row` (from 1) shows.
std::string liveLoadCellText(const BeamModel& model, int row, LiveLoadColumn column);

// Writes a typed or chosen text into combination `row`: numbers as the number in the text (the
// lane load times 1000 under Kips or kN), choices by their text. A refused text leaves the model
// as it was and says why. A text that is what the cell shows stores nothing.
CellCommit commitLiveLoadCell(BeamModel& model, int row, LiveLoadColumn column,
                              std::string_view text);

// The dynamic load allowance field: its text, and storing what was typed (a fraction 0 .. 1).
std::string allowanceText(const BeamModel& model);
FieldStore storeAllowance(BeamModel& model, std::string_view text);

// Drops from the combinations the truck numbers beyond the series, which a smaller series no
// longer holds (a project file could not name them); whether a combination changed.
bool keepTrucksOfSeries(BeamModel& model);

// Adds an empty combination (every truck of the series, no lane load) after the last one; removes
// combination `row`; removing the last leaves no live-load model at all.
RowOutcome addLiveLoadCombination(BeamModel& model);
RowOutcome removeLiveLoadCombination(BeamModel& model, int row);

}  // namespace tev
