#include "core/drawing/diagram_labels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/drawing/diagram_frame.h"
#include "core/drawing/influence_diagram.h"
#include "core/drawing/result_diagrams.h"
#include "core/drawing/run_diagrams.h"
#include "core/engine/analysis_run.h"
#include "core/text/number_text.h"
#include "engine/beam_fixtures.h"
#include "list_queries.h"
#include "two_span_run.h"

namespace tev::drawing {
namespace {

using namespace tev::drawing::testing;
using tev::testing::beamOn;

constexpr int W = 9000;
constexpr int H = 3600;

// The texts added to `list` beyond those of `before`, and the black dots.
std::vector<Text> addedTexts(const DisplayList& before, const DisplayList& after) {
  const auto all = testing::all<Text>(after);
  return {all.begin() + static_cast<std::ptrdiff_t>(testing::all<Text>(before).size()), all.end()};
}
std::vector<Circle> dots(const DisplayList& list) {
  std::vector<Circle> found;
  for (const Circle& c : all<Circle>(list)) {
    if (c.fill.solid && c.fill.color == kBlack && c.pen.color == kBlack) {
      found.push_back(c);
    }
  }
  return found;
}

TEST(DiagramLabels, TiesKeepTheEarlierPoint) {
  const std::vector<float> values{1, 3, 3, -2, -2};
  EXPECT_EQ(largestIndex(values), 1u);
  EXPECT_EQ(smallestIndex(values), 3u);
  EXPECT_EQ(largestIndex({}), 0u);
}

// The moment of the loaded span peaks under the load (positive) and reaches its smallest over the
// middle support: each extreme is labelled with its value, unit and station, a dot stands on the
// curve's point, the largest's label above the curves, the smallest's below them and above the
// title, both inside the surface.
TEST(DiagramLabels, AStaticDiagramNamesItsExtremesWithUnitsAndStations) {
  BeamModel m;
  const RunResults r = twoSpanRun(m, false);
  m.forceUnit = true;
  const DisplayList shown = drawRunDiagrams(m, r, W, H).moment;
  DisplayList saved = shown;
  addRunDiagramLabels(saved, m, r, Quantity::Moment);

  const auto values = atStations(r, r.moment);
  const auto xs = atStations(r, r.stationDist);
  const std::size_t high = largestIndex(values), low = smallestIndex(values);
  EXPECT_EQ(xs[high], 5.0f);
  EXPECT_EQ(xs[low], 10.0f);
  const auto labels = addedTexts(shown, saved);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].text, "Largest " + plainNumberText(values[high] / 1000.0f) + " kN*m at 5 m");
  EXPECT_EQ(labels[1].text, "Smallest " + plainNumberText(values[low] / 1000.0f) + " kN*m at 10 m");
  EXPECT_GT(values[high], 0.0f);
  EXPECT_LT(values[low], 0.0f);

  const DiagramFrame frame(20.0f, W, H);
  const float scale = runDiagramScale(m, r, Quantity::Moment);
  const auto marks = dots(saved);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].centre, (Point{frame.x(5.0f), frame.y(values[high], scale)}));
  EXPECT_EQ(marks[1].centre, (Point{frame.x(10.0f), frame.y(values[low], scale)}));
  const int height = labelHeight(H);
  EXPECT_LT(labels[0].at.y + height, frame.axisY() - std::nearbyint(0.3 * H));
  EXPECT_GT(labels[1].at.y, frame.axisY() + std::nearbyint(0.3 * H));
  EXPECT_LT(labels[1].at.y + height, 0.85 * H);
  for (const Text& t : labels) {
    EXPECT_EQ(t.height, height);
    EXPECT_GE(t.at.x, 0);
    EXPECT_LE(t.at.x + static_cast<int>(t.text.size()) * height * 0.56, W);
  }
}

TEST(DiagramLabels, AnEnvelopeNamesItsUpperAndLowerBounds) {
  BeamModel m;
  const RunResults r = twoSpanRun(m, true);
  m.forceUnit = true;
  DisplayList saved = drawRunDiagrams(m, r, W, H).shear;
  addRunDiagramLabels(saved, m, r, Quantity::Shear);
  const auto upper = atStations(r, r.shearUpper.value);
  const auto lower = atStations(r, r.shearLower.value);
  const auto xs = atStations(r, r.stationDist);
  const std::size_t high = largestIndex(upper), low = smallestIndex(lower);
  const auto found = texts(saved);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[1], "Largest upper bound " + plainNumberText(upper[high] / 1000.0f) + " kN at " +
                          plainNumberText(xs[high]) + " m");
  EXPECT_EQ(found[2], "Smallest lower bound " + plainNumberText(lower[low] / 1000.0f) + " kN at " +
                          plainNumberText(xs[low]) + " m");
  const DiagramFrame frame(20.0f, W, H);
  const auto marks = dots(saved);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[1].centre, (Point{frame.x(xs[low]), frame.y(lower[low], r.diagramMaxShear)}));
}

// A simple span's moment line at mid-span: 0 at the ends, the peak of a quarter of the span at the
// station, in kN*m for 1 kN.
TEST(DiagramLabels, AnInfluenceLineNamesItsExtremesPerUnitForce) {
  BeamModel m = beamOn({0.0f, 10.0f}, 10.0f);
  m.forceUnit = true;
  const auto basis = influence::InfluenceBasis::of(m);
  ASSERT_TRUE(basis.has_value());
  const influence::InfluenceLine line = basis->line({Quantity::Moment, 0, 5.0f});
  const std::vector<float> grid{0.0f, 2.5f, 5.0f, 7.5f, 10.0f};
  DisplayList saved = drawInfluenceDiagram(m, line, grid, {}, W, H);
  addInfluenceLabels(saved, m, line, grid);
  const auto found = texts(saved);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[1], "Largest 2.5 kN*m for 1 kN at 5 m");
  EXPECT_EQ(found[2], "Smallest 0 kN*m for 1 kN at 0 m");
}

// Ticks at both ends and at every support; labels where they leave room, the right end always and
// with its unit.
TEST(DiagramLabels, TheBeamScaleLabelsWhatFitsAndAlwaysTheLength) {
  const struct {
    std::initializer_list<float> supports;
    std::vector<std::string> labels;
  } cases[] = {
      {{0, 10, 20}, {"BEAM DIAGRAM", "20 m", "0", "10"}},
      // A support a hair from the left end: its label would run into the end's.
      {{0, 0.1f, 20}, {"BEAM DIAGRAM", "20 m", "0"}},
      // The beam overhangs both supports: the ends and the supports are marked.
      {{2, 18}, {"BEAM DIAGRAM", "20 m", "0", "2", "18"}},
  };
  for (const auto& c : cases) {
    const BeamModel m = beamOn(c.supports, 20);
    DisplayList saved = drawResultsBeam(m, 0, W, H);
    const std::size_t before = saved.items.size();
    addBeamScale(saved, m);
    EXPECT_EQ(texts(saved), c.labels);
    std::set<float> marks(c.supports);
    marks.insert({0.0f, 20.0f});
    // The line, a tick per mark, the labels.
    EXPECT_EQ(saved.items.size() - before, 1 + marks.size() + c.labels.size() - 1);
    for (const Text& t : all<Text>(saved)) {
      EXPECT_GE(t.at.y, 0);
    }
  }
}

}  // namespace
}  // namespace tev::drawing
