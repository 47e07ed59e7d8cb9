#include "core/input/cell_edit.h"

#include <optional>

#include "core/input/reference_line.h"
#include "core/input/typed_number.h"
#include "core/text/codepage.h"

namespace tev {

namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kCarriageReturn = 13;

std::string utf8(char32_t ch) {
  std::string out;
  appendUtf8(out, ch);
  return out;
}

bool isNumberKey(char32_t key) {
  return key == kBackspace || acceptsChar(CharFilter::Number, key);
}

}  // namespace

std::string beginCellEdit(InputTable table, int column, char32_t key, std::string_view cellText) {
  const ColumnSpec& spec = columnSpec(table, column);
  if (key == kCarriageReturn || key == U'"' || (spec.startFiltered && !isNumberKey(key))) {
    key = 0;
  }
  if (key <= 32) {
    return std::string(cellText);
  }
  if (isNumberKey(key)) {
    return utf8(key);
  }
  // A column whose edit box refuses the key starts from a plain number instead.
  if (spec.numbersOnly) {
    return "0";
  }
  return utf8(key);
}

CharFilter editFilter(InputTable table, int column) {
  return columnSpec(table, column).numbersOnly ? CharFilter::Number : CharFilter::Text;
}

CellCommit commitCellEdit(BeamModel& model, InputTable table, int truck, int row, int column,
                          std::string_view typed, float refLinePos) {
  // What the cell shows of the model stores nothing: an edit left without typing must not round
  // the value to its shown digits (or scale it back from Kips).
  if (typed == cellText(model, table, truck, row, column)) {
    return {std::string(typed), false, {}};
  }
  const std::string text = keepAccepted(editFilter(table, column), typed);
  if (std::string* desc = detail::textAt(model, table, truck, row, column)) {
    const bool changed = *desc != text;
    *desc = text;
    return {text, changed, {}};
  }
  float* number = detail::numberAt(model, table, truck, row, column);
  if (!number) {
    return {};
  }
  std::optional<float> value;
  std::string shown = text;
  const ColumnKind kind = columnSpec(table, column).kind;
  if (table == InputTable::TruckAxles && row == 1 && kind == ColumnKind::Distance) {
    // Axle distances are measured from the front axle.
    value = 0.0f;
    shown = "0";
  } else if (kind == ColumnKind::Distance) {
    ResolvedDistance resolved = resolveDistance(text, refLinePos);
    value = resolved.value;
    shown = std::move(resolved.shown);
  } else {
    value = typedNumber(text, kind == ColumnKind::Magnitude && model.forceUnit ? 1000.0 : 1.0);
  }
  if (!value) {
    return {cellText(model, table, truck, row, column), false, numberTooLargeMessage(text)};
  }
  const bool changed = *number != *value;
  *number = *value;
  return {shown, changed, {}};
}

}  // namespace tev
