// The live-load model in the result tables, the export and the report.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "core/influence/live_load_run.h"
#include "core/output/report.h"
#include "core/output/results_export.h"
#include "core/results/live_load_table.h"
#include "core/results/result_tables.h"
#include "engine/beam_fixtures.h"

namespace tev {
namespace {

// A 20 m simple span, forces in kN, one truck and two combinations: the truck with 25 % and a
// lane load of 9 kN/m alone.
struct LiveLoadRun {
  BeamModel model;
  RunResults results;
  // Fixed file name and time strings keep the exported heading the same on every run.
  ExportHead head{"span.dat", "01-02-2027", "03:04:05"};

  LiveLoadRun() {
    // Supports at 0 and 20 m on a 20 m beam; forceUnit true selects kN, which the export shows in
    // its kN/m lane-load heading.
    model = testing::beamOn({0.0f, 20.0f}, 20.0f);
    model.forceUnit = true;
    model.numTrucks = 1;
    model.truckName[1] = "Pair";
    model.truckNumAxles[1] = 2;
    model.axleDist[1][2] = 1.2f;
    // Forces are stored in N: 100000 is 100 kN per axle.
    model.axleLoad[1][1] = model.axleLoad[1][2] = 100000.0f;
    model.liveLoad.allowance = 0.25f;
    // At midspan the lane gives 9 x 20^2 / 8 = 450 kN m; the truck has one axle on midspan
    // (ordinate 5) and the other 1.2 m off it (ordinate 8.8 x 10 / 20 = 4.4), so 100 x 5 + 100 x
    // 4.4 = 940, times 1.25.
    model.liveLoad.combinations = {
        {"Truck", {1}, 1.0f, true, 0.0f, 1.0f, LiveLoadRegion::Everywhere},
        {"Lane", {}, 1.0f, false, 9000.0f, 1.0f, LiveLoadRegion::Everywhere},
    };
    RunSettings settings;
    // With 5 m increments, row 2 of a bound table is the 10 m station and row 1 the 5 m one.
    settings.graphIncrement = settings.truckIncrement = 5.0f;
    EXPECT_EQ(influence::runSteppedAnalysis(model, settings, results), RunStatus::Completed);
  }
};

TEST(LiveLoadOutput, BoundTablesNameTheGoverningCombinationInALastColumn) {
  const LiveLoadRun run;
  const ResultTable moment =
      boundResultTable(Quantity::Moment, Bound::Upper, run.model, run.results);
  // The sixth heading cell appears only with a live-load model; the plain copy below keeps five.
  ASSERT_EQ(moment.heading.size(), 6u);
  EXPECT_EQ(moment.heading.back(), "Governing Combination");
  EXPECT_EQ(moment.columnWidths.size(), 6u);
  // Station 0 (the support): the fixed loads alone; midspan: the truck with an axle on it gives
  // 1.25 x (500 + 440) kN m against the lane's 450 kN m.
  EXPECT_EQ(moment.rows[0].back(), "--------");
  EXPECT_EQ(moment.rows[2][0], " 10");
  EXPECT_EQ(moment.rows[2][1], " 1175");
  EXPECT_EQ(moment.rows[2].back(), "Truck");
  const ResultTable shear = boundResultTable(Quantity::Shear, Bound::Lower, run.model, run.results);
  EXPECT_EQ(shear.rows[1].back(), "Truck");

  // Only liveLoad is cleared on a copy and the same results are reused, so the extra column
  // follows the model, not the run.
  BeamModel plain = run.model;
  plain.liveLoad = {};
  EXPECT_EQ(boundResultTable(Quantity::Moment, Bound::Upper, plain, run.results).heading.size(),
            5u);
}

TEST(LiveLoadOutput, TheExportListsTheModelAndTheCombinationOfEveryBound) {
  const LiveLoadRun run;
  const std::string csv = composeResultsExport(run.model, run.results, run.head);
  // Lines end in CR LF; the lane load prints in kN/m though stored in N/m, an empty truck list
  // reads None, and the allowance flag reads Yes or No.
  EXPECT_NE(csv.find("\"Live-Load Model = Typed, Dynamic Load Allowance = 0.25\"\r\n"
                     "\"Combination Number\",\"Name\",\"Trucks\",\"Truck Factor\",\"Allowance on "
                     "Axles\",\"Lane Load (kN/m)\",\"Factor\",\"Applies To\"\r\n"
                     "1,\"Truck\",\"1\",1,\"Yes\",0,1,\"Everywhere\"\r\n"
                     "2,\"Lane\",\"None\",1,\"No\",9,1,\"Everywhere\"\r\n"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\"Distance (m)\",\"Upper Bound Moment (N*m)\",\"Truck Number\",\"Front Axle "
                     "Location(m)\",\"Facing\",\"Governing Combination\"\r\n"),
            std::string::npos);
  // The midspan row in N*m: 1175 kN m is 1175000, with truck 1 governing.
  EXPECT_NE(csv.find("10,1175000,1,"), std::string::npos);
}

TEST(LiveLoadOutput, TheReportPrintsTheModelAndTheCombinationColumn) {
  const LiveLoadRun run;
  const report::ReportDocument doc = composeReport(run.model, run.results, run.head, {});
  bool summary = false, combinations = false, column = false;
  for (const report::Block& block : doc.blocks) {
    if (const auto* p = std::get_if<report::Paragraph>(&block)) {
      summary = summary || p->text == "     Live-Load Model = Typed, Dynamic Load Allowance = 0.25";
    }
    if (const auto* t = std::get_if<report::Table>(&block)) {
      // Header cells are joined by '|' and the header ends with ';', so the combinations table is
      // found by its prefix and the bound table by its suffix.
      if (t->header.starts_with("Combination Number|Name|Trucks|")) {
        combinations = true;
        EXPECT_EQ(t->rows.size(), 2u);
        // Numeric cells carry a leading blank, as the result tables' cells do.
        EXPECT_EQ(t->rows[1], (std::vector<std::string>{"2", "Lane", "None", " 1", "No", " 9", " 1",
                                                        "Everywhere"}));
      }
      if (t->header.ends_with("|Governing Combination;")) {
        column = true;
        // Cells are one more than the separators; each row must carry the governing-combination
        // cell as well.
        const auto cells = std::count(t->header.begin(), t->header.end(), '|') + 1;
        EXPECT_EQ(t->rows.front().size(), static_cast<std::size_t>(cells));
      }
    }
  }
  EXPECT_TRUE(summary);
  EXPECT_TRUE(combinations);
  EXPECT_TRUE(column);
}

// Runs of consecutive numbers shorten to first-last, even a run of two such as 7-8; single numbers
// stand alone and an empty list reads None.
TEST(LiveLoadOutput, CombinationTrucksAreWrittenAsRanges) {
  LiveLoadCombination c;
  c.trucks = {1, 2, 3, 5, 7, 8};
  EXPECT_EQ(combinationTrucksText(c), "1-3, 5, 7-8");
  c.trucks = {};
  EXPECT_EQ(combinationTrucksText(c), "None");
}

}  // namespace
}  // namespace tev
