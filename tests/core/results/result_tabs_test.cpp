/*
 * Checks that resultTabIndex and quantityOfTab invert each other for each quantity, that indexes
 * outside the tabs give no quantity, and that the two views get distinct indexes.
 */
#include "core/results/result_tabs.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

TEST(ResultTabs, EveryQuantityHasItsOwnTabAndNoOtherIndexHasOne) {
  for (const Quantity q : kQuantities) {
    EXPECT_EQ(quantityOfTab(resultTabIndex(q)), q);
  }
  EXPECT_EQ(resultTabIndex(Quantity::Reaction), 0);  // the tab shown when a run ends
  for (const int outside : {-1, static_cast<int>(kQuantities.size())}) {
    EXPECT_FALSE(quantityOfTab(outside).has_value()) << outside;
  }
  EXPECT_NE(viewIndex(ResultView::Diagrams), viewIndex(ResultView::InfluenceLine));
}

}  // namespace
}  // namespace tev
