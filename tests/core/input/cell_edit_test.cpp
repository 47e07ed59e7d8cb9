/*
 * Tests the input tables' cell editing: which text an edit box opens with for the key that starts
 * it, which characters each column's box accepts, and how a committed text is parsed, scaled and
 * stored in the model and then shown back. Opening and filtering are pure functions of table,
 * column and key; commits go through a fixture whose model has one point load, one distributed
 * load and one truck of two axles, so those rows exist to be written.
 */
#include "core/input/cell_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tev {
namespace {

TEST(CellEdit, TheKeyThatStartsAnEditDecidesTheEditBoxText) {
  struct Case {
    InputTable table;
    int column;
    char32_t key;
    std::string expected;
  };
  const std::string cell = " 12.5";
  const std::vector<Case> cases = {
      // Enter, a double click, a double quote and Backspace keep the cell's text.
      {InputTable::Supports, 2, 13, cell},
      {InputTable::Supports, 1, 32, cell},
      {InputTable::Supports, 1, U'"', cell},
      {InputTable::Sections, 3, 8, cell},
      // Number characters replace it.
      {InputTable::Supports, 2, U'7', "7"},
      {InputTable::Supports, 2, U'r', "r"},
      {InputTable::Supports, 1, U'-', "-"},
      // A letter in a start-filtered column keeps the text; elsewhere it starts the text...
      {InputTable::Supports, 2, U'x', cell},
      {InputTable::Sections, 4, U'x', cell},
      {InputTable::Supports, 1, U'x', "x"},
      {InputTable::Sections, 1, U'\u00e9', "\u00e9"},
      // ...except in the number-only columns, which start from "0".
      {InputTable::PointLoads, 3, U'x', "0"},
      {InputTable::DistLoads, 3, U'x', "0"},
      {InputTable::DistLoads, 4, U'x', "0"},
      {InputTable::TruckAxles, 2, U'x', "0"},
      {InputTable::TruckAxles, 1, U'x', cell},
  };
  for (const Case& c : cases) {
    // Labels each case by the table's ordinal times ten plus the column, so column 3 of the table
    // with ordinal 2 traces as 23.
    SCOPED_TRACE(static_cast<int>(c.table) * 10 + c.column);
    EXPECT_EQ(beginCellEdit(c.table, c.column, c.key, cell), c.expected);
  }
}

TEST(CellEdit, EditBoxesOfNumberColumnsRefuseOtherCharactersAndNoneTakesAQuote) {
  // Number columns keep digits, sign, decimal point, exponent and the reference letter r, so
  // "r+1.5E-3" passes whole while the letters of "abc" are dropped.
  EXPECT_EQ(keepAccepted(editFilter(InputTable::PointLoads, 2), "12abc"), "12");
  EXPECT_EQ(keepAccepted(editFilter(InputTable::PointLoads, 2), "r+1.5E-3"), "r+1.5E-3");
  EXPECT_EQ(keepAccepted(editFilter(InputTable::Sections, 1), "12abc"), "12abc");
  // The sections' number columns take every character but the double quote.
  EXPECT_EQ(keepAccepted(editFilter(InputTable::Sections, 3), "12 in\"4"), "12 in4");
  // Description columns drop the quote and the control characters carriage return, line feed and
  // tab, but keep spaces and non-ASCII letters.
  EXPECT_EQ(keepAccepted(editFilter(InputTable::Supports, 1), "Pier \"7\"\r\nEast\tside \u00e9"),
            "Pier 7Eastside \u00e9");
}

struct CommitFixture : ::testing::Test {
  BeamModel model;
  CommitFixture() {
    initNewProject(model);
    model.numPointLoads = 1;
    model.numDistLoads = 1;
    model.numTrucks = 1;
    model.truckNumAxles[1] = 2;
  }
  CellCommit commit(InputTable table, int row, int column, std::string_view text, int truck = 0) {
    // Every commit uses 20 as the reference line, so "r+5" stores 25 and "r-5" stores 15 in the
    // tests below.
    return commitCellEdit(model, table, truck, row, column, text, 20.0f);
  }
};

TEST_F(CommitFixture, DistancesMayBeTypedRelativeToTheReferenceLine) {
  CellCommit c = commit(InputTable::Supports, 2, 2, "r+5");
  EXPECT_EQ(model.supportDist[2], 25.0f);
  EXPECT_EQ(c.shown, " 25");
  EXPECT_TRUE(c.changed);
  c = commit(InputTable::DistLoads, 1, 3, "r-5");
  EXPECT_EQ(model.distLoadRight[1], 15.0f);
  EXPECT_EQ(c.shown, " 15");
  // A section's end keeps its typed text with units for display while only the number, 80, is
  // stored.
  c = commit(InputTable::Sections, 1, 2, "80 ft");
  EXPECT_EQ(model.sectionEnd[1], 80.0f);
  EXPECT_EQ(c.shown, "80 ft");
  // Retyping the same number without the unit stores the same value, so the commit reports no
  // change.
  c = commit(InputTable::Sections, 1, 2, "80");
  EXPECT_FALSE(c.changed);
}

TEST_F(CommitFixture, DescriptionsAreKeptAsTypedWithoutQuotes) {
  const CellCommit c = commit(InputTable::Sections, 1, 1, "12abc \"x\"");
  EXPECT_EQ(model.sectionDesc[1], "12abc x");
  EXPECT_EQ(c.shown, "12abc x");
}

TEST_F(CommitFixture, MagnitudesAreStoredInTheBaseUnitAndShownAsTyped) {
  // With the force unit set, forces are stored times 1000: 12 becomes 12000 and a weight of 1.15
  // becomes 1150.
  model.forceUnit = true;
  CellCommit c = commit(InputTable::PointLoads, 1, 3, "12");
  EXPECT_EQ(model.pointLoadMag[1], 12000.0f);
  EXPECT_EQ(c.shown, "12");
  c = commit(InputTable::Sections, 1, 4, "1.15");
  EXPECT_EQ(model.sectionWeight[1], 1150.0f);
  c = commit(InputTable::TruckAxles, 2, 2, "32", 1);
  EXPECT_EQ(model.axleLoad[1][2], 32000.0f);
  // The moment of inertia is no force.
  commit(InputTable::Sections, 1, 3, "30000");
  EXPECT_EQ(model.sectionInertia[1], 30000.0f);
  // With the force unit cleared, magnitudes are stored as typed, sign included.
  model.forceUnit = false;
  commit(InputTable::DistLoads, 1, 4, "-250");
  EXPECT_EQ(model.distLoadMag[1], -250.0f);
}

TEST_F(CommitFixture, TheFrontAxleStaysAtZero) {
  // The first axle's distance is held at 0 whatever is typed; later axles take the typed distance.
  CellCommit c = commit(InputTable::TruckAxles, 1, 1, "r+14", 1);
  EXPECT_EQ(model.axleDist[1][1], 0.0f);
  EXPECT_EQ(c.shown, "0");
  c = commit(InputTable::TruckAxles, 2, 1, "14", 1);
  EXPECT_EQ(model.axleDist[1][2], 14.0f);
}

TEST_F(CommitFixture, ANumberBeyondSinglePrecisionIsRefusedAndTheValueKept) {
  model.supportDist[2] = 80.0f;
  // 1e39 lies beyond the largest float, so the old 80 stays, is shown again, and the message
  // quotes the typed text.
  CellCommit c = commit(InputTable::Supports, 2, 2, "1e39");
  EXPECT_EQ(model.supportDist[2], 80.0f);
  EXPECT_EQ(c.shown, " 80");
  EXPECT_FALSE(c.changed);
  EXPECT_NE(c.message.find("1e39"), std::string::npos);
  // Under Kips the product with 1000 counts.
  model.forceUnit = true;
  // 1e36 alone fits a float, but times 1000 it does not, so it is refused and the magnitude stays
  // 0.
  c = commit(InputTable::PointLoads, 1, 3, "1e36");
  EXPECT_FALSE(c.message.empty());
  EXPECT_EQ(model.pointLoadMag[1], 0.0f);
}

// What the cell shows, committed again unchanged, leaves the model bit for bit: a magnitude under
// Kips would otherwise come back rounded to its shown digits.
TEST_F(CommitFixture, TheCellsOwnTextStoresNothing) {
  model.forceUnit = true;
  model.numPointLoads = 1;
  model.pointLoadMag[1] = 1234.5678f;
  model.pointLoadDist[1] = 29000.123f;
  // Columns 2 and 3 hold the point load's distance and magnitude; each is fed its own shown text
  // back.
  for (int column : {2, 3}) {
    const std::string shown = cellText(model, InputTable::PointLoads, 0, 1, column);
    const CellCommit c = commit(InputTable::PointLoads, 1, column, shown);
    EXPECT_FALSE(c.changed);
    EXPECT_EQ(c.shown, shown);
  }
  EXPECT_EQ(model.pointLoadMag[1], 1234.5678f);
  EXPECT_EQ(model.pointLoadDist[1], 29000.123f);
}

}  // namespace
}  // namespace tev
