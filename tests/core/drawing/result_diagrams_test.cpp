/*
 * Tests the drawing functions for diagrams against exact coordinates on a 9000 by 4000 surface.
 * The frame maps beam distance and value to points and back, and the quantity and envelope
 * diagrams draw their curves, axis, supports, hinges and title in it. The results beam, the truck
 * views and the station marker are checked by counting two-point lines between expected points.
 * Every expected number follows from the constants and xAt below.
 */
#include "core/drawing/result_diagrams.h"

#include <gtest/gtest.h>

#include "drawing/list_queries.h"
#include "engine/beam_fixtures.h"

namespace tev::drawing {
namespace {

using namespace tev::drawing::testing;
using tev::testing::addDistLoad;
using tev::testing::addHinge;
using tev::testing::addPointLoad;
using tev::testing::addTruck;
using tev::testing::beamOn;

// A surface of 9000 by 4000: the frame runs from 900 to 8100 (span 7200), the axis at 1800, the
// full scale 1200 from it; on a beam 10 long a distance d stands at 900 + 720 d.
constexpr int W = 9000;
constexpr int H = 4000;
constexpr int kAxis = 1800;
// Truncates like the frame, so xAt(2.5) = 900 + 1800 = 2700.
int xAt(float d) {
  return 900 + static_cast<int>(720 * d);
}

// Quarter points of a 10-long beam; every value vector here has five entries to match.
const std::vector<float> kStations{0, 2.5f, 5, 7.5f, 10};

TEST(DiagramFrame, MapsDistancesAndValuesBothWays) {
  const DiagramFrame frame(10, W, H);
  EXPECT_EQ(frame.left(), 900);
  EXPECT_EQ(frame.right(), 8100);
  EXPECT_EQ(frame.axisY(), kAxis);
  EXPECT_EQ(frame.x(2.5f), xAt(2.5f));
  // A value equal to the scale reaches the full 1200 above the axis; its negative reaches 1200
  // below.
  EXPECT_EQ(frame.y(50, 50), kAxis - 1200);
  EXPECT_EQ(frame.y(-50, 50), kAxis + 1200);
  EXPECT_FLOAT_EQ(frame.distanceAt(xAt(2.5f)), 2.5f);
  // (1260 - 900) / 720 = 0.5.
  EXPECT_FLOAT_EQ(frame.distanceAt(1260), 0.5f);
  // 600 above the axis is half of 1200, so half of 50.
  EXPECT_FLOAT_EQ(frame.valueAt(kAxis - 600, 50), 25.0f);
  EXPECT_FLOAT_EQ(frame.valueAt(kAxis + 1200, 50), -50.0f);

  // A beam of length 0 and a scale of 0 keep to the start of the axis and the axis itself.
  const DiagramFrame empty(0, W, H);
  EXPECT_EQ(empty.x(3), 900);
  EXPECT_EQ(empty.distanceAt(4000), 0.0f);
  EXPECT_EQ(frame.y(12, 0), kAxis);
  EXPECT_EQ(frame.valueAt(100, 0), 0.0f);
}

TEST(QuantityDiagram, DrawsTheScaleAtThreeTenthsOfTheHeightEitherSide) {
  const BeamModel m = beamOn({0, 10}, 10);
  // The largest magnitude 50 equals the scale passed below, so 50 and -50 reach the full height.
  const std::vector<float> values{0, 50, 20, -50, 0};
  const DisplayList list =
      drawQuantityDiagram(m, Quantity::Moment, "MOMENT DIAGRAM", kStations, values, 50, W, H);
  const auto red = all<Polyline>(list, kRed);
  ASSERT_EQ(red.size(), 1u);
  // From the start of the axis to itself, then through every station.
  EXPECT_EQ(red[0].points, (std::vector<Point>{{900, kAxis},
                                               {900, kAxis},
                                               {900, kAxis},
                                               {xAt(2.5f), kAxis - 1200},
                                               {xAt(5), kAxis - 480},
                                               {xAt(7.5f), kAxis + 1200},
                                               {8100, kAxis}}));
  EXPECT_EQ(red[0].pen.width, 0);
  EXPECT_EQ(linesBetween(list, {900, kAxis}, {8100, kAxis}), 1);

  const auto titles = all<Text>(list);
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0].text, "MOMENT DIAGRAM");
  // 3150 is 0.35 W and 3400 is 0.85 H for this moment title.
  EXPECT_EQ(titles[0].at, (Point{3150, 3400}));
  EXPECT_TRUE(titles[0].bold);
  // The title keeps below the lowest point of the curve and the support triangles.
  EXPECT_GT(titles[0].at.y, kAxis + 1200);
  EXPECT_LE(titles[0].at.y + titles[0].height, H);
}

TEST(QuantityDiagram, AScaleOfZeroDrawsTheCurveAlongTheAxis) {
  const BeamModel m = beamOn({0, 10}, 10);
  // With a scale of 0 every point lies on the axis, whatever the values.
  const std::vector<float> zeros(5, 0.0f);
  const auto red = all<Polyline>(
      drawQuantityDiagram(m, Quantity::Shear, "SHEAR DIAGRAM", kStations, zeros, 0, W, H), kRed);
  ASSERT_EQ(red.size(), 1u);
  for (const Point& p : red[0].points) {
    EXPECT_EQ(p.y, kAxis);
  }
}

TEST(QuantityDiagram, FrameShowsSupportsBelowTheAxisAndHingesOnIt) {
  BeamModel m = beamOn({0, 4, 10}, 10);
  const auto draw = [&m] {
    return drawQuantityDiagram(m, Quantity::Deflection, "DEFLECTION DIAGRAM", kStations,
                               std::vector<float>(5, 1.0f), 1, W, H);
  };
  // No hinges yet, so no circles.
  EXPECT_TRUE(all<Circle>(draw()).empty());
  const auto supports = triangles(draw());
  ASSERT_EQ(supports.size(), 3u);
  // The apex sits on the axis at the support; the base is 360 below and 180 to either side.
  EXPECT_EQ(supports[1].points,
            (std::vector<Point>{
                {xAt(4), kAxis}, {xAt(4) - 180, kAxis + 360}, {xAt(4) + 180, kAxis + 360}}));
  EXPECT_EQ(all<Text>(draw())[0].at.x, 2700);  // deflection titles start at 0.3 W

  addHinge(m, 7);
  const auto circles = all<Circle>(draw());
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].centre, (Point{xAt(7), kAxis}));
  // The hinge circle sits on the axis with radius 48.
  EXPECT_EQ(circles[0].radius, 48);
}

TEST(EnvelopeDiagram, DrawsTheUpperBoundInGreenThenTheLowerInBlue) {
  const BeamModel m = beamOn({0, 10}, 10);
  const std::vector<float> upper{0, 10, 20, 10, 0};
  const std::vector<float> lower{0, -5, -20, -5, 0};
  const DisplayList list =
      drawEnvelopeDiagram(m, Quantity::Shear, kStations, upper, lower, 20, W, H);
  EXPECT_EQ(texts(list), std::vector<std::string>{"SHEAR ENVELOPE"});
  const auto curves = all<Polyline>(list);
  ASSERT_GE(curves.size(), 2u);
  // The bound curves are the last two polylines; the earlier ones belong to the frame.
  const Polyline& green = curves[curves.size() - 2];
  const Polyline& blue = curves.back();
  EXPECT_EQ(green.pen.color, kGreen);
  EXPECT_EQ(blue.pen.color, kBlue);
  // Index 4 is station 5 after the two lead-in points; 20 at scale 20 is the full 1200 above.
  EXPECT_EQ(green.points[4], (Point{xAt(5), kAxis - 1200}));
  EXPECT_EQ(blue.points[0], (Point{900, kAxis}));
  EXPECT_EQ(blue.points[4], (Point{xAt(5), kAxis + 1200}));
}

TEST(ResultsBeam, ABeamOfLengthZeroDrawsEverythingAtTheLeftEndWithoutOutline) {
  BeamModel m = beamOn({0, 0}, 0);
  addPointLoad(m, 0, 100);
  const DisplayList list = drawResultsBeam(m, 0, W, H);
  // No cyan appears, and every polygon is white-filled at x 900.
  EXPECT_FALSE(anyInColour(list, kCyan));
  for (const Primitive& item : list.items) {
    if (const auto* p = std::get_if<Polygon>(&item)) {
      EXPECT_EQ(p->fill.color, kWhite);
      EXPECT_EQ(p->points[0].x, 900);
    }
  }
  EXPECT_EQ(triangles(list).size(), 2u);
  // The beam line is at 1600; the point load's arrow is H / 5 = 800 long.
  EXPECT_EQ(linesBetween(list, {900, 1600}, {900, 800}), 1);  // the load, H / 5
  EXPECT_EQ(texts(list), std::vector<std::string>{"BEAM DIAGRAM"});
  EXPECT_EQ(all<Text>(list)[0].at.x, 3150);
}

TEST(ResultsBeam, UpwardDistributedLoadsAreDrawnToo) {
  // Scaled by the largest absolute magnitude: loads that all act upward still show.
  BeamModel m = beamOn({0, 10}, 10);
  // The larger magnitude 500 gets the full 800 height and 250 gets 400.
  addDistLoad(m, 2, 4, -500);
  addDistLoad(m, 6, 8, -250);
  const DisplayList up = drawResultsBeam(m, 0, W, H);
  const auto rects = all<Rectangle>(up);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].corner1, (Point{xAt(2), 1600 - 800}));
  EXPECT_EQ(rects[1].corner1, (Point{xAt(6), 1600 - 400}));
  // Half-arrowheads at the top corners, half of the head size H / 20 = 200 wide.
  EXPECT_EQ(linesBetween(up, {xAt(2), 800}, {xAt(2) - 100, 1000}), 1);
  EXPECT_EQ(linesBetween(up, {xAt(4), 800}, {xAt(4) + 100, 1000}), 1);

  // Downward loads as before: heads at the lower corners.
  m.distLoadMag[1] = 500;
  m.distLoadMag[2] = 250;
  const DisplayList down = drawResultsBeam(m, 0, W, H);
  EXPECT_EQ(all<Rectangle>(down)[0].corner1, (Point{xAt(2), 800}));
  EXPECT_EQ(linesBetween(down, {xAt(2), 1600}, {xAt(2) - 100, 1400}), 1);
}

TEST(ResultsBeam, WithTrucksTheBeamSitsHighAndTheCurrentTruckStandsOnTheRoad) {
  BeamModel m = beamOn({0, 10}, 10);
  addTruck(m, {0, 4}, {1000, 2000});
  addTruck(m, {0, 2, 3}, {500, 500, 500});
  // Truck 2 is current, so the beam drops to 0.6 H and the road is drawn at 1400.
  const DisplayList list = drawResultsBeam(m, 2, W, H);
  EXPECT_EQ(all<Polygon>(list, kBlack)[0].points[0], (Point{900, 2400}));  // 0.6 H
  const int road = 1400;
  EXPECT_EQ(linesBetween(list, {900, road}, {8100, road}), 1);
  EXPECT_EQ(linesBetween(list, {xAt(2), road}, {xAt(2), road - 800}), 1);
  EXPECT_EQ(linesBetween(list, {xAt(3), road}, {xAt(3), road - 800}), 1);
  // Truck 1's axle at 4 is absent because only the current truck is drawn.
  EXPECT_EQ(linesBetween(list, {xAt(4), road}, {xAt(4), road - 800}), 0);  // truck 1's axle
}

TEST(ResultsBeam, TheGoverningTruckStandsOnTheBeamAtItsPositionAndDirection) {
  BeamModel m = beamOn({0, 10}, 10);
  addPointLoad(m, 5, 500);
  addTruck(m, {0, 4}, {1000, 2000});
  m.distributionFactor = 0.5f;
  // One scale for point loads and axles: the larger of 500 and 2000 x 0.5.
  const DisplayList left = drawBeamWithTruckAt(m, 1, Direction::Left, 2, W, H);
  const int beam = 2400;
  EXPECT_EQ(linesBetween(left, {xAt(2), beam}, {xAt(2), beam - 400}), 1);
  EXPECT_EQ(linesBetween(left, {xAt(6), beam}, {xAt(6), beam - 800}), 1);
  EXPECT_EQ(linesBetween(left, {xAt(5), beam}, {xAt(5), beam - 400}), 1);
  EXPECT_EQ(linesBetween(left, {900, 1400}, {8100, 1400}), 0);  // no road line

  // Facing Right with the front at 8, the rear axle stands at 4.
  const DisplayList right = drawBeamWithTruckAt(m, 1, Direction::Right, 8, W, H);
  EXPECT_EQ(linesBetween(right, {xAt(8), beam}, {xAt(8), beam - 400}), 1);
  EXPECT_EQ(linesBetween(right, {xAt(4), beam}, {xAt(4), beam - 800}), 1);

  // The fixed loads alone (truck 0): the point load and nothing else.
  const DisplayList none = drawBeamWithTruckAt(m, 0, Direction::None, 0, W, H);
  EXPECT_EQ(linesBetween(none, {xAt(5), beam}, {xAt(5), beam - 800}), 1);
  // The results beam without its road line and the road's 70 hatch marks.
  EXPECT_EQ(all<Polyline>(none).size(), all<Polyline>(drawResultsBeam(m, 0, W, H)).size() - 71);
}

TEST(StationMarker, IsAThinLineAcrossTheSurfaceAtTheStation) {
  const BeamModel m = beamOn({0, 10}, 10);
  DisplayList list =
      drawEnvelopeDiagram(m, Quantity::Moment, kStations, kStations, kStations, 10, W, H);
  // 7.5 lands at 900 + 720 x 7.5 = 6300, as on the 10-long frame.
  addStationMarker(list, 10, 7.5f);
  const auto marks = all<Polyline>(list, kStationMarkerColor);
  ASSERT_EQ(marks.size(), 1u);
  // The marker spans the whole height from 0 to H.
  EXPECT_EQ(marks[0].points, (std::vector<Point>{{xAt(7.5f), 0}, {xAt(7.5f), H}}));
  EXPECT_EQ(marks[0].pen.width, 0);
}

}  // namespace
}  // namespace tev::drawing
