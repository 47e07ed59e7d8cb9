#pragma once

#include <string>
#include <vector>

#include "core/engine/run_results.h"
#include "core/model/beam_model.h"
#include "core/results/result_headings.h"

namespace tev {

// Position and direction of a bound that comes from the fixed loads alone (truck number 0).
inline constexpr const char* kNoTruckField = "---------";

// The ten bound tables of a truck run, in the order the export and the report write them.
struct BoundTableEntry {
  Quantity quantity;
  Bound bound;
  const char* title;
};
inline constexpr BoundTableEntry kBoundTableOrder[] = {
    {Quantity::Reaction, Bound::Lower, "Lower Bound Reactions"},
    {Quantity::Reaction, Bound::Upper, "Upper Bound Reactions"},
    {Quantity::Shear, Bound::Lower, "Lower Bound Shear"},
    {Quantity::Shear, Bound::Upper, "Upper Bound Shear"},
    {Quantity::Moment, Bound::Lower, "Lower Bound Moment"},
    {Quantity::Moment, Bound::Upper, "Upper Bound Moment"},
    {Quantity::Deflection, Bound::Lower, "Lower Bound Deflection"},
    {Quantity::Deflection, Bound::Upper, "Upper Bound Deflection"},
    {Quantity::Rotation, Bound::Lower, "Lower Bound Rotation"},
    {Quantity::Rotation, Bound::Upper, "Upper Bound Rotation"},
};

// One read-only result table as text: the heading row (row 0) and one row per support or station.
struct ResultTable {
  std::vector<std::string> heading;
  std::vector<std::vector<std::string>> rows;  // rows 1 .. count, in index order
  std::vector<int> columnWidths;               // twips; empty where the grid keeps its own widths
  int headingHeight = 0;                       // twips

  bool operator==(const ResultTable&) const = default;
};

// Forces, shears and moments are held in N or lbs.; kN and Kips show them divided by 1000.
inline float displayForce(float held, bool kilo) {
  return kilo ? held / 1000.0f : held;
}
inline double displayForce(double held, bool kilo) {
  return kilo ? held / 1000.0 : held;
}
inline bool isForce(Quantity q) {
  return q == Quantity::Reaction || q == Quantity::Shear || q == Quantity::Moment;
}

// The station values of the load case last evaluated (from 1); shear to rotation only.
const std::vector<float>& stationValues(const RunResults& results, Quantity q);
// The envelope of one quantity and bound of a truck run.
const Envelope& envelopeOf(const RunResults& results, Quantity q, Bound b);

// The table of a run without trucks: reactions per support or values per station.
ResultTable staticResultTable(Quantity q, const BeamModel& model, const RunResults& results);
// The heading of the column that names the governing live-load combination.
inline constexpr const char* kCombinationHeading = "Governing Combination";

// The name of live-load combination `combination` (from 1) of the model; kNoTruckName for 0, the
// fixed loads alone.
std::string combinationName(const BeamModel& model, int combination);

// The table of one bound of a truck run, naming the truck, front-axle position and direction, and
// when the model has a live-load model, the governing combination in a last column.
ResultTable boundResultTable(Quantity q, Bound b, const BeamModel& model,
                             const RunResults& results);

}  // namespace tev
