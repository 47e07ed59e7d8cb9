#pragma once

#include <string>
#include <vector>

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"
#include "core/results/result_headings.h"
#include "core/results/result_tables.h"

namespace tev {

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

// The table as tab-separated text for a spreadsheet: the heading row, then the rows given (from
// 1; all rows when empty), each cell without the blank that pads a number, lines ending in "\n".
std::string tabSeparatedText(const ResultTable& table, const std::vector<int>& rows = {});

}  // namespace tev
