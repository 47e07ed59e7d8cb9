/*
 * Checks the status-line helpers of the results window: which station or support lies nearest a
 * distance, the text for a row of the static and bound tables, and the tab-separated copy of a
 * table. Fixture builds a two-support model and its results in arrays indexed from 1, so each
 * array holds one more entry than its count. It fills only the envelope entries the tests read.
 */
#include "core/results/result_status.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

// Two supports, stations at 0, 4.99995, 5 and 10, and an upper moment envelope whose station 3
// comes from truck 2 and station 1 from the fixed loads alone.
struct Fixture {
  BeamModel model;
  RunResults results;

  Fixture() {
    model.unitSystem = true;
    model.forceUnit = true;
    model.numSupports = 2;
    model.supportDist[2] = 10.0f;
    model.numTrucks = 2;
    model.truckName[1] = "HS20";
    model.truckName[2] = "Tandem";
    results.numStations = 4;
    // Index 0 is padding; stations 1 to 4 are at 0, 4.99995, 5 and 10.
    results.stationDist = {0.0f, 0.0f, 4.99995f, 5.0f, 10.0f};
    results.moment = {0.0f, 0.0f, 1000.0f, 31250.0f, 0.0f};
    results.truckRun = true;
    // Each envelope is sized to one entry per station plus index 0.
    for (Envelope* e : {&results.momentUpper, &results.momentLower, &results.reactionUpper,
                        &results.reactionLower}) {
      e->resize(5);
    }
    results.momentUpper.value[3] = 31250.0f;
    // Truck 2 governs the upper moment at station 3. The lower moment keeps the truck that resize
    // left, and its status text reports that as the fixed loads alone.
    results.momentUpper.truck[3] = 2;
    results.momentUpper.pos[3] = 3.5f;
    results.momentUpper.dir[3] = Direction::Right;
    results.momentLower.value[3] = -1500.0f;
    results.reactionUpper.value[2] = 12500.0f;
    results.reactionUpper.truck[2] = 1;
    results.reactionUpper.pos[2] = -4.25f;
    results.reactionUpper.dir[2] = Direction::Left;
  }
};

TEST(ResultStatus, NearestStationAndSupport) {
  Fixture f;
  // Each distance maps to the station nearest it: 2.4 is nearer 0 than 4.99995, so it gives
  // station 1, while 2.6 gives station 2. Distances off either end go to the first or last
  // station.
  const std::pair<float, int> cases[] = {{-3.0f, 1}, {0.0f, 1}, {2.4f, 1}, {2.6f, 2},
                                         {5.0f, 3},  {7.4f, 3}, {7.6f, 4}, {12.0f, 4}};
  for (const auto& [distance, station] : cases) {
    EXPECT_EQ(nearestStation(f.results, distance), station) << distance;
  }
  // With no stations the answer is 0, which names no station.
  EXPECT_EQ(nearestStation(RunResults{}, 1.0f), 0);
  // Supports at 0 and 10: halfway keeps the first.
  EXPECT_EQ(nearestSupport(f.model, 4.0f), 1);
  EXPECT_EQ(nearestSupport(f.model, 5.0f), 1);
  EXPECT_EQ(nearestSupport(f.model, 5.5f), 2);
  // Beyond the last support, the last support is the nearest.
  EXPECT_EQ(nearestSupport(f.model, 40.0f), 2);
}

TEST(ResultStatus, StationStatusNamesDistanceValueAndBothBoundsAfterATruckRun) {
  Fixture f;
  // After a truck run the line gives both bounds, each divided by 1000 for the kN force unit, so
  // 31250 prints as 31.25 kN*m.
  EXPECT_EQ(stationStatus(Quantity::Moment, 3, f.model, f.results),
            "Distance 5 m: Upper Bound Moment = 31.25 kN*m, Lower Bound Moment = -1.5 kN*m");
  // Without a truck run only the static value is shown, and with forceUnit false it stays
  // undivided in N*m.
  f.results.truckRun = false;
  f.model.forceUnit = false;
  EXPECT_EQ(stationStatus(Quantity::Moment, 3, f.model, f.results),
            "Distance 5 m: Moment = 31250 N*m");
}

TEST(ResultStatus, BoundRowStatusNamesTheGoverningTruck) {
  Fixture f;
  // The line names the truck by number and name, gives the front-axle position from pos, and gives
  // the facing from dir.
  EXPECT_EQ(boundRowStatus(Quantity::Moment, Bound::Upper, 3, f.model, f.results),
            "Upper Bound Moment at 5 m = 31.25 kN*m, truck 2 \"Tandem\" with its front axle at "
            "3.5 m, facing Right");
  EXPECT_EQ(boundRowStatus(Quantity::Moment, Bound::Lower, 3, f.model, f.results),
            "Lower Bound Moment at 5 m = -1.5 kN*m, from the fixed loads alone (no truck on the "
            "beam)");
  // For a reaction the index is a support number, and the line adds that support's distance, 10 m
  // for support 2.
  EXPECT_EQ(boundRowStatus(Quantity::Reaction, Bound::Upper, 2, f.model, f.results),
            "Upper Bound Reaction at support 2 (10 m) = 12.5 kN, truck 1 \"HS20\" with its front "
            "axle at -4.25 m, facing Left");
  // In English units the moment takes the unit of the bound table's heading.
  f.model.unitSystem = false;
  EXPECT_EQ(boundRowStatus(Quantity::Moment, Bound::Lower, 3, f.model, f.results),
            "Lower Bound Moment at 5 ft. = -1.5 Kip*ft., from the fixed loads alone (no truck on "
            "the beam)");
  f.model.forceUnit = false;
  EXPECT_EQ(boundRowStatus(Quantity::Moment, Bound::Lower, 3, f.model, f.results),
            "Lower Bound Moment at 5 ft. = -1500 ft.*lbs., from the fixed loads alone (no truck "
            "on the beam)");
}

TEST(ResultStatus, TabSeparatedTextHasTheHeadingAndTheChosenRowsUnpadded) {
  ResultTable table;
  table.heading = {"Distance (m)", "Shear (kN)"};
  // Cells carry a leading blank before positive numbers, and the copy strips that blank.
  table.rows = {{" 0", " 12.5"}, {" 5", "-2.5"}, {" 10", " 0"}};
  EXPECT_EQ(tabSeparatedText(table), "Distance (m)\tShear (kN)\n0\t12.5\n5\t-2.5\n10\t0\n");
  // The second argument picks rows counting from 1, in the order given: row 3, then row 1.
  EXPECT_EQ(tabSeparatedText(table, {3, 1}), "Distance (m)\tShear (kN)\n10\t0\n0\t12.5\n");
}

}  // namespace
}  // namespace tev
