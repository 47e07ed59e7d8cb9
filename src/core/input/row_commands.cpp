#include "core/input/row_commands.h"

#include <algorithm>

#include "core/input/truck_commands.h"

namespace tev {

namespace {

struct RowMessages {
  const char* add;
  const char* insert;
};

RowMessages maximumMessages(InputTable table) {
  switch (table) {
    case InputTable::Supports:
      return {"The maximum number of supports = 12. ", "The maximum number of supports = 12. "};
    case InputTable::Sections:
      return {"The maximum number of sections = 100. ", "The maximum number of sections = 100. "};
    case InputTable::Hinges:
      return {"The maximum number of hinges = number of supports minus two.",
              "The maximum number of hinges = number of supports minus two."};
    case InputTable::PointLoads:
      return {"The maximum number of pointloads = 100", "The maximum number of point loads = 100"};
    case InputTable::DistLoads:
      return {"The maximum number of distloads = 100",
              "The maximum number of distributed loads = 100"};
    case InputTable::TruckAxles:
      return {"The maximum number of axles = 20", "The maximum number of axles = 20"};
  }
  return {"", ""};
}

constexpr const char* kMinimumSupportsMessage = "The minimum number of supports = 2. ";

bool usable(const BeamModel& model, InputTable table, int truck) {
  return table != InputTable::TruckAxles || isTruckOfSeries(model, truck);
}

// Every value of item `from`, the section's Tolva data included, copied to item `to`.
void copyItem(BeamModel& m, InputTable table, int truck, int from, int to) {
  for (int column = 1; column <= columnCount(table); ++column) {
    if (std::string* text = detail::textAt(m, table, truck, to, column)) {
      *text = *detail::textAt(m, table, truck, from, column);
    } else if (float* number = detail::numberAt(m, table, truck, to, column)) {
      *number = *detail::numberAt(m, table, truck, from, column);
    }
  }
  if (table == InputTable::Sections) {
    m.sectionTolvaModulus[static_cast<std::size_t>(to)] =
        m.sectionTolvaModulus[static_cast<std::size_t>(from)];
    m.sectionTolvaFile[static_cast<std::size_t>(to)] =
        m.sectionTolvaFile[static_cast<std::size_t>(from)];
  }
}

// Empties item `row`; `wholly` false keeps a section's moment of inertia, weight and Tolva data.
void emptyItem(BeamModel& m, InputTable table, int truck, int row, bool wholly) {
  for (int column = 1; column <= columnCount(table); ++column) {
    if (!wholly && table == InputTable::Sections && column > static_cast<int>(SectionColumn::End)) {
      continue;
    }
    if (std::string* text = detail::textAt(m, table, truck, row, column)) {
      text->clear();
    } else if (float* number = detail::numberAt(m, table, truck, row, column)) {
      *number = 0.0f;
    }
  }
  if (wholly && table == InputTable::Sections) {
    m.sectionTolvaModulus[static_cast<std::size_t>(row)] = 0.0f;
    m.sectionTolvaFile[static_cast<std::size_t>(row)].clear();
  }
}

}  // namespace

RowOutcome addRow(BeamModel& model, InputTable table, int truck) {
  if (!usable(model, table, truck)) {
    return {};
  }
  const int count = itemCount(model, table, truck);
  if (count >= maxItemCount(model, table)) {
    return {false, maximumMessages(table).add, count};
  }
  detail::setItemCount(model, table, truck, count + 1);
  return {true, {}, count + 1};
}

RowOutcome insertRow(BeamModel& model, InputTable table, int truck, int row) {
  if (!usable(model, table, truck)) {
    return {};
  }
  const int count = itemCount(model, table, truck);
  if (row < 1 || row > count) {
    return {false, {}, row};
  }
  if (count >= maxItemCount(model, table)) {
    return {false, maximumMessages(table).insert, row};
  }
  detail::setItemCount(model, table, truck, count + 1);
  for (int i = count + 1; i > row; --i) {
    copyItem(model, table, truck, i - 1, i);
  }
  emptyItem(model, table, truck, row, false);
  return {true, {}, row};
}

RowOutcome deleteRow(BeamModel& model, InputTable table, int truck, int row) {
  if (!usable(model, table, truck)) {
    return {};
  }
  const int count = itemCount(model, table, truck);
  if (row < 1 || row > count) {
    return {false, {}, row};
  }
  if (count <= minItemCount(table)) {
    // Only the supports say why; the one section simply stays.
    return {false, table == InputTable::Supports ? kMinimumSupportsMessage : "", row};
  }
  for (int i = row; i < count; ++i) {
    copyItem(model, table, truck, i + 1, i);
  }
  emptyItem(model, table, truck, count, true);
  detail::setItemCount(model, table, truck, count - 1);
  return {true, {}, std::min(row, count - 1)};
}

}  // namespace tev
