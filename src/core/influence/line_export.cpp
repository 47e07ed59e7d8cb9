#include "core/influence/line_export.h"

#include <algorithm>
#include <cmath>

#include "core/results/result_tables.h"
#include "core/text/number_text.h"

namespace tev::influence {

namespace {

constexpr const char* kLineEnd = "\r\n";

}  // namespace

double shownValue(const BeamModel& model, Quantity quantity, double value) {
  return isForce(quantity) ? displayForce(value, model.forceUnit) : value;
}

double shownLineValue(const BeamModel& model, Quantity quantity, double value) {
  return isForce(quantity) || !model.forceUnit ? value : value * 1000;
}

std::string composeInfluenceLine(const BeamModel& model, const InfluenceLine& line,
                                 const std::vector<float>& grid, int truck) {
  const Quantity quantity = line.target().quantity;
  const std::vector<LinePoint> points = line.points(grid);
  // Values that are zero but for rounding (a force on a support) are written as 0.
  double largest = 0.0;
  for (const LinePoint& p : points) {
    largest = std::max(largest, std::fabs(p.value));
  }
  std::string text = std::string("position,value") + kLineEnd;
  for (const LinePoint& p : points) {
    const double value = std::fabs(p.value) > largest * 1e-9 ? p.value : 0.0;
    text += plainNumberText(p.position) + "," +
            plainNumberText(static_cast<float>(shownLineValue(model, quantity, value))) + kLineEnd;
  }
  if (truck < 1) {
    return text;
  }
  text += kLineEnd;
  text += std::string("truck,direction,extreme,front axle position,value") + kLineEnd;
  for (const Direction direction : {Direction::Left, Direction::Right}) {
    const Reaches reaches = directionReaches(line, model, truck, direction);
    for (const Reach* reach : {&reaches.largest, &reaches.smallest}) {
      const bool moved = reach->truck != 0;
      text += std::to_string(truck) + "," + directionText(direction) + "," +
              (reach == &reaches.largest ? "largest," : "smallest,") +
              (moved ? plainNumberText(reach->frontAxlePos) : std::string("---------")) + "," +
              plainNumberText(static_cast<float>(shownValue(model, quantity, reach->value))) +
              kLineEnd;
    }
  }
  return text;
}

}  // namespace tev::influence
