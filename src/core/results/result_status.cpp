#include "core/results/result_status.h"

#include <algorithm>
#include <cmath>

#include "core/text/number_text.h"

namespace tev {

namespace {

std::string valueText(Quantity q, float value, Units units, bool boundTable = false) {
  return plainNumberText(isForce(q) ? displayForce(value, units.kilo) : value) + " " +
         (boundTable ? boundValueUnitLabel(q, units) : valueUnitLabel(q, units));
}

std::string distanceText(float distance, bool metric) {
  return plainNumberText(distance) + " " + lengthUnitLabel(metric);
}

std::string boundName(Bound b) {
  return b == Bound::Upper ? "Upper" : "Lower";
}

std::string trimmed(const std::string& cell) {
  const auto first = cell.find_first_not_of(' ');
  if (first == std::string::npos) {
    return "";
  }
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

void appendLine(std::string& text, const std::vector<std::string>& cells) {
  for (std::size_t c = 0; c < cells.size(); ++c) {
    text += (c > 0 ? "\t" : "") + trimmed(cells[c]);
  }
  text += '\n';
}

}  // namespace

int nearestStation(const RunResults& results, float distance) {
  const int n = results.numStations;
  if (n < 1) {
    return 0;
  }
  const auto begin = results.stationDist.begin() + 1;
  const auto end = begin + n;
  const int above = static_cast<int>(std::lower_bound(begin, end, distance) - begin) + 1;
  if (above > n) {
    return n;
  }
  if (above == 1) {
    return 1;
  }
  const float below = results.stationDist[above - 1];
  return distance - below <= results.stationDist[above] - distance ? above - 1 : above;
}

int nearestSupport(const BeamModel& model, float distance) {
  int nearest = 0;
  for (int j = 1; j <= model.numSupports; ++j) {
    if (nearest == 0 || std::fabs(model.supportDist[j] - distance) <
                            std::fabs(model.supportDist[nearest] - distance)) {
      nearest = j;
    }
  }
  return nearest;
}

std::string stationStatus(Quantity q, int station, const BeamModel& model,
                          const RunResults& results) {
  const Units units = unitsOf(model);
  std::string text = "Distance " + distanceText(results.stationDist[station], units.metric) + ": ";
  if (!results.truckRun) {
    return text + quantityName(q) + " = " + valueText(q, stationValues(results, q)[station], units);
  }
  for (const Bound b : {Bound::Upper, Bound::Lower}) {
    text += (b == Bound::Lower ? ", " : "") + boundName(b) + " Bound " + quantityName(q) + " = " +
            valueText(q, envelopeOf(results, q, b).value[station], units);
  }
  return text;
}

std::string boundRowStatus(Quantity q, Bound b, int row, const BeamModel& model,
                           const RunResults& results) {
  const Units units = unitsOf(model);
  const Envelope& bound = envelopeOf(results, q, b);
  std::string where;
  if (q == Quantity::Reaction) {
    where = "support " + std::to_string(row) + " (" +
            distanceText(model.supportDist[row], units.metric) + ")";
  } else {
    where = distanceText(results.stationDist[row], units.metric);
  }
  // In the unit of the bound table's heading.
  std::string text = boundName(b) + " Bound " + quantityName(q) + " at " + where + " = " +
                     valueText(q, bound.value[row], units, true);
  const int truck = bound.truck[row];
  if (truck == 0) {
    return text + ", from the fixed loads alone (no truck on the beam)";
  }
  return text + ", truck " + std::to_string(truck) + " \"" + model.truckName[truck] +
         "\" with its front axle at " + distanceText(bound.pos[row], units.metric) + ", facing " +
         directionText(bound.dir[row]);
}

std::string tabSeparatedText(const ResultTable& table, const std::vector<int>& rows) {
  std::string text;
  appendLine(text, table.heading);
  if (rows.empty()) {
    for (const auto& row : table.rows) {
      appendLine(text, row);
    }
    return text;
  }
  for (const int r : rows) {
    if (r >= 1 && r <= static_cast<int>(table.rows.size())) {
      appendLine(text, table.rows[static_cast<std::size_t>(r - 1)]);
    }
  }
  return text;
}

}  // namespace tev
