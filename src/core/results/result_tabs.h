#pragma once

#include <optional>

#include "core/results/result_headings.h"

namespace tev {

// The Results Window's table tabs: one per quantity, in the order of kQuantities.
constexpr int resultTabIndex(Quantity q) {
  return static_cast<int>(q);
}

// The quantity of table tab `index`; nothing for an index that no tab has.
constexpr std::optional<Quantity> quantityOfTab(int index) {
  if (index < 0 || index >= static_cast<int>(kQuantities.size())) {
    return std::nullopt;
  }
  return kQuantities[static_cast<std::size_t>(index)];
}

// The views below the tables, in the order they are shown: the diagrams, or in their place the
// Influence Line view.
enum class ResultView { Diagrams, InfluenceLine };

constexpr int viewIndex(ResultView view) {
  return static_cast<int>(view);
}

}  // namespace tev
