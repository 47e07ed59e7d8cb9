/*
 * Checks the tables built from a run's results. staticResultTable gives one value per support or
 * station, and boundResultTable gives an envelope value with the truck, front-axle position and
 * direction that produced it. Fixture sets up two supports and three stations in arrays indexed
 * from 1. fillBounds gives all ten envelopes the same contents, so one expected row set serves
 * every quantity-bound pair. The tests also check the column widths and heading height each table
 * reports.
 */
#include "core/results/result_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/text/number_text.h"

namespace tev {
namespace {

using Row = std::vector<std::string>;

// Two supports, three stations; the reaction of support 1 is 12500 N.
struct Fixture {
  BeamModel model;
  RunResults results;

  Fixture() {
    model.unitSystem = true;
    model.numSupports = 2;
    model.supportDist[1] = 0.0f;
    model.supportDist[2] = 10.0f;
    model.numTrucks = 2;
    model.truckName[1] = "HS20";
    model.truckName[2] = "Tandem";

    results.numStations = 3;
    results.stationDist = {0.0f, 0.0f, 5.0f, 10.0f};
    results.shear = {0.0f, 12500.0f, -2500.0f, 0.0f};
    results.moment = {0.0f, 0.0f, 31250.0f, -1500.0f};
    results.deflection = {0.0f, 0.0f, -3.25f, 0.0f};
    results.rotation = {0.0f, -0.125f, 0.0f, 1250.0f};
    // The reaction table reads solution by support number, at indexes 1 and 2; it has two rows, so
    // the later entries do not appear.
    results.solution = {0.0, 12500.0, 7500.123456789, 0.0, 0.0};
  }
};

TEST(StaticResultTable, ForcesFollowTheForceUnitAndReactionsAreShownAsFloats) {
  Fixture f;
  f.model.forceUnit = true;
  // With forceUnit set, reactions are divided by 1000, so 12500 N becomes 12.5 kN; the support
  // distances come from supportDist.
  const ResultTable kn = staticResultTable(Quantity::Reaction, f.model, f.results);
  // 7500.123456789 is rounded to single precision (7500.1235...) before it is divided and written.
  EXPECT_EQ(kn.rows, (std::vector<Row>{{" 1", " 0", " 12.5"}, {" 2", " 10", " 7.500124"}}));
  // Reaction tables report a heading height of 500, and station tables 400.
  EXPECT_EQ(kn.headingHeight, 500);

  f.model.forceUnit = false;
  const ResultTable n = staticResultTable(Quantity::Reaction, f.model, f.results);
  EXPECT_EQ(n.rows, (std::vector<Row>{{" 1", " 0", " 12500"}, {" 2", " 10", " 7500.124"}}));
  EXPECT_EQ(n.heading, (Row{"Support Number", "Distance to Support (m)", "Reaction (N)"}));
}

TEST(StaticResultTable, StationTables) {
  struct Case {
    Quantity q;
    bool kilo;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {Quantity::Shear, true, {" 12.5", "-2.5", " 0"}},
      {Quantity::Shear, false, {" 12500", "-2500", " 0"}},
      {Quantity::Moment, true, {" 0", " 31.25", "-1.5"}},
      {Quantity::Moment, false, {" 0", " 31250", "-1500"}},
      {Quantity::Deflection, true, {" 0", "-3.25", " 0"}},
      {Quantity::Rotation, true, {"-0.125", " 0", " 1250"}},
  };
  const std::string distances[] = {" 0", " 5", " 10"};
  for (const Case& c : cases) {
    SCOPED_TRACE(staticValueHeading(c.q, {true, c.kilo}));
    Fixture f;
    // Only forces follow the force unit: rotation 1250 stays 1250 even in the kilo case.
    f.model.forceUnit = c.kilo;
    const ResultTable table = staticResultTable(c.q, f.model, f.results);
    ASSERT_EQ(table.rows.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(table.rows[i], (Row{distances[i], c.values[i]}));
    }
    // Both columns of a static station table are 1500 wide.
    EXPECT_EQ(table.columnWidths, (std::vector<int>{1500, 1500}));
    EXPECT_EQ(table.headingHeight, 400);
  }
}

// Station 1 from the fixed loads alone, station 2 from truck 2 facing Right, station 3 from
// truck 1 facing Left; the value at each station is 12500, -2500 and 0.5.
struct EnvelopeCase {
  Quantity q;
  Bound b;
  Envelope RunResults::*member;
};

const EnvelopeCase kEnvelopes[] = {
    {Quantity::Reaction, Bound::Upper, &RunResults::reactionUpper},
    {Quantity::Reaction, Bound::Lower, &RunResults::reactionLower},
    {Quantity::Shear, Bound::Upper, &RunResults::shearUpper},
    {Quantity::Shear, Bound::Lower, &RunResults::shearLower},
    {Quantity::Moment, Bound::Upper, &RunResults::momentUpper},
    {Quantity::Moment, Bound::Lower, &RunResults::momentLower},
    {Quantity::Deflection, Bound::Upper, &RunResults::deflectionUpper},
    {Quantity::Deflection, Bound::Lower, &RunResults::deflectionLower},
    {Quantity::Rotation, Bound::Upper, &RunResults::rotationUpper},
    {Quantity::Rotation, Bound::Lower, &RunResults::rotationLower},
};

// Every envelope gets four entries, with index 0 unused. A truck of 0 with Direction::None is the
// fixed-load case, and the table shows it as dashes.
void fillBounds(Fixture& f) {
  for (const EnvelopeCase& c : kEnvelopes) {
    Envelope& e = f.results.*c.member;
    e.resize(4);
    e.value = {0.0f, 12500.0f, -2500.0f, 0.5f};
    e.pos = {0.0f, 3.0f, -4.5f, 12.25f};
    e.truck = {0, 0, 2, 1};
    e.dir = {Direction::None, Direction::None, Direction::Right, Direction::Left};
  }
}

TEST(BoundResultTable, RowsNameTruckPositionAndDirection) {
  for (bool kilo : {true, false}) {
    for (Quantity q : kQuantities) {
      for (Bound b : {Bound::Upper, Bound::Lower}) {
        Fixture f;
        fillBounds(f);
        f.model.forceUnit = kilo;
        SCOPED_TRACE(boundValueHeading(q, b, unitsOf(f.model)));
        // In kN only forces are divided by 1000, so 0.5 becomes 0.0005; deflection and rotation
        // keep 0.5 whatever the force unit.
        const bool divided = kilo && q != Quantity::Deflection && q != Quantity::Rotation;
        const std::vector<std::string> values =
            divided ? std::vector<std::string>{" 12.5", "-2.5", " 0.0005"}
                    : std::vector<std::string>{" 12500", "-2500", " 0.5"};
        // Rows without a truck show dashes for name, position and direction. A negative position
        // such as -4.5 has no leading blank, while a positive one has.
        const std::vector<Row> tails = {{values[0], "--------", "---------", "---------"},
                                        {values[1], "Tandem", "-4.5", "Right"},
                                        {values[2], "HS20", " 12.25", "Left"}};
        const ResultTable table = boundResultTable(q, b, f.model, f.results);
        EXPECT_EQ(table.heading, boundTableHeading(q, b, unitsOf(f.model)));
        EXPECT_EQ(table.headingHeight, 500);
        // A reaction table has one row per support, two here, so it takes only envelope entries 1
        // and 2; station tables take all three.
        const std::size_t rows = q == Quantity::Reaction ? 2 : 3;
        ASSERT_EQ(table.rows.size(), rows);
        for (std::size_t i = 0; i < rows; ++i) {
          const Row head = q == Quantity::Reaction
                               ? Row{" " + std::to_string(i + 1), i == 0 ? " 0" : " 10"}
                               : Row{std::vector<std::string>{" 0", " 5", " 10"}[i]};
          Row expected = head;
          expected.insert(expected.end(), tails[i].begin(), tails[i].end());
          EXPECT_EQ(table.rows[i], expected);
        }
        if (q != Quantity::Reaction) {
          // Station bound tables have five columns: distance, value, truck name, front-axle
          // position and direction.
          EXPECT_EQ(table.columnWidths, (std::vector<int>{900, 1500, 2000, 1500, 1500}));
        }
      }
    }
  }
}

TEST(BoundResultTable, EachBoundComesFromItsOwnEnvelope) {
  Fixture f;
  fillBounds(f);
  // Each envelope gets a distinct value at index 1, from 1 to 10 in kEnvelopes order, so a table
  // built from the wrong envelope would show the wrong number.
  float mark = 1.0f;
  for (const EnvelopeCase& c : kEnvelopes) {
    (f.results.*c.member).value[1] = mark++;
  }
  mark = 1.0f;
  for (const EnvelopeCase& c : kEnvelopes) {
    const std::size_t valueColumn = c.q == Quantity::Reaction ? 2 : 1;
    // Row 0 shows envelope index 1, the entry marked above.
    EXPECT_EQ(boundResultTable(c.q, c.b, f.model, f.results).rows[0][valueColumn],
              numberText(mark++));
  }
}

}  // namespace
}  // namespace tev
