#include "core/results/result_tables.h"

#include <stdexcept>
#include <utility>

#include "core/text/number_text.h"

namespace tev {

namespace {

constexpr int kReactionHeadingHeight = 500;
constexpr int kStaticStationHeadingHeight = 400;
constexpr int kBoundHeadingHeight = 500;

std::string indexText(int i) {
  return numberText(static_cast<double>(i));
}

// The leading cells of row i: the support number and its distance, or the station's distance.
std::vector<std::string> rowStart(Quantity q, int i, const BeamModel& model,
                                  const RunResults& results) {
  if (q == Quantity::Reaction) {
    return {indexText(i), numberText(model.supportDist[i])};
  }
  return {numberText(results.stationDist[i])};
}

int rowCount(Quantity q, const BeamModel& model, const RunResults& results) {
  return q == Quantity::Reaction ? model.numSupports : results.numStations;
}

}  // namespace

const std::vector<float>& stationValues(const RunResults& results, Quantity q) {
  switch (q) {
    case Quantity::Shear:
      return results.shear;
    case Quantity::Moment:
      return results.moment;
    case Quantity::Deflection:
      return results.deflection;
    case Quantity::Rotation:
      return results.rotation;
    case Quantity::Reaction:
      break;
  }
  throw std::invalid_argument("reactions have no station values");
}

const Envelope& envelopeOf(const RunResults& results, Quantity q, Bound b) {
  const bool upper = b == Bound::Upper;
  switch (q) {
    case Quantity::Reaction:
      return upper ? results.reactionUpper : results.reactionLower;
    case Quantity::Shear:
      return upper ? results.shearUpper : results.shearLower;
    case Quantity::Moment:
      return upper ? results.momentUpper : results.momentLower;
    case Quantity::Deflection:
      return upper ? results.deflectionUpper : results.deflectionLower;
    case Quantity::Rotation:
      break;
  }
  return upper ? results.rotationUpper : results.rotationLower;
}

ResultTable staticResultTable(Quantity q, const BeamModel& model, const RunResults& results) {
  const Units units = unitsOf(model);
  ResultTable table;
  table.heading = staticTableHeading(q, units);
  const int count = rowCount(q, model, results);
  for (int i = 1; i <= count; ++i) {
    std::vector<std::string> row = rowStart(q, i, model, results);
    // The reactions are solved in double precision and shown as single-precision values.
    const float value = q == Quantity::Reaction ? static_cast<float>(results.solution[i])
                                                : stationValues(results, q)[i];
    row.push_back(numberText(isForce(q) ? displayForce(value, units.kilo) : value));
    table.rows.push_back(std::move(row));
  }
  if (q == Quantity::Reaction) {
    table.headingHeight = kReactionHeadingHeight;
  } else {
    table.headingHeight = kStaticStationHeadingHeight;
    table.columnWidths = {1500, 1500};
  }
  return table;
}

std::string combinationName(const BeamModel& model, int combination) {
  const auto& combinations = model.liveLoad.combinations;
  if (combination < 1 || combination > static_cast<int>(combinations.size())) {
    return kNoTruckName;
  }
  return combinations[static_cast<std::size_t>(combination - 1)].name;
}

ResultTable boundResultTable(Quantity q, Bound b, const BeamModel& model,
                             const RunResults& results) {
  const Units units = unitsOf(model);
  const Envelope& bound = envelopeOf(results, q, b);
  ResultTable table;
  table.heading = boundTableHeading(q, b, units);
  table.headingHeight = kBoundHeadingHeight;
  if (q != Quantity::Reaction) {
    table.columnWidths = {900, 1500, 2000, 1500, 1500};
  }
  const bool liveLoad = !model.liveLoad.empty();
  if (liveLoad) {
    table.heading.push_back(kCombinationHeading);
    if (!table.columnWidths.empty()) {
      table.columnWidths.push_back(2500);
    }
  }
  const int count = rowCount(q, model, results);
  for (int i = 1; i <= count; ++i) {
    std::vector<std::string> row = rowStart(q, i, model, results);
    const float value = bound.value[i];
    row.push_back(numberText(isForce(q) ? displayForce(value, units.kilo) : value));
    const int truck = bound.truck[i];
    if (truck == 0) {
      row.insert(row.end(), {kNoTruckName, kNoTruckField, kNoTruckField});
    } else {
      row.insert(row.end(),
                 {model.truckName[truck], numberText(bound.pos[i]), directionText(bound.dir[i])});
    }
    if (liveLoad) {
      row.push_back(combinationName(model, bound.combination[i]));
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace tev
