/*
 * Checks that drawRunDiagrams turns a solved run into four titled display lists: shear, moment,
 * deflection and beam. Each test builds a run, usually the two-span one from twoSpanRun, draws it
 * on a 9000 by 4000 canvas and reads the titles and coloured polylines back with the list query
 * helpers. Curves are measured from the axis, and the largest magnitude must reach 1200 units from
 * it. The tests cover a static run, truck runs drawn as envelopes at the run's fixed scales,
 * load-case titles and scales for each current truck, and an empty run.
 */
#include "core/drawing/run_diagrams.h"

#include <gtest/gtest.h>

#include "core/drawing/magnitude.h"
#include "core/drawing/result_diagrams.h"
#include "core/engine/analysis_run.h"
#include "drawing/list_queries.h"
#include "engine/beam_fixtures.h"
#include "two_span_run.h"

namespace tev::drawing {
namespace {

using namespace tev::drawing::testing;
using tev::testing::addTruck;
using tev::testing::beamOn;

constexpr int W = 9000;
constexpr int H = 4000;
// The y of the zero axis the curves are measured from; 1200 units, 0.3 H, either side of it spans
// y 600 to 3000.
constexpr int kAxis = 1800;

// The highest and lowest y of a curve, past the start of the axis.
std::pair<int, int> reach(const Polyline& curve) {
  // Both bounds start on the axis, so a curve lying wholly on one side still gives a reach of zero
  // on the other, and the larger difference from kAxis is the curve's one-sided extent.
  int top = kAxis, bottom = kAxis;
  for (const Point& p : curve.points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return {top, bottom};
}

TEST(RunDiagrams, AStaticRunShowsEachQuantityAtItsOwnScale) {
  BeamModel m;
  const RunResults r = twoSpanRun(m, false);
  const RunDiagrams d = drawRunDiagrams(m, r, W, H);
  EXPECT_EQ(texts(d.shear), std::vector<std::string>{"SHEAR DIAGRAM"});
  EXPECT_EQ(texts(d.moment), std::vector<std::string>{"MOMENT DIAGRAM"});
  EXPECT_EQ(texts(d.deflection), std::vector<std::string>{"DEFLECTION DIAGRAM"});
  EXPECT_EQ(texts(d.beam), std::vector<std::string>{"BEAM DIAGRAM"});
  // The beam list is left out because only the three result lists carry a red curve.
  for (const DisplayList* list : {&d.shear, &d.moment, &d.deflection}) {
    const auto red = all<Polyline>(*list, kRed);
    ASSERT_EQ(red.size(), 1u);
    // One point per station and two more; the empty run below keeps only those two.
    EXPECT_EQ(red[0].points.size(), static_cast<std::size_t>(r.numStations) + 2);
    // The largest magnitude reaches 0.3 H from the axis.
    const auto [top, bottom] = reach(red[0]);
    EXPECT_EQ(std::max(kAxis - top, bottom - kAxis), 1200);
  }
  // In a static run the moment scale is simply the largest moment magnitude found over the
  // stations.
  EXPECT_FLOAT_EQ(runDiagramScale(m, r, Quantity::Moment),
                  largestMagnitude(atStations(r, r.moment)));
  EXPECT_GT(runDiagramScale(m, r, Quantity::Moment), 0.0f);
}

// A live-load run shows no truck positions: its envelopes, which the lane load and the allowance
// take beyond the scale estimated from one truck, are drawn to their whole extent.
TEST(RunDiagrams, ALiveLoadRunDrawsItsEnvelopesWhole) {
  BeamModel m;
  RunResults r = twoSpanRun(m, true);
  // The run's fixed moment scale, estimated from the truck alone.
  const float fixed = r.diagramMaxMoment;
  // Pushes one lower-envelope value to three times the fixed scale, so only a scale that follows
  // the envelope can contain it.
  r.momentLower.value[3] = -3.0f * fixed;
  EXPECT_EQ(runDiagramScale(m, r, Quantity::Moment), fixed) << "a plain truck run keeps its scale";
  // With one live-load combination the scale follows the envelope's whole extent: 3 × fixed here.
  m.liveLoad.combinations.resize(1);
  EXPECT_EQ(runDiagramScale(m, r, Quantity::Moment), 3.0f * fixed);
  const auto blue = all<Polyline>(drawRunDiagrams(m, r, W, H).moment, kBlue);
  ASSERT_EQ(blue.size(), 1u);
  const auto [top, bottom] = reach(blue[0]);
  EXPECT_EQ(std::max(kAxis - top, bottom - kAxis), 1200) << "the deepest point at 0.3 H";
}

TEST(RunDiagrams, ATruckRunShowsTheEnvelopesAtTheRunsFixedScales) {
  BeamModel m;
  const RunResults r = twoSpanRun(m, true);
  const RunDiagrams d = drawRunDiagrams(m, r, W, H);
  EXPECT_EQ(texts(d.shear), std::vector<std::string>{"SHEAR ENVELOPE"});
  EXPECT_EQ(texts(d.moment), std::vector<std::string>{"MOMENT ENVELOPE"});
  EXPECT_EQ(texts(d.deflection), std::vector<std::string>{"DEFLECTION ENVELOPE"});
  const auto green = all<Polyline>(d.moment, kGreen);
  const auto blue = all<Polyline>(d.moment, kBlue);
  ASSERT_EQ(green.size(), 1u);
  ASSERT_EQ(blue.size(), 1u);
  // A frame over the two spans' length of 20 maps a distance and a value at a given scale to the
  // point the diagram draws.
  const DiagramFrame frame(20, W, H);
  const float scale = r.diagramMaxMoment;
  EXPECT_EQ(runDiagramScale(m, r, Quantity::Moment), scale);
  // Point k + 1 of a curve holds station k, so point 3 is station 2 and the last point is station
  // numStations.
  EXPECT_EQ(green[0].points[3],
            (Point{frame.x(r.stationDist[2]), frame.y(r.momentUpper.value[2], scale)}));
  EXPECT_EQ(blue[0].points.back(), (Point{frame.x(r.stationDist[r.numStations]),
                                          frame.y(r.momentLower.value[r.numStations], scale)}));
  // Truck 1 on the road line above the beam.
  EXPECT_EQ(linesBetween(d.beam, {900, 1400}, {8100, 1400}), 1);
}

TEST(RunDiagrams, LoadCaseTitlesSwitchToEnvelopeWhileTheTruckHasAxles) {
  BeamModel m;
  RunResults r = twoSpanRun(m, true);
  // Adds a second truck with no axles, next to truck 1 from twoSpanRun.
  addTruck(m, {}, {});
  struct Case {
    int truck;
    Quantity quantity;
    const char* title;
  };
  // Truck 1 has axles, so every quantity is titled as an envelope. Axle-less truck 2 gives moment
  // and deflection diagrams but keeps the shear envelope. With no current truck (0), the moment is
  // a plain diagram.
  for (const Case& c :
       {Case{1, Quantity::Moment, "MOMENT ENVELOPE"},
        Case{1, Quantity::Deflection, "DEFLECTION ENVELOPE"},
        Case{1, Quantity::Shear, "SHEAR ENVELOPE"}, Case{2, Quantity::Moment, "MOMENT DIAGRAM"},
        Case{2, Quantity::Deflection, "DEFLECTION DIAGRAM"},
        Case{2, Quantity::Shear, "SHEAR ENVELOPE"}, Case{0, Quantity::Moment, "MOMENT DIAGRAM"}}) {
    r.currentTruck = c.truck;
    EXPECT_EQ(texts(drawLoadCaseDiagram(m, r, c.quantity, W, H)), std::vector<std::string>{c.title})
        << c.truck;
  }
  // A position of the animation draws at the fixed scale; the fixed loads alone at their own.
  r.currentTruck = 1;
  // While truck 1 is current, the moment uses the run's fixed scale. With truck 2 it falls back to
  // the largest magnitude of its own values. The shear keeps the fixed scale even for truck 2.
  EXPECT_EQ(loadCaseScale(m, r, Quantity::Moment, atStations(r, r.moment)), r.diagramMaxMoment);
  r.currentTruck = 2;
  EXPECT_EQ(loadCaseScale(m, r, Quantity::Moment, atStations(r, r.moment)),
            largestMagnitude(atStations(r, r.moment)));
  EXPECT_EQ(loadCaseScale(m, r, Quantity::Shear, atStations(r, r.shear)), r.diagramMaxShear);
}

TEST(RunDiagrams, AnEmptyRunDrawsOnlyTheFrames) {
  // One span of 10 drawn with default, unsolved results: the moment curve has only its two extra
  // points.
  const BeamModel m = beamOn({0, 10}, 10);
  const RunDiagrams d = drawRunDiagrams(m, RunResults{}, W, H);
  const auto red = all<Polyline>(d.moment, kRed);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0].points.size(), 2u);
}

}  // namespace
}  // namespace tev::drawing
