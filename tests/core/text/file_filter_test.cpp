#include "core/text/file_filter.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

TEST(FileFilter, NamesKeepTheirTextAndDropAnEmptyTail) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(dialogFilterNames("Data Files (*.dat)|*.dat|All Files (*.*)|*.*"),
            (Names{"Data Files (*.dat)", "All Files (*.*)"}));
  // The leading blank of a name stays; a trailing bar adds no entry.
  EXPECT_EQ(dialogFilterNames(" Truck Data Files (*.trk)|*.trk|"),
            (Names{" Truck Data Files (*.trk)"}));
  // A name that does not show its pattern gets it, so that the dialog knows what to list.
  EXPECT_EQ(dialogFilterNames("Executables|*.exe"), (Names{"Executables (*.exe)"}));
  EXPECT_TRUE(dialogFilterNames("").empty());
}

}  // namespace
}  // namespace tev
