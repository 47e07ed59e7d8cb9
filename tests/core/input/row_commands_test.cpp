/*
 * Checks the row commands on the input tables. Insert, delete and add move a table's items within
 * the model's 1-based arrays and change its count. Each returns a RowOutcome with whether it was
 * done, the row to make current and a message. At a table's maximum or minimum the command is
 * refused, and the model stays equal to before.
 */
#include "core/input/row_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tev {
namespace {

// Point loads 1 to 4 are named P1 to P4, at distance i and magnitude 100*i, so a moved row shows
// where it went.
BeamModel fourPointLoads() {
  BeamModel m;
  initNewProject(m);
  m.numPointLoads = 4;
  for (int i = 1; i <= 4; ++i) {
    const auto s = static_cast<std::size_t>(i);
    m.pointLoadDesc[s] = "P" + std::to_string(i);
    m.pointLoadDist[s] = static_cast<float>(i);
    m.pointLoadMag[s] = 100.0f * static_cast<float>(i);
  }
  return m;
}

std::vector<std::string> descriptions(const BeamModel& m) {
  std::vector<std::string> out;
  for (int i = 1; i <= m.numPointLoads; ++i) {
    out.push_back(m.pointLoadDesc[static_cast<std::size_t>(i)]);
  }
  return out;
}

TEST(RowCommands, InsertEmptiesTheRowAndMovesTheRestDown) {
  BeamModel m = fourPointLoads();
  const RowOutcome r = insertRow(m, InputTable::PointLoads, 0, 2);
  EXPECT_TRUE(r.done);
  EXPECT_EQ(r.currentRow, 2);
  // Inserting at row 2 shifts P2 to P4 into rows 3 to 5 and leaves row 2 empty. P4's 400 now sits
  // at index 5.
  EXPECT_EQ(descriptions(m), (std::vector<std::string>{"P1", "", "P2", "P3", "P4"}));
  EXPECT_EQ(m.pointLoadDist[2], 0.0f);
  EXPECT_EQ(m.pointLoadMag[2], 0.0f);
  EXPECT_EQ(m.pointLoadMag[5], 400.0f);
}

TEST(RowCommands, AnInsertedSectionKeepsTheInertiaAndWeightOfTheOneBelow) {
  BeamModel m;
  initNewProject(m);
  m.numSections = 2;
  m.sectionDesc[2] = "Pier";
  m.sectionEnd[2] = 40;
  m.sectionInertia[2] = 48000;
  m.sectionWeight[2] = 340;
  m.sectionTolvaFile[2] = "pier.tlv";
  // The new row 2 takes the inertia and weight of the section it was inserted above. Description,
  // end and file move down with that section to row 3.
  insertRow(m, InputTable::Sections, 0, 2);
  EXPECT_EQ(m.numSections, 3);
  EXPECT_EQ(m.sectionDesc[2], "");
  EXPECT_EQ(m.sectionEnd[2], 0.0f);
  EXPECT_EQ(m.sectionInertia[2], 48000.0f);
  EXPECT_EQ(m.sectionWeight[2], 340.0f);
  EXPECT_EQ(m.sectionDesc[3], "Pier");
  EXPECT_EQ(m.sectionEnd[3], 40.0f);
  EXPECT_EQ(m.sectionTolvaFile[3], "pier.tlv");
}

TEST(RowCommands, DeleteMovesTheRestUpAndEmptiesTheLast) {
  BeamModel m = fourPointLoads();
  // Deleting the last of four rows makes row 3 current.
  RowOutcome r = deleteRow(m, InputTable::PointLoads, 0, 4);
  EXPECT_EQ(r.currentRow, 3);
  r = deleteRow(m, InputTable::PointLoads, 0, 1);
  EXPECT_TRUE(r.done);
  EXPECT_EQ(descriptions(m), (std::vector<std::string>{"P2", "P3"}));
  // Deleting row 1 moves the rest up and clears the freed slot 3, so no old value stays behind it.
  EXPECT_EQ(m.pointLoadDesc[3], "");
  EXPECT_EQ(m.pointLoadMag[3], 0.0f);
  // A later Add Row brings back an empty item.
  addRow(m, InputTable::PointLoads, 0);
  EXPECT_EQ(descriptions(m), (std::vector<std::string>{"P2", "P3", ""}));
}

TEST(RowCommands, LimitsAndTheirMessages) {
  struct Case {
    InputTable table;
    int count;
    std::string add, insert;
  };
  // Each table filled to its limit refuses both add and insert. The two messages differ only for
  // point and distributed loads. With 3 supports the hinge limit is one.
  const std::vector<Case> atMaximum = {
      {InputTable::Supports, 12, "The maximum number of supports = 12. ",
       "The maximum number of supports = 12. "},
      {InputTable::Sections, 100, "The maximum number of sections = 100. ",
       "The maximum number of sections = 100. "},
      {InputTable::Hinges, 1, "The maximum number of hinges = number of supports minus two.",
       "The maximum number of hinges = number of supports minus two."},
      {InputTable::PointLoads, 100, "The maximum number of pointloads = 100",
       "The maximum number of point loads = 100"},
      {InputTable::DistLoads, 100, "The maximum number of distloads = 100",
       "The maximum number of distributed loads = 100"},
      {InputTable::TruckAxles, 20, "The maximum number of axles = 20",
       "The maximum number of axles = 20"},
  };
  for (const Case& c : atMaximum) {
    SCOPED_TRACE(static_cast<int>(c.table));
    BeamModel m;
    initNewProject(m);
    m.numSupports = 3;
    m.numTrucks = 1;
    // The count is set directly, with truck 1 as the active truck for the axle table.
    detail::setItemCount(m, c.table, 1, c.count);
    const BeamModel before = m;
    EXPECT_EQ(addRow(m, c.table, 1).message, c.add);
    EXPECT_EQ(insertRow(m, c.table, 1, 1).message, c.insert);
    EXPECT_EQ(m, before);
  }

  BeamModel m;
  initNewProject(m);
  const BeamModel before = m;
  // A new project is at the supports' minimum, so the delete is refused with a message. Deleting
  // section row 1 is refused with no message.
  const RowOutcome supports = deleteRow(m, InputTable::Supports, 0, 1);
  EXPECT_FALSE(supports.done);
  EXPECT_EQ(supports.message, "The minimum number of supports = 2. ");
  const RowOutcome sections = deleteRow(m, InputTable::Sections, 0, 1);
  EXPECT_FALSE(sections.done);
  EXPECT_EQ(sections.message, "");
  EXPECT_EQ(m, before);
}

TEST(RowCommands, AxleRowsNeedAnActiveTruck) {
  BeamModel m;
  initNewProject(m);
  // With truck index 0 there is no active truck, so adding an axle is refused and the count at
  // index 0 stays zero.
  EXPECT_FALSE(addRow(m, InputTable::TruckAxles, 0).done);
  EXPECT_EQ(m.truckNumAxles[0], 0);
}

}  // namespace
}  // namespace tev
