/*
 * Tests for composeReport, which turns a beam model, run results and an export head into a flat
 * list of blocks: title tables, data tables, paragraphs, page breaks and pictures. plainBeam
 * builds a three-support beam with one section. setTruckRun can then add a one-truck run with its
 * bound envelopes. The titles and dataTables helpers pull blocks out by table style in print
 * order, so each test compares headings, formats and cells by position. Further tests check how
 * pageHeaderParts splits the page header, where the diagrams sit at the end, and how layoutReport
 * decides a page break before the RESULTS heading.
 */
#include "core/output/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/output/report_layout.h"

namespace tev {
namespace {

using report::Block;
using report::Paragraph;
using report::Picture;
using report::Table;
using report::TableStyle;

// Two spans, nothing but supports and sections; a run without trucks.
void plainBeam(BeamModel& m, RunResults& r) {
  // initNewProject runs first, so the assignments below override its defaults. Arrays are 1-based
  // here: index 0 holds a blank or zero that no table prints.
  initNewProject(m);
  m.structureId = "B-7";
  m.modulusE = 29000.0f;
  m.numSupports = 3;
  // Supports 1 to 3 sit at 0, 40 and 80, which gives two spans of 40.
  m.supportDist = {0.0f, 0.0f, 40.0f, 80.0f};
  m.supportDesc = {"", "West", "Pier", "East"};
  m.numSections = 1;
  m.sectionEnd[1] = 80.0f;
  m.sectionInertia[1] = 9040.0f;
  m.sectionWeight[1] = 150.0f;
  // Two stations at 0 and 80. Station 1 prints as row 0 of the station table: shear 12500 and
  // rotation -0.01.
  r.numStations = 2;
  r.stationDist = {0.0f, 0.0f, 80.0f};
  r.shear = {0.0f, 12500.0f, -12500.0f};
  r.moment = {0.0f, 0.0f, 0.0f};
  r.deflection = {0.0f, 0.0f, 0.0f};
  r.rotation = {0.0f, -0.01f, 0.01f};
  // Entries 1 to 3 match the three reactions; the reactions table expects support 2 to show
  // 25000.123456789, the value in entry 2.
  r.solution = {0.0, 12500.0, 25000.123456789, 12500.0, 0.0, 0.0};
}

// Turns the plain beam into a truck run with one two-axle truck, and sets only the upper moment at
// station 2. Every other bound entry keeps its resized default.
void setTruckRun(BeamModel& m, RunResults& r) {
  m.truckSeriesName = "Series";
  m.numTrucks = 1;
  m.truckName[1] = "HS20";
  m.truckNumAxles[1] = 2;
  m.axleDist[1] = {0.0f, 0.0f, 14.0f};
  m.axleLoad[1] = {0.0f, 8000.0f, 32000.0f};
  r.truckRun = true;
  for (Envelope* e : {&r.reactionUpper, &r.reactionLower, &r.shearUpper, &r.shearLower,
                      &r.momentUpper, &r.momentLower, &r.deflectionUpper, &r.deflectionLower,
                      &r.rotationUpper, &r.rotationLower}) {
    // Size 4 leaves room for index 0 and both stations, so the station 2 writes below stay in
    // range.
    e->resize(4);
  }
  // Station 1's upper moment comes from the fixed loads alone; station 2's from the truck.
  r.momentUpper.truck[2] = 1;
  r.momentUpper.pos[2] = 52.5f;
  r.momentUpper.dir[2] = Direction::Left;
  r.momentUpper.value[2] = 250000.0f;
}

// Each test builds its own Composed, so changes to model or results never carry over between
// tests. compose passes empty diagrams, so no pictures are added.
struct Composed {
  BeamModel model;
  RunResults results;
  ExportHead head{"C:\\bridges\\b7.dat", "01-02-2027", "03:04:05"};

  report::ReportDocument compose() const { return composeReport(model, results, head, {}); }
};

// Returns the block just before i when it is a table. Returns null when i is 0 or that block is
// something else, such as a paragraph.
const Table* titleBefore(const std::vector<Block>& blocks, std::size_t i) {
  return i > 0 ? std::get_if<Table>(&blocks[i - 1]) : nullptr;
}

// The text of every title table (its header, or its single body cell).
std::vector<std::string> titles(const report::ReportDocument& doc) {
  // A title with an empty header and no rows makes rows.at throw, which fails the test instead of
  // reading out of range.
  std::vector<std::string> out;
  for (const Block& b : doc.blocks) {
    if (const auto* t = std::get_if<Table>(&b); t && t->style == TableStyle::Title) {
      out.push_back(t->header.empty() ? t->rows.at(0).at(0) : t->header);
    }
  }
  return out;
}

std::vector<const Table*> dataTables(const report::ReportDocument& doc) {
  // The pointers point into doc.blocks and stay valid only while doc lives. Their order is print
  // order, which the index-based checks rely on.
  std::vector<const Table*> out;
  for (const Block& b : doc.blocks) {
    if (const auto* t = std::get_if<Table>(&b); t && t->style == TableStyle::Data) {
      out.push_back(t);
    }
  }
  return out;
}

TEST(Report, APlainBeamPrintsOnlySupportsAndSectionsUnderInputThenItsFixedLoadTables) {
  Composed c;
  plainBeam(c.model, c.results);
  const report::ReportDocument doc = c.compose();
  // Hinge, point-load and distributed-load titles are absent because their counts stay at the
  // defaults. The modulus title packs two lines into one header with "\n".
  EXPECT_EQ(titles(doc),
            (std::vector<std::string>{"Supports", "Sections",
                                      "Modulus of Elasticity =  29000 ksi.\nSection weight is not "
                                      "included in this analysis.",
                                      "Reactions"}));
  // Print order is supports, sections, reactions, then the station table.
  const auto tables = dataTables(doc);
  ASSERT_EQ(tables.size(), 4u);
  // Row 1 is support 2. Positive numbers carry a leading blank where a minus sign would go.
  EXPECT_EQ(tables[0]->rows.at(1), (std::vector<std::string>{" 2", "Pier", " 40"}));
  // The reactions keep double precision.
  EXPECT_EQ(tables[2]->rows.at(1), (std::vector<std::string>{" 2", " 40", " 25000.123456789"}));
  // One format field for each of the five station columns: distance, shear, moment, deflection and
  // rotation.
  EXPECT_EQ(tables[3]->format, "+1000|+^2000|+^2000|+^2000|+^2000;");
  EXPECT_EQ(tables[3]->rows.at(0), (std::vector<std::string>{" 0", " 12500", " 0", " 0", "-0.01"}));

  // The support count is a paragraph, not a title. It matches only with the two blanks after "="
  // that positive numbers get.
  bool sawCount = false;
  for (const Block& b : doc.blocks) {
    if (const auto* p = std::get_if<Paragraph>(&b)) {
      sawCount |= p->text == "Number of Supports =  3";
    }
  }
  EXPECT_TRUE(sawCount);
}

TEST(Report, ATruckRunPrintsTheTenBoundTablesInsteadOfTheFixedLoadTables) {
  Composed c;
  plainBeam(c.model, c.results);
  setTruckRun(c.model, c.results);
  const report::ReportDocument doc = c.compose();
  const std::vector<std::string> all = titles(doc);
  // The input part puts its own titles first, so only the last ten titles are the result titles.
  const std::vector<std::string> results(all.end() - 10, all.end());
  EXPECT_EQ(results, (std::vector<std::string>{"Lower Bound Reactions", "Upper Bound Reactions",
                                               "Lower Bound Shear", "Upper Bound Shear",
                                               "Lower Bound Moment", "Upper Bound Moment",
                                               "Lower Bound Deflection", "Upper Bound Deflection",
                                               "Lower Bound Rotation", "Upper Bound Rotation"}));
  // Bound tables replace the fixed-load reactions title entirely, and the single truck gets
  // exactly one title.
  EXPECT_EQ(std::count(all.begin(), all.end(), "Reactions"), 0);
  EXPECT_EQ(std::count(all.begin(), all.end(), "Truck Number  1 - Truck Name: HS20"), 1);

  const auto tables = dataTables(doc);
  for (const Table* t : tables) {
    // The fixed-load station header ends in "Rotation (Degrees);", while bound headers use
    // "(Deg.)". Finding it here would mean a fixed-load table slipped into a truck run.
    EXPECT_EQ(t->header.find("|Rotation (Degrees);"), std::string::npos) << t->header;
  }
  // Sections, supports, one axle table and ten bound tables.
  ASSERT_EQ(tables.size(), 13u);
  // Index 8 counts on three input tables and then lower and upper pairs of reactions, shear and
  // moment ahead of it.
  const Table& upperMoment = *tables[8];
  // Station 1 has truck 0, so the truck name, position and direction cells print as dashes.
  // Station 2 shows truck 1's name, its front axle at 52.5 and Left.
  EXPECT_EQ(upperMoment.rows.at(0),
            (std::vector<std::string>{" 0", " 0", "--------", "---------", "---------"}));
  EXPECT_EQ(upperMoment.rows.at(1),
            (std::vector<std::string>{" 80", " 250000", "HS20", " 52.5", "Left"}));
  // Row 1 is axle 2, 14 from the front axle with load 32000. The fourth column also reads 32000
  // with this model's settings.
  EXPECT_EQ(tables[2]->rows.at(1), (std::vector<std::string>{" 2", " 14", " 32000", " 32000"}));
}

// A report of exact envelopes says so under the results heading; one of stepped envelopes says
// nothing of them, as before.
TEST(Report, ExactEnvelopesAreNamedUnderTheResultsHeading) {
  Composed c;
  plainBeam(c.model, c.results);
  setTruckRun(c.model, c.results);
  // Counts only paragraphs whose text equals the note exactly, so a note that is worded
  // differently or placed in a table does not count.
  const auto notes = [](const report::ReportDocument& doc) {
    return std::count_if(doc.blocks.begin(), doc.blocks.end(), [](const Block& b) {
      const auto* p = std::get_if<Paragraph>(&b);
      return p != nullptr && p->text == kExactEnvelopesNote;
    });
  };
  const report::ReportDocument stepped = c.compose();
  EXPECT_EQ(notes(stepped), 0);
  // Only this flag changes between the two compositions, so the difference of two blocks comes
  // from it alone.
  c.results.exactEnvelopes = true;
  const report::ReportDocument exact = c.compose();
  EXPECT_EQ(notes(exact), 1);
  EXPECT_EQ(exact.blocks.size(), stepped.blocks.size() + 2);
}

TEST(Report, ForcesAreConvertedUnderThousandsUnitsInEveryTable) {
  struct Case {
    bool kilo;
    const char* reaction;
    const char* boundMoment;
  };
  // Kilo units divide forces by 1000. The support 1 reaction of 12500 becomes 12.5, and the bound
  // moment of 250000 becomes 250; base units keep both as they are.
  for (const Case& k : {Case{true, " 12.5", " 250"}, Case{false, " 12500", " 250000"}}) {
    Composed c;
    plainBeam(c.model, c.results);
    c.model.unitSystem = true;
    c.model.forceUnit = k.kilo;
    // Before trucks are added, data table 2 is the reactions table, and row 0, column 2 holds
    // support 1's reaction.
    EXPECT_EQ(dataTables(c.compose())[2]->rows.at(0).at(2), k.reaction);
    setTruckRun(c.model, c.results);
    // After setTruckRun, data table 8 is the upper-bound moment table, and row 1 is station 2.
    EXPECT_EQ(dataTables(c.compose())[8]->rows.at(1).at(1), k.boundMoment);
  }
}

// Every header string by unit setting, in the order the tables are printed.
TEST(Report, HeadingsByUnitSetting) {
  struct Case {
    bool metric, kilo;
    std::vector<std::string> input, fixedResults, boundResults;
  };
  const Case cases[] = {
      {true,
       true,
       {"Support Number|Description|Distance (m);",
        "Section Number|Description|Distance (m)|Moment of Inertia (mm^4)|Section Weight (kN/m);",
        "Hinge Number|Description|Distance (m);",
        "Point Load Number|Description|Distance (m)|Magnitude (kN);",
        "Distributed Load Number|Description|Distance to Left End (m)|Distance to Right End "
        "(m)|Magnitude (kN/m);",
        "Axle Number|Distance from Front Axle (m)|Magnitude (kN)|Magnitude (kN/Beam);"},
       {"Support Number|Distance to Support (m.)|Reaction (kN);",
        "Distance (m)|Shear (kN)|Moment (kN*m)|Deflection (mm)|Rotation (Degrees);"},
       {"Support Number|Distance to Support|Lower Bound Reaction (kN)|Truck Name|Front Axle "
        "Location(m)|Direction Facing;",
        "Distance (m)|Lower Bound Shear (kN)|Truck Name|Front Axle Location(m)|Direction Facing;",
        "Distance (m)|Upper Bound Moment (kN*m)|Truck Name|Front Axle Location(m)|Direction "
        "Facing;",
        "Distance (m)|Lower Bound Deflection (mm)|Truck Name|Front Axle Location(m)|Direction "
        "Facing;",
        "Distance (m)|Upper Bound Rotation (Deg.)|Truck Name|Front Axle Location(m)|Direction "
        "Facing;"}},
      {true,
       false,
       {"Support Number|Description|Distance (m);",
        "Section Number|Description|Distance (m)|Moment of Inertia (mm^4)|Section Weight (N/m);",
        "Hinge Number|Description|Distance (m);",
        "Point Load Number|Description|Distance (m)|Magnitude (N);",
        "Distributed Load Number|Description|Distance to Left End (m)|Distance to Right End "
        "(m)|Magnitude (N/m);",
        "Axle Number|Distance from Front Axle (m)|Magnitude (N)|Magnitude (N/Beam);"},
       {"Support Number|Distance to Support (m.)|Reaction (N);",
        "Distance (m)|Shear (N.)|Moment (N*m)|Deflection (mm)|Rotation (Degrees);"},
       {"Support Number|Distance to Support|Lower Bound Reaction (N)|Truck Name|Front Axle "
        "Location(m)|Direction Facing;",
        "Distance (m)|Lower Bound Shear (N)|Truck Name|Front Axle Location(m)|Direction Facing;",
        "Distance (m)|Upper Bound Moment (N*m)|Truck Name|Front Axle Location(m)|Direction "
        "Facing;",
        "Distance (m)|Lower Bound Deflection (mm)|Truck Name|Front Axle Location(m)|Direction "
        "Facing;",
        "Distance (m)|Upper Bound Rotation (Deg.)|Truck Name|Front Axle Location(m)|Direction "
        "Facing;"}},
      {false,
       true,
       {"Support Number|Description|Distance (ft.);",
        "Section Number|Description|Distance (ft.)|Moment of Inertia (inch^4)|Section Weight "
        "(Kips/ft.);",
        "Hinge Number|Description|Distance (ft.);",
        "Point Load Number|Description|Distance (ft.)|Magnitude (Kips);",
        "Distributed Load Number|Description|Distance to Left End (ft.)|Distance to Right End "
        "(ft.)|Magnitude (Kip/ft.);",
        "Axle Number|Distance from Front Axle (ft.)|Magnitude (Kips)|Magnitude (Kips/Beam);"},
       {"Support Number|Distance to Support (ft.)|Reaction (Kips);",
        "Distance (ft.)|Shear (Kips.)|Moment (Kips*ft.)|Deflection (inch)|Rotation (Degrees);"},
       {"Support Number|Distance to Support|Lower Bound Reaction (Kips)|Truck Name|Front Axle "
        "Location(ft.)|Direction Facing;",
        "Distance (ft.)|Lower Bound Shear (Kips)|Truck Name|Front Axle Location(ft.)|Direction "
        "Facing;",
        "Distance (ft.)|Upper Bound Moment (Kips*ft.)|Truck Name|Front Axle "
        "Location(ft.)|Direction Facing;",
        "Distance (ft.)|Lower Bound Deflection (inch)|Truck Name|Front Axle "
        "Location(ft.)|Direction Facing;",
        "Distance (ft.)|Upper Bound Rotation (Deg.)|Truck Name|Front Axle "
        "Location(ft.)|Direction Facing;"}},
      {false,
       false,
       {"Support Number|Description|Distance (ft.);",
        "Section Number|Description|Distance (ft.)|Moment of Inertia (inch^4)|Section Weight "
        "(lbs./ft.);",
        "Hinge Number|Description|Distance (ft.);",
        "Point Load Number|Description|Distance (ft.)|Magnitude (lbs.);",
        "Distributed Load Number|Description|Distance to Left End (ft.)|Distance to Right End "
        "(ft.)|Magnitude (lbs./ft.);",
        "Axle Number|Distance from Front Axle (ft.)|Magnitude (lbs.)|Magnitude (lbs./Beam);"},
       {"Support Number|Distance to Support (ft.)|Reaction (lbs.);",
        "Distance (ft.)|Shear (lbs.)|Moment (lbs.*ft.)|Deflection (inch)|Rotation (Degrees);"},
       {"Support Number|Distance to Support|Lower Bound Reaction (lbs.)|Truck Name|Front Axle "
        "Location(ft.)|Direction Facing;",
        "Distance (ft.)|Lower Bound Shear (lbs.)|Truck Name|Front Axle Location(ft.)|Direction "
        "Facing;",
        "Distance (ft.)|Upper Bound Moment (lbs.*ft.)|Truck Name|Front Axle "
        "Location(ft.)|Direction Facing;",
        "Distance (ft.)|Lower Bound Deflection (inch)|Truck Name|Front Axle "
        "Location(ft.)|Direction Facing;",
        "Distance (ft.)|Upper Bound Rotation (Deg.)|Truck Name|Front Axle "
        "Location(ft.)|Direction Facing;"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.metric ? "metric" : "US") + (k.kilo ? " kilo" : " base"));
    Composed c;
    plainBeam(c.model, c.results);
    c.model.unitSystem = k.metric;
    c.model.forceUnit = k.kilo;
    // Turning weight on and setting a count of one for hinges, point loads and distributed loads
    // makes every input table print, so each header can be checked.
    c.model.includeWeight = true;
    c.model.numHinges = 1;
    c.model.numPointLoads = 1;
    c.model.numDistLoads = 1;
    std::vector<std::string> headers;
    const report::ReportDocument fixedRun = c.compose();
    for (const Table* t : dataTables(fixedRun)) {
      headers.push_back(t->header);
    }
    std::vector<std::string> expected = k.input;
    // The axle header is last in k.input, so dropping it leaves the five input headers that a run
    // without trucks prints.
    expected.erase(expected.end() - 1);  // no trucks yet, so no axle table
    expected.insert(expected.end(), k.fixedResults.begin(), k.fixedResults.end());
    EXPECT_EQ(headers, expected);

    setTruckRun(c.model, c.results);
    headers.clear();
    const report::ReportDocument truckRun = c.compose();
    for (const Table* t : dataTables(truckRun)) {
      headers.push_back(t->header);
    }
    // The truck run prints six input tables, including the axle table, plus ten bound tables, for
    // 16 headers.
    ASSERT_EQ(headers.size(), 16u);
    EXPECT_EQ(std::vector<std::string>(headers.begin(), headers.begin() + 6), k.input);
    // Indexes 6, 8, 11, 12 and 15 are lower reactions, lower shear, upper moment, lower deflection
    // and upper rotation. They sample both bounds and every quantity.
    EXPECT_EQ(
        (std::vector<std::string>{headers[6], headers[8], headers[11], headers[12], headers[15]}),
        k.boundResults);
  }
}

TEST(Report, SectionTitlesFollowTheWeightSetting) {
  for (const bool weight : {true, false}) {
    Composed c;
    plainBeam(c.model, c.results);
    c.model.includeWeight = weight;
    c.model.unitSystem = true;
    const report::ReportDocument doc = c.compose();
    for (std::size_t i = 0; i < doc.blocks.size(); ++i) {
      const auto* t = std::get_if<Table>(&doc.blocks[i]);
      // rfind with position 0 is a starts-with test, so only the section table's header matches.
      if (t && t->header.rfind("Section Number|", 0) == 0) {
        // Including the weight adds a fifth column, and its format field comes with it.
        EXPECT_EQ(t->format,
                  weight ? "+1000|+^3000|+^2000|+^2000|+^2000;" : "+1000|+^3000|+^2000|+^2000;");
        // The modulus title sits right before the section table. Its format and its "is"/"is not"
        // wording follow the same setting.
        const Table* modulus = titleBefore(doc.blocks, i);
        ASSERT_NE(modulus, nullptr);
        EXPECT_EQ(modulus->format, weight ? "+^10000;" : "+^8000;");
        EXPECT_EQ(modulus->header,
                  std::string("Modulus of Elasticity =  29000 MPa\nSection weight is ") +
                      (weight ? "" : "not ") + "included in this analysis.");
      }
    }
  }
}

TEST(Report, PageHeaderCarriesTheCheckFieldsWithTheirBlanksAndPageNumber) {
  const ExportHead head{"/data/a|b 50%done.dat", "01-02-2027", "03:04:05"};
  const std::string header = reportPageHeader(head);
  // The check fields are separated by bars, and the blanks after "Checked By:" are part of the
  // text.
  EXPECT_NE(header.find("|Checked By:      |"), std::string::npos);
  // The last 26 characters are two newlines, the 13 characters of "Date Checked:" and 11 blanks.
  EXPECT_EQ(header.substr(header.size() - 26), "\n\nDate Checked:           ");

  // Asks for page 3, which appears in the right part as "Page 3".
  const report::HeaderParts parts = report::pageHeaderParts(header, 3);
  // A bar or "%d" in the file name stays in the left part as it stands.
  EXPECT_EQ(parts.left,
            "TEV  Version 3.03.0001\nFile Name = /data/a|b 50%done.dat\nRun Date = "
            "01-02-2027\nRun Time = 03:04:05\nInput By:");
  // The centre part keeps its trailing blanks, just as the full header does.
  EXPECT_EQ(parts.centre, "Checked By:      ");
  EXPECT_EQ(parts.right, "Page 3\n\n\n\nDate Checked:           ");
}

TEST(Report, DiagramsFillTheLastTwoPagesInPairs) {
  Composed c;
  plainBeam(c.model, c.results);
  drawing::RunDiagrams diagrams;
  // Different widths make the four pictures unequal, so the comparison also checks which diagram
  // lands in which slot.
  diagrams.beam.width = 1;
  diagrams.shear.width = 2;
  diagrams.moment.width = 3;
  diagrams.deflection.width = 4;
  const report::ReportDocument doc = composeReport(c.model, c.results, c.head, diagrams);
  // Guarantees six blocks exist before the tail is cut from the end.
  ASSERT_GE(doc.blocks.size(), 6u);
  const std::vector<Block> tail(doc.blocks.end() - 6, doc.blocks.end());
  // Beam and shear share the next-to-last page, and moment and deflection share the last. Each
  // pair uses the sizes 400 and 1000 in that order.
  EXPECT_EQ(tail, (std::vector<Block>{report::NewPage{}, Picture{diagrams.beam, 400},
                                      Picture{diagrams.shear, 1000}, report::NewPage{},
                                      Picture{diagrams.moment, 400},
                                      Picture{diagrams.deflection, 1000}}));
}

// Where the INPUT part ends decides whether RESULTS starts a page: below 60 % of the page height
// it does, although every other block only breaks below 80 %.
TEST(Report, ResultsHeadingStartsANewPageBelowSixtyPercent) {
  const report::PageSetup page = report::pageSetupFor(report::Paper::Letter);
  const report::FixedTextMeasurer measurer;
  // sawBreak needs a case where INPUT ends between 60 % and 80 % of the height. Only the 0.6 rule
  // can start a new page there.
  bool sawBreak = false;  // a break that only the 0.6 check makes
  bool sawSamePage = false;
  // Adding sections one at a time pushes the end of INPUT down the page, until some counts cross
  // 60 %.
  for (int sections = 1; sections <= 30; ++sections) {
    Composed c;
    plainBeam(c.model, c.results);
    c.model.numSections = static_cast<int16_t>(sections);
    const std::vector<report::Page> pages = report::layoutReport(c.compose(), page, measurer);
    // The lowest point of the body before the RESULTS heading, and the pages of both.
    int inputEnd = 0, inputPage = 0, resultsPage = 0;
    for (const report::Page& p : pages) {
      for (const report::PageItem& item : p.items) {
        const auto* t = std::get_if<report::PlacedText>(&item);
        if (t != nullptr && t->text == "RESULTS") {
          resultsPage = p.number;
          break;
        }
        const auto* l = std::get_if<report::PlacedLine>(&item);
        // Only lines below marginTop count; lines at or above it never move inputEnd.
        if (l != nullptr && std::max(l->y1, l->y2) > page.marginTop) {
          // When INPUT carries on to a new page, the lowest point found on earlier pages no longer
          // matters.
          if (p.number != inputPage) {
            inputEnd = 0;
          }
          inputEnd = std::max({inputEnd, l->y1, l->y2});
          inputPage = p.number;
        }
      }
      if (resultsPage != 0) {
        break;
      }
    }
    ASSERT_NE(resultsPage, 0);
    // y grows downward, so a larger inputEnd means INPUT ends lower on the page.
    const bool below = inputEnd > 0.6 * page.height;
    EXPECT_EQ(resultsPage, below ? inputPage + 1 : inputPage) << sections << " sections";
    sawSamePage |= !below;
    sawBreak |= below && inputEnd <= 0.8 * page.height;
  }
  // Both outcomes have to occur within the 30 sizes, so the loop checks both sides of the 60 %
  // threshold.
  EXPECT_TRUE(sawBreak);
  EXPECT_TRUE(sawSamePage);
}

}  // namespace
}  // namespace tev
