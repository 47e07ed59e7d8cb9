#include "core/drawing/influence_diagram.h"

#include <gtest/gtest.h>

#include "core/drawing/diagram_frame.h"
#include "core/drawing/result_diagrams.h"
#include "engine/beam_fixtures.h"
#include "list_queries.h"

namespace tev::drawing {
namespace {

using testing::all;
using tev::testing::addTruck;
using tev::testing::beamOn;

constexpr int kW = 9000, kH = 3600;

BeamModel spanWithTruck() {
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  m.forceUnit = true;
  addTruck(m, {0.0f, 2.0f}, {30000.0f, 10000.0f});
  return m;
}

// The shear line of a simple span at 4: from 0 down to -0.4 at 4, straight up to 0.6, down to 0
// at the end; scaled to its largest value 0.6, the jump is one vertical step at the station.
TEST(InfluenceDiagramTest, LineJumpsSharplyAtItsStation) {
  const BeamModel m = spanWithTruck();
  const auto basis = influence::InfluenceBasis::of(m);
  ASSERT_TRUE(basis.has_value());
  const influence::InfluenceLine line = basis->line({Quantity::Shear, 0, 4.0f});
  const DisplayList list = drawInfluenceDiagram(m, line, {0.0f, 5.0f, 10.0f}, {}, kW, kH);
  const DiagramFrame frame(10.0f, kW, kH);
  const std::vector<Polyline> red = all<Polyline>(list, kRed);
  ASSERT_EQ(red.size(), 1u);
  // The curve starts, as every result curve does, with a line from the axis's start to itself.
  const std::vector<Point> expected = {
      {frame.left(), frame.axisY()},        {frame.left(), frame.axisY()},
      {frame.x(0.0f), frame.y(0.0f, 0.6f)}, {frame.x(4.0f), frame.y(-0.4f, 0.6f)},
      {frame.x(4.0f), frame.y(0.6f, 0.6f)}, {frame.x(5.0f), frame.y(0.5f, 0.6f)},
      {frame.x(10.0f), frame.y(0.0f, 0.6f)}};
  EXPECT_EQ(red[0].points, expected);
  const std::vector<Text> texts = all<Text>(list);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "INFLUENCE LINE, SHEAR AT 4 m");
  EXPECT_TRUE(all<Polyline>(list, Rgb{0, 0, 255}).empty());
  // The station is marked down to the title.
  const std::vector<Polyline> marker = all<Polyline>(list, kStationMarkerColor);
  ASSERT_EQ(marker.size(), 1u);
  EXPECT_EQ(marker[0].points, (std::vector<Point>{{frame.x(4.0f), 0}, {frame.x(4.0f), 2880}}));
}

// The governing truck stands on the line: each axle on the beam an arrow whose tip touches the
// line at its position, over a dashed ordinate, and the value it gives written beneath.
TEST(InfluenceDiagramTest, TruckStandsOnTheLine) {
  const BeamModel m = spanWithTruck();
  const auto basis = influence::InfluenceBasis::of(m);
  ASSERT_TRUE(basis.has_value());
  const influence::InfluenceLine line = basis->line({Quantity::Moment, 0, 4.0f});
  // Facing Left with the front axle on 4 and the rear at 6: 30 x 2.4 + 10 x 1.6 = 88 kN*m.
  const DisplayList list =
      drawInfluenceDiagram(m, line, {0.0f, 5.0f, 10.0f}, {1, Direction::Left, 4.0f}, kW, kH);
  const DiagramFrame frame(10.0f, kW, kH);
  const Rgb blue{0, 0, 255};
  std::vector<Point> ordinates;
  for (const Polyline& p : all<Polyline>(list, blue)) {
    if (p.pen.style == LineStyle::Dashed) {
      ordinates.push_back(p.points.back());
      EXPECT_EQ(p.points.front().y, frame.axisY());
    }
  }
  const std::vector<Point> tips = {{frame.x(4.0f), frame.y(2.4f, 2.4f)},
                                   {frame.x(6.0f), frame.y(1.6f, 2.4f)}};
  EXPECT_EQ(ordinates, tips);
  // The heavier axle's shaft is a tenth of the height long, the lighter a third of that.
  std::vector<int> shafts;
  for (const Polyline& p : all<Polyline>(list, blue)) {
    if (p.pen.style == LineStyle::Solid && p.points.front().x == p.points.back().x) {
      shafts.push_back(p.points.front().y - p.points.back().y);
    }
  }
  EXPECT_EQ(shafts, (std::vector<int>{360, 120}));
  const std::vector<Text> texts = all<Text>(list);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "Truck 1 facing Left, front axle at 4 m: 88 kN*m");
  EXPECT_FALSE(texts[1].bold);
}

}  // namespace
}  // namespace tev::drawing
