#pragma once

#include <span>
#include <string>

#include "core/model/beam_model.h"

namespace tev {

// The six tables of the Input Window, numbered as the row menu records them.
enum class InputTable { Supports = 1, Sections, Hinges, PointLoads, DistLoads, TruckAxles };

// The data columns of each table; column 0 holds the row labels.
enum class SupportColumn { Description = 1, Distance };
enum class SectionColumn { Description = 1, End, Inertia, Weight };
enum class HingeColumn { Description = 1, Distance };
enum class PointLoadColumn { Description = 1, Distance, Magnitude };
enum class DistLoadColumn { Description = 1, Left, Right, Magnitude };
enum class AxleColumn { Distance = 1, Load };

// What a column holds: a text, a distance (may be typed relative to the reference line), a moment
// of inertia, or a force or force per length (typed and shown in the display force unit).
enum class ColumnKind { Description, Distance, Inertia, Magnitude };

struct ColumnSpec {
  ColumnKind kind;
  int widthTwips;
  bool startFiltered;  // only a number character can start an edit with itself
  bool numbersOnly;    // the edit box keeps number characters only
};

struct TableSpec {
  int labelWidthTwips;
  int headerHeightTwips;
  std::span<const ColumnSpec> columns;  // columns 1, 2, ...
};

inline constexpr int kMinSupportsInput = 2;
inline constexpr int kMaxSupportsInput = 12;
// Width of the sections table's weight column while the weights are included.
inline constexpr int kWeightColumnTwips = 2000;

const TableSpec& tableSpec(InputTable table);
int columnCount(InputTable table);
// Column 1 .. columnCount(table).
const ColumnSpec& columnSpec(InputTable table, int column);

// The heading of column 0 .. columnCount(table) in the given unit system and display force unit.
std::string headerText(InputTable table, int column, bool metric, bool kilo);

// The label of data row `row`: its number, but "Front Axle" for the first axle while
// `frontAxleLabel` holds (a new project; a change of the axle count numbers every row).
std::string rowLabel(InputTable table, int row, bool frontAxleLabel);

// Rows of the table: the item count; for the axles, those of truck `truck` (none when it is not
// a truck of the series).
int itemCount(const BeamModel& model, InputTable table, int truck);
int minItemCount(InputTable table);
// The most rows the Input Window lets the user enter (hinges: two fewer than the supports).
int maxItemCount(const BeamModel& model, InputTable table);
// Hinges, loads and axles: the table is hidden while it has no rows.
bool hidesWhenEmpty(InputTable table);

// The text a cell shows when the table is filled from the model: the description as stored, a
// number by the number text rule, forces divided by 1000 under Kips or kN.
std::string cellText(const BeamModel& model, InputTable table, int truck, int row, int column);
// The same for a row the table has just gained, which shows empty where the model holds nothing
// (a zero or an empty text); the front axle's distance shows "0".
std::string newRowCellText(const BeamModel& model, InputTable table, int truck, int row,
                           int column);

namespace detail {

// The model value behind a cell; nullptr when the cell holds the other kind of value or lies
// outside the model's lists.
float* numberAt(BeamModel& model, InputTable table, int truck, int row, int column);
std::string* textAt(BeamModel& model, InputTable table, int truck, int row, int column);

// Sets the counted number of items of the table.
void setItemCount(BeamModel& model, InputTable table, int truck, int count);

}  // namespace detail

}  // namespace tev
