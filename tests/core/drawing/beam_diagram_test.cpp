/*
 * Checks the display list that drawBeamDiagram builds for beam models made with the engine
 * fixtures, always on the same 9000 by 4500 surface so that every expected coordinate can be
 * worked out by hand from W, H and xAt. Each test draws a model, then picks primitives out of the
 * list by type and colour (a Polygon filled cyan for the profile, Polylines by pen colour,
 * Rectangles, Circles, Texts) and compares their points. The state passed with the model selects
 * the active truck, the reference line position and the highlighted table row; the highlight tests
 * check that red items only repeat black geometry.
 */
#include "core/drawing/beam_diagram.h"

#include <gtest/gtest.h>

#include <utility>

#include "drawing/list_queries.h"
#include "engine/beam_fixtures.h"

namespace tev::drawing {
namespace {

using namespace tev::drawing::testing;
using tev::testing::addDistLoad;
using tev::testing::addHinge;
using tev::testing::addPointLoad;
using tev::testing::addSection;
using tev::testing::addTruck;
using tev::testing::beamOn;

// A surface of 9000 by 4500: left margin 900, drawing width 7200, arrowheads 225; on a beam 10
// long a distance d stands at 900 + 720 d.
constexpr int W = 9000;
constexpr int H = 4500;
// The profile's top edge sits at kLow, and at kHigh when the active truck has axles and the road
// is drawn above the beam.
constexpr int kLow = 1800;   // 0.4 H
constexpr int kHigh = 2700;  // 0.6 H
// The cast truncates rather than rounds; whole metres give exact values, e.g. xAt(6) = 900 + 4320
// = 5220.
int xAt(float d) {
  return 900 + static_cast<int>(720 * d);
}

DisplayList draw(const BeamModel& m, BeamDiagramState state = {}) {
  return drawBeamDiagram(m, state, W, H);
}

// Returns the first cyan-filled polygon; throwing instead of returning keeps a test whose drawing
// lacks a profile from reading an invalid reference.
const Polygon& profile(const DisplayList& list) {
  for (const Primitive& item : list.items) {
    if (const auto* p = std::get_if<Polygon>(&item); p != nullptr && p->fill.color == kCyan) {
      return *p;
    }
  }
  throw std::logic_error("no beam profile");
}

// Even an empty drawing carries the surface size.
TEST(BeamDiagram, ANewProjectDrawsNothing) {
  BeamModel m;
  initNewProject(m);
  const DisplayList list = draw(m);
  EXPECT_TRUE(list.items.empty());
  EXPECT_EQ(list.width, W);
  EXPECT_EQ(list.height, H);
}

TEST(BeamDiagram, ProfileStepsWithTheInertiaAndIsFlatWithoutIt) {
  BeamModel m = beamOn({0, 10}, 6);
  addSection(m, 10, 2e8f);
  // The first section is 450 (H / 10) deep and the second, with half that depth, 225; the outline
  // runs down the left end, along the bottom, up at the joint at 6 m and back along the top.
  EXPECT_EQ(profile(draw(m)).points, (std::vector<Point>{{900, kLow},
                                                         {900, kLow + 450},
                                                         {xAt(6), kLow + 450},
                                                         {xAt(6), kLow + 225},
                                                         {xAt(10), kLow + 225},
                                                         {xAt(10), kLow}}));
  EXPECT_TRUE(all<Text>(draw(m))[0].bold);
  EXPECT_EQ(texts(draw(m)), std::vector<std::string>{"BEAM DIAGRAM"});

  // With no inertia left every section has zero depth, so all outline points lie on kLow.
  m.sectionInertia[1] = m.sectionInertia[2] = 0.0f;
  const DisplayList flat = draw(m);
  for (const Point& p : profile(flat).points) {
    EXPECT_EQ(p.y, kLow);
  }
}

// Arrow length scales with the load against the largest magnitude: 1000 gives H / 5 = 900, 500 and
// -500 give 450; heads are 225 across each way.
TEST(BeamDiagram, PointLoadArrowsScaleToTheLargestLoad) {
  BeamModel m = beamOn({0, 10}, 10);
  addPointLoad(m, 5, 1000);
  addPointLoad(m, 7, 500);
  addPointLoad(m, 2, -500);
  const DisplayList list = draw(m);
  // H / 5 and H / 10, heads on the beam for downward loads...
  EXPECT_EQ(linesBetween(list, {xAt(5), kLow}, {xAt(5), kLow - 900}), 1);
  EXPECT_EQ(linesBetween(list, {xAt(5), kLow}, {xAt(5) - 225, kLow - 225}), 1);
  EXPECT_EQ(linesBetween(list, {xAt(5), kLow}, {xAt(5) + 225, kLow - 225}), 1);
  EXPECT_EQ(linesBetween(list, {xAt(7), kLow}, {xAt(7), kLow - 450}), 1);
  // ...and at the far end, pointing up, for an upward one.
  EXPECT_EQ(linesBetween(list, {xAt(2), kLow}, {xAt(2), kLow - 450}), 1);
  EXPECT_EQ(linesBetween(list, {xAt(2), kLow - 450}, {xAt(2) - 225, kLow - 225}), 1);
}

// With only upward loads, rectangle heights scale the same way: 500 gives 900 and 250 gives 450
// above the beam.
TEST(BeamDiagram, UpwardDistributedLoadsAloneAreDrawnWithHeadsAtTheTop) {
  BeamModel m = beamOn({0, 10}, 10);
  addDistLoad(m, 2, 4, -500);
  addDistLoad(m, 6, 8, -250);
  const auto rects = all<Rectangle>(draw(m));
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].corner1, (Point{xAt(2), kLow - 900}));
  EXPECT_EQ(rects[0].corner2, (Point{xAt(4), kLow}));
  EXPECT_EQ(rects[1].corner1, (Point{xAt(6), kLow - 450}));
  // 2340 - 112.5 and 3780 + 112.5 round to the even neighbour.
  const DisplayList list = draw(m);
  // xAt(2) = 2340 and xAt(4) = 3780; 2227.5 and 3892.5 land on 2228 and 3892, and 900 is kLow -
  // 900, the top of the first band.
  EXPECT_EQ(linesBetween(list, {2340, 900}, {2228, 1125}), 1);
  EXPECT_EQ(linesBetween(list, {3780, 900}, {3892, 1125}), 1);

  // A downward load elsewhere moves this band's heads to the beam.
  m.distLoadMag[1] = 500;  // downward: heads at the lower corners
  EXPECT_EQ(linesBetween(draw(m), {2340, kLow}, {2228, kLow - 225}), 1);
}

// Truck 2 has no axles, so drawing it must leave out the road and keep the beam at kLow.
TEST(BeamDiagram, TheActiveTrucksAxlesLiftTheBeamAndStandOnTheRoad) {
  BeamModel m = beamOn({0, 10}, 10);
  addTruck(m, {0, 4}, {1000, 2000});
  addTruck(m, {}, {});
  const int road = 1575;  // 0.35 H

  const DisplayList withAxles = draw(m, {.activeTruck = 1});
  EXPECT_EQ(profile(withAxles).points[0].y, kHigh);
  EXPECT_EQ(linesBetween(withAxles, {900, road}, {8100, road}), 1);
  // 7200 / 70 is about 102.9, drawn as a 103 by 103 hatch stroke.
  EXPECT_EQ(linesBetween(withAxles, {900, road}, {1003, road + 103}), 1);  // hatching, 7200 / 70
  // Front axle at the left end of the drawing, the heavier axle H / 5 long.
  EXPECT_EQ(linesBetween(withAxles, {900, road}, {900, road - 450}), 1);
  // The 2000 axle is the heaviest, so it is H / 5 = 900 tall; the 1000 axle is half that.
  EXPECT_EQ(linesBetween(withAxles, {xAt(4), road}, {xAt(4), road - 900}), 1);

  const DisplayList withoutAxles = draw(m, {.activeTruck = 2});
  EXPECT_EQ(profile(withoutAxles).points[0].y, kLow);
  for (const Polyline& p : all<Polyline>(withoutAxles)) {
    for (const Point& q : p.points) {
      EXPECT_NE(q.y, road);
    }
  }
}

// The lane load of the live-load model shows as a blue band along the beam with each value once;
// combinations without a lane load draw nothing of it.
TEST(BeamDiagram, TheLaneLoadIsABandAlongTheBeamWithItsValues) {
  BeamModel m = beamOn({0, 10}, 10);
  addTruck(m, {0, 4}, {1000, 2000});
  m.forceUnit = true;
  const DisplayList without = draw(m, {.activeTruck = 1});
  m.liveLoad.combinations.resize(3);
  // Combinations whose lane load is zero change nothing in the drawing.
  EXPECT_EQ(draw(m, {.activeTruck = 1}), without);

  m.liveLoad.combinations[0].laneLoad = 640.0f;
  m.liveLoad.combinations[1].laneLoad = 320.0f;
  m.liveLoad.combinations[2].laneLoad = 640.0f;
  const DisplayList with = draw(m, {.activeTruck = 1});
  const std::vector<std::string> shown = texts(with);
  // 640 and 320 appear as 0.64 and 0.32 kN/m, and the repeated 640 is shown only once.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Lane load 0.64, 0.32 kN/m"), shown.end())
      << ::testing::PrintToString(shown);
  const auto bands = all<Rectangle>(with);
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].pen.color, kBlue);
  EXPECT_EQ(bands[0].corner1, (Point{900, 540}));   // 0.12 H
  EXPECT_EQ(bands[0].corner2, (Point{8100, 630}));  // 0.14 H, the end of the beam
  EXPECT_EQ(linesBetween(with, {900, 630}, {990, 540}), 1);
  // Everything else is drawn as without the lane load.
  EXPECT_EQ(with.items.size() - without.items.size(), 1u + 1u + 7200u / 90u);
}

// At 15 m on a 10 m beam the line falls at xAt(15) = 11700, past the beam's end at 8100, and is
// still drawn from the top to the bottom of the surface.
TEST(BeamDiagram, TheReferenceLineCrossesTheWholeHeightEvenBeyondTheBeam) {
  const BeamModel m = beamOn({0, 10}, 10);
  const auto green = all<Polyline>(draw(m, {.refLinePos = 15}), kGreen);
  ASSERT_EQ(green.size(), 1u);
  EXPECT_EQ(green[0].points, (std::vector<Point>{{xAt(15), 0}, {xAt(15), H}}));
  EXPECT_GT(xAt(15), 8100);
  EXPECT_EQ(green[0].pen.style, LineStyle::Dashed);
  EXPECT_EQ(green[0].pen.width, 0);
}

// The hinge at 7 m is a 24-wide white stroke from the top of the beam to 16 below its bottom,
// flanked by a black edge 16 to the left, with a yellow circle of radius 72 at mid-depth.
TEST(BeamDiagram, HingesCutTheBeamAndCarryAYellowCircle) {
  BeamModel m = beamOn({0, 5, 10}, 10);
  addHinge(m, 7);
  const DisplayList list = draw(m);
  const auto white = all<Polyline>(list, kWhite);
  ASSERT_EQ(white.size(), 2u);
  EXPECT_EQ(white[0].pen.width, 24);
  EXPECT_EQ(white[0].points, (std::vector<Point>{{xAt(7), kLow}, {xAt(7), kLow + 450 + 16}}));
  EXPECT_EQ(linesBetween(list, {xAt(7) - 16, kLow}, {xAt(7) - 16, kLow + 450}), 1);
  const auto circles = all<Circle>(list);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].fill, (Fill{kYellow, true}));
  EXPECT_EQ(circles[0].centre, (Point{xAt(7), kLow + 225}));
  EXPECT_EQ(circles[0].radius, 72);
}

// Section 1 has a quarter of section 2's inertia, so it is 112.5 deep against 450.
TEST(BeamDiagram, ASupportOnASectionJointStandsUnderTheDeeperSection) {
  BeamModel m = beamOn({0, 5, 10}, 5);
  m.sectionInertia[1] = 1e8f;
  addSection(m, 10, 4e8f);
  const auto supports = triangles(draw(m));
  ASSERT_EQ(supports.size(), 3u);
  // Support 2 at the joint: apex on the deeper second section; the triangle is drawWidth / 20.
  EXPECT_EQ(supports[1].points,
            (std::vector<Point>{
                {xAt(5), kLow + 450}, {xAt(5) - 180, kLow + 810}, {xAt(5) + 180, kLow + 810}}));
  // Support 1 keeps to section 1, 112.5 deep, which rounds to the even neighbour.
  EXPECT_EQ(supports[0].points[0], (Point{900, kLow + 112}));
}

// row counts from 1, as the tables do; red tells whether any red item is expected.
struct HighlightCase {
  Highlight highlight;
  int row;
  bool red;
};

class BeamDiagramHighlight : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(BeamDiagramHighlight, RedrawsTheCurrentRowsItemInRed) {
  BeamModel m = beamOn({0, 5, 10}, 6);
  addSection(m, 10, 2e8f);
  addHinge(m, 7);
  addPointLoad(m, 3, 1000);
  addDistLoad(m, 1, 4, 200);
  addTruck(m, {0, 4, 8}, {1000, 2000, 2000});
  const HighlightCase c = GetParam();
  // Designated initialisers must follow the declaration order of BeamDiagramState's fields.
  const DisplayList list = draw(m, {.activeTruck = 1, .highlight = c.highlight, .row = c.row});
  EXPECT_EQ(anyInColour(list, kRed), c.red);
  if (!c.red) {
    return;
  }
  // Everything red is drawn with a pen 1 unit wide, without fill, and repeats black geometry
  // (the section, which the profile draws as one polygon, is a rectangle of its own).
  const auto blackLines = all<Polyline>(list, kBlack);
  for (const Polyline& p : all<Polyline>(list, kRed)) {
    EXPECT_EQ(p.pen.width, 1);
    EXPECT_TRUE(std::any_of(blackLines.begin(), blackLines.end(),
                            [&](const Polyline& b) { return b.points == p.points; }));
  }
  for (const Polygon& p : all<Polygon>(list, kRed)) {
    // A red triangle must match the support triangle of the highlighted row, which counts from 1
    // where the list counts from 0.
    EXPECT_EQ(p.points, triangles(list)[c.row - 1].points);
  }
  for (const Rectangle& r : all<Rectangle>(list, kRed)) {
    EXPECT_FALSE(r.fill.solid);
    if (c.highlight == Highlight::Section) {
      // With the truck drawn the beam top is at kHigh, so section 2 runs from xAt(6) to xAt(10)
      // and is 225 deep below it.
      EXPECT_EQ(r.corner1, (Point{xAt(6), kHigh}));
      EXPECT_EQ(r.corner2, (Point{xAt(10), kHigh + 225}));
    }
  }
}

// The last four cases expect no red: no highlight, support 4 of three, axle 0, and point load 2
// when only one exists.
INSTANTIATE_TEST_SUITE_P(Rows, BeamDiagramHighlight,
                         ::testing::Values(HighlightCase{Highlight::Support, 2, true},
                                           HighlightCase{Highlight::Section, 2, true},
                                           HighlightCase{Highlight::PointLoad, 1, true},
                                           HighlightCase{Highlight::DistLoad, 1, true},
                                           HighlightCase{Highlight::Axle, 3, true},
                                           HighlightCase{Highlight::None, 1,
                                                         false},  // the hinges tab, for one
                                           HighlightCase{Highlight::Support, 4, false},
                                           HighlightCase{Highlight::Axle, 0, false},
                                           HighlightCase{Highlight::PointLoad, 2, false}));

// A count past the arrays, values near the float limits, an infinite inertia and a truck that does
// not exist must still yield a drawing rather than a crash; only a non-empty list is checked.
TEST(BeamDiagram, NonsenseInTheModelNeverBreaksTheDrawing) {
  BeamModel m = beamOn({0, 10}, 10);
  m.numPointLoads = 500;  // beyond the list
  m.pointLoadDist[1] = 1e38f;
  m.pointLoadMag[1] = -3e38f;
  m.sectionInertia[1] = std::numeric_limits<float>::infinity();
  const DisplayList list = draw(m, {.activeTruck = 7, .highlight = Highlight::PointLoad, .row = 1});
  EXPECT_FALSE(list.items.empty());
}

TEST(BeamDiagram, EachTabHighlightsTheItemOfItsTable) {
  const std::pair<InputTab, Highlight> cases[] = {
      {InputTab::Project, Highlight::None},         {InputTab::Supports, Highlight::Support},
      {InputTab::Sections, Highlight::Section},     {InputTab::Hinges, Highlight::None},
      {InputTab::PointLoads, Highlight::PointLoad}, {InputTab::DistLoads, Highlight::DistLoad},
      {InputTab::Trucks, Highlight::Axle},
  };
  // tabIndex names the failing tab in the message.
  for (const auto& [tab, highlight] : cases) {
    EXPECT_EQ(highlightOfTab(tab), highlight) << tabIndex(tab);
  }
}

}  // namespace
}  // namespace tev::drawing
