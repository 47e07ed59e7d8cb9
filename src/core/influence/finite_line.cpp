/*
 * Builds the message telling why an influence line cannot be shown: it checks the line's own
 * points first, then what the given truck reaches facing Left, then facing Right, and names only
 * the first value found too large.
 */
#include "core/influence/finite_line.h"

#include <cctype>

#include "core/engine/finite_results.h"
#include "core/influence/line_export.h"
#include "core/influence/truck_on_line.h"
#include "core/results/result_headings.h"
#include "core/text/number_parse.h"
#include "core/text/number_text.h"

namespace tev::influence {

std::optional<std::string> lineTooLargeMessage(const BeamModel& model, const InfluenceLine& line,
                                               const std::vector<float>& grid, int truck) {
  const Quantity quantity = line.target().quantity;
  std::string name = quantityName(quantity);
  // Lowercases the first letter so the quantity name reads inside the sentence.
  name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  std::string what;
  for (const LinePoint& p : line.points(grid)) {
    if (!toSingle(shownLineValue(model, quantity, p.value))) {
      what = "its " + name + " for a force at " + plainNumberText(p.position) +
             (model.unitSystem ? " m" : " ft.");
      break;
    }
  }
  for (const Direction direction : {Direction::Left, Direction::Right}) {
    // Skipped for truck 0 and once a cause is found, so Left wins over Right.
    if (what.empty() && truck >= 1 && directionReaches(line, model, truck, direction).tooLarge) {
      what = "the " + name + " that truck " + std::to_string(truck) + " facing " +
             directionText(direction) + " gives";
    }
  }
  if (what.empty()) {
    return std::nullopt;
  }
  // Deflection and rotation pass true, so tooLargeCause can name a stiffness cause.
  const bool stiffness = quantity == Quantity::Deflection || quantity == Quantity::Rotation;
  return "The influence line cannot be shown because " + what +
         " is too large to be held as a number. " + tooLargeCause(model, stiffness);
}

}  // namespace tev::influence
