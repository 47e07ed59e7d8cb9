#pragma once

#include <string>
#include <string_view>

#include "core/input/input_tables.h"
#include "core/model/beam_model.h"

namespace tev {

struct CountOutcome {
  bool accepted = false;  // false: the model is as it was and the field takes its count back
  bool changed = false;   // the count changed
  std::string message;    // to show when refused
  int count = 0;          // what the count field shows afterwards
};

// Applies the count typed into a table's count field (the axles of truck `truck`): the number in
// the text taken to the nearest whole number, halves to even. A count outside the table's limits
// is refused with the table's message; a smaller count clears the items it drops.
CountOutcome applyCount(BeamModel& model, InputTable table, int truck, std::string_view text);

struct TruckCountOutcome {
  bool accepted = false;
  bool changed = false;
  std::string message;
  int count = 0;
  int activeTruck = 0;  // the active truck afterwards: 0 without trucks
};

// Applies the trucks-in-series count (0 to 40); a smaller count empties the trucks it drops and
// takes them out of the live-load combinations.
TruckCountOutcome applyTruckCount(BeamModel& model, std::string_view text, int activeTruck);

// The message refusing a count typed outside the table's limits.
std::string countLimitMessage(InputTable table);

}  // namespace tev
