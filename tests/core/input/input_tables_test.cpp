/*
 * Checks the layout and contents of the input tables: column headings under each unit system and
 * force unit, widths and header heights in twips, row labels, cell texts read from a BeamModel,
 * and the hinge limit. Cell texts read the model's arrays from index 1. Forces shown in the kilo
 * unit are divided by 1000, while distances stay as stored.
 */
#include "core/input/input_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tev {
namespace {

// One column heading under all four combinations of unit system (base or metric) and force unit
// (base or kilo).
struct HeaderCase {
  InputTable table;
  int column;
  std::string englishBase, englishKilo, metricBase, metricKilo;
};

TEST(InputTables, HeadingsFollowTheUnitSystemAndTheForceUnit) {
  const std::vector<HeaderCase> cases = {
      {InputTable::Supports, 0, "Number", "Number", "Number", "Number"},
      {InputTable::Supports, 1, "Description", "Description", "Description", "Description"},
      {InputTable::Supports, 2, "Distance (ft.)", "Distance (ft.)", "Distance (m)", "Distance (m)"},
      {InputTable::Hinges, 2, "Distance (ft.)", "Distance (ft.)", "Distance (m)", "Distance (m)"},
      {InputTable::Sections, 3, "Moment of Inertia (inch^4)", "Moment of Inertia (inch^4)",
       "Moment of Inertia (mm^4)", "Moment of Inertia (mm^4)"},
      {InputTable::Sections, 4, "(Weight)Force Per Unit Length (lbs./ft.)",
       "(Weight)Force Per Unit Length (Kips/ft.)", "(Weight)Force Per Unit Length (N/m)",
       "(Weight)Force Per Unit Length (kN/m)"},
      {InputTable::PointLoads, 3, "Magnitude (lbs.)", "Magnitude (Kips)", "Magnitude (N)",
       "Magnitude (kN)"},
      {InputTable::DistLoads, 2, "Distance, Left End (ft.)", "Distance, Left End (ft.)",
       "Distance, Left End (m)", "Distance, Left End (m)"},
      {InputTable::DistLoads, 3, "Distance, right End (ft.)", "Distance, right End (ft.)",
       "Distance, right End (m)", "Distance, right End (m)"},
      {InputTable::DistLoads, 4, "Magnitude (lbs./ft.)", "Magnitude (Kips/ft.)", "Magnitude (N/m)",
       "Magnitude (kN/m)"},
      {InputTable::TruckAxles, 0, " Axle Number", " Axle Number", " Axle Number", " Axle Number"},
      {InputTable::TruckAxles, 1, "Distance From Front Axle(ft.)", "Distance From Front Axle(ft.)",
       "Distance From Front Axle (m)", "Distance From Front Axle (m)"},
      {InputTable::TruckAxles, 2, "* Magnitude (lbs.)", "* Magnitude (Kips)", "Magnitude (N)",
       "Magnitude (kN)"},
  };
  for (const HeaderCase& c : cases) {
    // The trace tags a failure with the table's enum value times ten plus the column, so table 2,
    // column 4 reads 24.
    SCOPED_TRACE(static_cast<int>(c.table) * 10 + c.column);
    // The arguments after table and column are metric, then kilo. Distance and inertia headings
    // change only with the unit system, and force headings also gain Kips or kN.
    EXPECT_EQ(headerText(c.table, c.column, false, false), c.englishBase);
    EXPECT_EQ(headerText(c.table, c.column, false, true), c.englishKilo);
    EXPECT_EQ(headerText(c.table, c.column, true, false), c.metricBase);
    EXPECT_EQ(headerText(c.table, c.column, true, true), c.metricKilo);
  }
}

TEST(InputTables, WidthsAndHeaderHeightsInTwips) {
  const auto widths = [](InputTable table) {
    // Each vector starts with the row-label column's width, followed by each data column's width
    // in table order.
    std::vector<int> w{tableSpec(table).labelWidthTwips};
    for (const ColumnSpec& c : tableSpec(table).columns) {
      w.push_back(c.widthTwips);
    }
    return w;
  };
  EXPECT_EQ(widths(InputTable::Supports), (std::vector<int>{900, 2000, 1500}));
  EXPECT_EQ(widths(InputTable::Sections), (std::vector<int>{900, 2000, 1500, 1500, 2000}));
  EXPECT_EQ(widths(InputTable::DistLoads), (std::vector<int>{900, 2000, 1500, 1500, 1500}));
  EXPECT_EQ(widths(InputTable::TruckAxles), (std::vector<int>{900, 1800, 1500}));
  EXPECT_EQ(tableSpec(InputTable::Hinges).headerHeightTwips, 400);
  EXPECT_EQ(tableSpec(InputTable::PointLoads).headerHeightTwips, 500);
}

TEST(InputTables, RowLabelsAreNumbersButTheFrontAxleOfANewProject) {
  // Only row 1 of TruckAxles with the new-project flag set reads Front Axle. Every other row and
  // table gets its number with a leading blank.
  EXPECT_EQ(rowLabel(InputTable::Supports, 3, true), " 3");
  EXPECT_EQ(rowLabel(InputTable::TruckAxles, 1, true), "Front Axle");
  EXPECT_EQ(rowLabel(InputTable::TruckAxles, 1, false), " 1");
  EXPECT_EQ(rowLabel(InputTable::TruckAxles, 2, true), " 2");
}

TEST(InputTables, CellsShowDescriptionsAsStoredAndForcesInTheDisplayUnit) {
  BeamModel m;
  m.numPointLoads = 1;
  m.pointLoadDesc[1] = "Crane \"A\"";
  m.pointLoadDist[1] = 12.5f;
  m.pointLoadMag[1] = 32000.0f;
  m.numTrucks = 1;
  m.truckNumAxles[1] = 2;
  m.axleDist[1][2] = -3.0f;
  m.axleLoad[1][2] = 8000.0f;
  // The arguments are model, table, active truck, row, column. Axle arrays take the truck as their
  // first subscript, so truck 1, axle 2 reads axleDist[1][2].
  EXPECT_EQ(cellText(m, InputTable::PointLoads, 0, 1, 1), "Crane \"A\"");
  // Non-negative numbers carry a leading blank, and a minus takes its place for negatives: 12.5
  // shows as " 12.5" and -3 as "-3". A description shows with its quotes as stored.
  EXPECT_EQ(cellText(m, InputTable::PointLoads, 0, 1, 2), " 12.5");
  EXPECT_EQ(cellText(m, InputTable::PointLoads, 0, 1, 3), " 32000");
  EXPECT_EQ(cellText(m, InputTable::TruckAxles, 1, 2, 1), "-3");
  m.forceUnit = true;
  // With forceUnit set, 32000 shows as 32 and the axle load 8000 as 8. The distance 12.5 does not
  // change.
  EXPECT_EQ(cellText(m, InputTable::PointLoads, 0, 1, 3), " 32");
  EXPECT_EQ(cellText(m, InputTable::PointLoads, 0, 1, 2), " 12.5");
  EXPECT_EQ(cellText(m, InputTable::TruckAxles, 1, 2, 2), " 8");
  // A row the table just gained shows nothing for a zero.
  EXPECT_EQ(newRowCellText(m, InputTable::TruckAxles, 1, 1, 2), "");
  // On a new row a zero force is blank. The distance column still shows "0", and a non-zero value
  // shows as cellText gives it.
  EXPECT_EQ(newRowCellText(m, InputTable::TruckAxles, 1, 1, 1), "0");
  EXPECT_EQ(newRowCellText(m, InputTable::TruckAxles, 1, 2, 1), "-3");
  // No active truck: no axles to show.
  EXPECT_EQ(itemCount(m, InputTable::TruckAxles, 0), 0);
  EXPECT_EQ(cellText(m, InputTable::TruckAxles, 2, 2, 2), "");
}

TEST(InputTables, HingeLimitFollowsTheSupportsAndTheList) {
  BeamModel m;
  m.numSupports = 5;
  // With 5 supports the limit is 5 minus 2 = 3. With 20 supports the limit is capped at
  // kMaxHinges.
  EXPECT_EQ(maxItemCount(m, InputTable::Hinges), 3);
  m.numSupports = 20;  // a file may hold more supports than the window lets the user type
  EXPECT_EQ(maxItemCount(m, InputTable::Hinges), kMaxHinges);
}

}  // namespace
}  // namespace tev
