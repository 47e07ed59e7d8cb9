#include "core/input/counts.h"

#include <cmath>

#include "core/input/live_load_edits.h"
#include "core/input/truck_commands.h"
#include "core/text/number_parse.h"

namespace tev {

namespace {

// The whole number in a count field; beyond a 16-bit count it is simply out of every limit.
double countIn(std::string_view text) {
  return std::nearbyint(parseLeadingNumber(text));
}

// What a smaller count drops of item `row`: the numbers the table lists, and the description of
// the supports, sections and hinges; a section keeps its moment of inertia and weight.
void clearDroppedItem(BeamModel& model, InputTable table, int truck, int row) {
  if (table == InputTable::Supports || table == InputTable::Sections ||
      table == InputTable::Hinges) {
    detail::textAt(model, table, truck, row, 1)->clear();
  }
  for (int column = 1; column <= columnCount(table); ++column) {
    if (table == InputTable::Sections && column != static_cast<int>(SectionColumn::End)) {
      continue;
    }
    if (float* number = detail::numberAt(model, table, truck, row, column)) {
      *number = 0.0f;
    }
  }
}

}  // namespace

std::string countLimitMessage(InputTable table) {
  switch (table) {
    case InputTable::Supports:
      return "The number of supports must be between 2 and 12. ";
    case InputTable::Sections:
      return "The number of sections must be between 1 and 100. ";
    case InputTable::Hinges:
      return "The maximum number of hinges = number of supports minus two.";
    case InputTable::PointLoads:
      return "The maximum number of point loads 100";
    case InputTable::DistLoads:
      return "The maximum number of distributed loads = 100";
    case InputTable::TruckAxles:
      return "The maximum number of axles 20";
  }
  return "";
}

CountOutcome applyCount(BeamModel& model, InputTable table, int truck, std::string_view text) {
  const int old = itemCount(model, table, truck);
  if (table == InputTable::TruckAxles && !isTruckOfSeries(model, truck)) {
    return {false, false, {}, old};
  }
  const double wanted = countIn(text);
  if (wanted == old) {
    // The hinge limit is tested only on a change, as the supports may have been reduced since.
    return {true, false, {}, old};
  }
  if (wanted < minItemCount(table) || wanted > maxItemCount(model, table)) {
    return {false, false, countLimitMessage(table), old};
  }
  const int count = static_cast<int>(wanted);
  for (int row = count + 1; row <= old; ++row) {
    clearDroppedItem(model, table, truck, row);
  }
  detail::setItemCount(model, table, truck, count);
  return {true, true, {}, count};
}

TruckCountOutcome applyTruckCount(BeamModel& model, std::string_view text, int activeTruck) {
  const int old = model.numTrucks;
  const double wanted = countIn(text);
  if (wanted == old) {
    return {true, false, {}, old, validActiveTruck(model, activeTruck)};
  }
  if (wanted < 0 || wanted > kMaxTrucks) {
    return {false, false, "The maximum number of Trucks in Series is 40", old,
            validActiveTruck(model, activeTruck)};
  }
  const int count = static_cast<int>(wanted);
  for (int t = count + 1; t <= old; ++t) {
    clearTruck(model, t);
  }
  model.numTrucks = static_cast<int16_t>(count);
  keepTrucksOfSeries(model);
  return {true, true, {}, count, validActiveTruck(model, activeTruck)};
}

}  // namespace tev
