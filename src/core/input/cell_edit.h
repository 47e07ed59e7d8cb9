#pragma once

#include <string>
#include <string_view>

#include "core/input/char_filter.h"
#include "core/input/input_tables.h"
#include "core/model/beam_model.h"

namespace tev {

// What the edit box holds when an edit of `column` starts by the character `key` (13 for Enter,
// 32 for a double click): the cell's text, the key itself, or "0" in a magnitude column that
// cannot take the key. The caret goes to the end, nothing selected.
std::string beginCellEdit(InputTable table, int column, char32_t key, std::string_view cellText);

// The characters the edit box of `column` takes, typed or pasted.
CharFilter editFilter(InputTable table, int column);

struct CellCommit {
  std::string shown;     // what the cell shows afterwards
  bool changed = false;  // the model holds a new value
  std::string message;   // set when the text was refused: the model and the cell keep their values
};

// Writes the edit box's text into row `row`, column `column` of the table (the axles of truck
// `truck`): descriptions as typed; distances through the reference line; magnitudes times 1000
// under Kips or kN; the front axle always at 0. A text that is just what the cell shows of the
// model (cellText) stores nothing: the model stays bit for bit.
CellCommit commitCellEdit(BeamModel& model, InputTable table, int truck, int row, int column,
                          std::string_view text, float refLinePos);

}  // namespace tev
