#pragma once

#include <string>

#include "core/input/input_tables.h"
#include "core/model/beam_model.h"

namespace tev {

struct RowOutcome {
  bool done = false;    // false: the model is as it was
  std::string message;  // to show when refused at a limit
  int currentRow = 0;   // the table's current row afterwards
};

// The row menu's commands on a table (the axles of truck `truck`):
// Add Row appends the item the model holds beyond the count;
// Insert Row moves the items from `row` on down by one and empties item `row` (a new section keeps
// the moment of inertia and weight of the one that moved down);
// Delete Row removes item `row`, moves the rest up and empties the last.
RowOutcome addRow(BeamModel& model, InputTable table, int truck);
RowOutcome insertRow(BeamModel& model, InputTable table, int truck, int row);
RowOutcome deleteRow(BeamModel& model, InputTable table, int truck, int row);

}  // namespace tev
