#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"
#include "core/results/result_headings.h"
#include "core/results/result_tables.h"

namespace tev {

// A value of `q` as held by a run, as the tables show it with its unit, such as "565.0157
// Kips*ft."; with `boundTable` in the unit of the bound tables' headings.
std::string valueText(Quantity q, float value, Units units, bool boundTable = false);

// A distance along the beam with its unit, such as "50 ft.".
std::string distanceText(float distance, bool metric);

// The station nearest to a distance along the beam (the earlier of two equally near); 0 when
// there are no stations.
int nearestStation(const RunResults& results, float distance);

// The support nearest to a distance (the earlier of two equally near); 0 without supports.
int nearestSupport(const BeamModel& model, float distance);

// The status line for the pointer over a diagram at station i: its distance and the value of
// `q` there; after a truck run both bounds.
std::string stationStatus(Quantity q, int station, const BeamModel& model,
                          const RunResults& results);

// The status line for row `row` (a support or a station) of a bound table: the quantity, bound,
// value, and the truck, front-axle position and direction behind it.
std::string boundRowStatus(Quantity q, Bound b, int row, const BeamModel& model,
                           const RunResults& results);

// The distance along the beam of row `row` of q's table: a support's for the reactions, a
// station's otherwise.
float rowDistance(Quantity q, int row, const BeamModel& model, const RunResults& results);

// The row of q's table nearest to a distance: the nearest support for the reactions, the nearest
// station otherwise; 0 when there is none.
int nearestRow(Quantity q, float distance, const BeamModel& model, const RunResults& results);

// The status line for the pointer at a distance over a diagram of q; nothing without stations.
// The reactions have no curve of their own: with them shown, the pointer reads the shear.
std::optional<std::string> pointerStatus(Quantity q, float distance, const BeamModel& model,
                                         const RunResults& results);

// What selecting row `row` of q's table shows: its status line (none for a reaction of a
// fixed-load run) and, after a truck run, the truck behind bound b's value at that row.
struct RowSelection {
  std::string status;
  int truck = 0;
  Direction direction = Direction::None;
  float frontAxlePos = 0.0f;
};
RowSelection rowSelection(Quantity q, Bound b, int row, const BeamModel& model,
                          const RunResults& results);

// The table as tab-separated text for a spreadsheet: the heading row, then the rows given (from
// 1; all rows when empty), each cell without the blank that pads a number, lines ending in "\n".
std::string tabSeparatedText(const ResultTable& table, const std::vector<int>& rows = {});

}  // namespace tev
