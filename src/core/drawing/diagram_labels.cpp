#include "core/drawing/diagram_labels.h"

#include <algorithm>
#include <set>

#include "core/drawing/beam_parts.h"
#include "core/drawing/diagram_frame.h"
#include "core/drawing/influence_diagram.h"
#include "core/drawing/result_diagrams.h"
#include "core/drawing/rounding.h"
#include "core/drawing/run_diagrams.h"
#include "core/results/result_status.h"
#include "core/results/result_tables.h"
#include "core/text/number_text.h"

namespace tev::drawing {

namespace {

using detail::nearest;

// 9 points in twips.
constexpr int kLabelHeight = 180;

// The width a label takes: the average width of the font's digits and letters, a little over half
// its height. The drawing has no fonts; a label placed by this stays clear of the edges.
int estimatedWidth(const std::string& text, int height) {
  return nearest(static_cast<double>(text.size()) * 0.56 * height);
}

// The left edge of a label of `width` centred on x, held within the surface's margins.
int labelLeft(int x, int width, int surfaceWidth) {
  const int margin = nearest(0.02 * surfaceWidth);
  return std::max(margin, std::min(x - width / 2, surfaceWidth - margin - width));
}

void addText(DisplayList& list, Point at, std::string text, int height) {
  list.items.emplace_back(Text{at, std::move(text), height, false, kBlack});
}

void addLine(DisplayList& list, Point from, Point to, LineStyle style) {
  list.items.emplace_back(Polyline{{from, to}, Pen{kBlack, 0, style}});
}

// The extremes of `values` at the distances `xs`, labelled "<word> <value> at <distance>".
ExtremeLabel extremeOf(std::span<const float> xs, std::span<const float> values, std::size_t i,
                       const std::string& word, const std::string& valueText, bool metric) {
  if (values.empty() || xs.size() <= i) {
    return {0.0f, 0.0f, word + " (none)"};
  }
  return {xs[i], values[i], word + " " + valueText + " at " + distanceText(xs[i], metric)};
}

}  // namespace

std::size_t largestIndex(std::span<const float> values) {
  return values.empty() ? 0
                        : static_cast<std::size_t>(std::max_element(values.begin(), values.end()) -
                                                   values.begin());
}

std::size_t smallestIndex(std::span<const float> values) {
  return values.empty() ? 0
                        : static_cast<std::size_t>(std::min_element(values.begin(), values.end()) -
                                                   values.begin());
}

int labelHeight(int height) {
  return std::min(kLabelHeight, nearest(height / 20.0));
}

void addExtremeLabels(DisplayList& list, float beamLength, float scale, const ExtremeLabel& largest,
                      const ExtremeLabel& smallest) {
  const DiagramFrame frame(beamLength, list.width, list.height);
  const int height = labelHeight(list.height);
  const int gap = nearest(height / 4.0);
  const int radius = nearest(height / 5.0);
  // Above the curves, whose full scale reaches 0.15 H; below them, clear of the title at 0.85 H.
  const int topRow = nearest(0.03 * list.height);
  const int bottomRow = nearest(0.77 * list.height);
  for (const bool isLargest : {true, false}) {
    const ExtremeLabel& e = isLargest ? largest : smallest;
    const Point point{frame.x(e.distance), frame.y(e.value, scale)};
    const int width = estimatedWidth(e.text, height);
    const int top = isLargest ? topRow : bottomRow;
    const int left = labelLeft(point.x, width, list.width);
    // On white, over whatever runs through its place (the target marked on an influence line).
    list.items.emplace_back(Rectangle{{left - gap, top - gap},
                                      {left + width + gap, top + height + gap},
                                      Pen{kWhite, 0, LineStyle::Solid},
                                      Fill{kWhite, true}});
    addText(list, {left, top}, e.text, height);
    const int end = isLargest ? top + height + gap : top - gap;
    if (isLargest ? point.y > end : point.y < end) {
      addLine(list, {point.x, end}, point, LineStyle::Dashed);
    }
    list.items.emplace_back(Circle{point, radius, Pen{}, Fill{kBlack, true}});
  }
}

void addRunDiagramLabels(DisplayList& list, const BeamModel& model, const RunResults& results,
                         Quantity quantity) {
  const Units units = unitsOf(model);
  const auto xs = atStations(results, results.stationDist);
  const auto upper =
      atStations(results, results.truckRun ? envelopeOf(results, quantity, Bound::Upper).value
                                           : stationValues(results, quantity));
  const auto lower = results.truckRun
                         ? atStations(results, envelopeOf(results, quantity, Bound::Lower).value)
                         : upper;
  const std::size_t high = largestIndex(upper);
  const std::size_t low = smallestIndex(lower);
  const bool bound = results.truckRun;
  const auto valueAt = [&](std::span<const float> values, std::size_t i) {
    return i < values.size() ? valueText(quantity, values[i], units, bound) : std::string();
  };
  addExtremeLabels(list, model.beamLength(), runDiagramScale(model, results, quantity),
                   extremeOf(xs, upper, high, bound ? "Largest upper bound" : "Largest",
                             valueAt(upper, high), units.metric),
                   extremeOf(xs, lower, low, bound ? "Smallest lower bound" : "Smallest",
                             valueAt(lower, low), units.metric));
}

void addInfluenceLabels(DisplayList& list, const BeamModel& model,
                        const influence::InfluenceLine& line, const std::vector<float>& grid) {
  const Units units = unitsOf(model);
  const InfluenceCurve curve = influenceCurve(model, line, grid);
  const Quantity quantity = line.target().quantity;
  const auto valueAt = [&](std::size_t i) {
    return i < curve.values.size()
               ? plainNumberText(curve.values[i]) + " " + valueUnitLabel(quantity, units) +
                     " for 1 " + forceUnitLabel(units)
               : std::string();
  };
  const std::size_t high = largestIndex(curve.values);
  const std::size_t low = smallestIndex(curve.values);
  addExtremeLabels(list, line.beamLength(), curve.scale,
                   extremeOf(curve.xs, curve.values, high, "Largest", valueAt(high), units.metric),
                   extremeOf(curve.xs, curve.values, low, "Smallest", valueAt(low), units.metric));
}

void addBeamScale(DisplayList& list, const BeamModel& model) {
  const float length = model.beamLength();
  const detail::BeamLayout layout =
      detail::beamLayout(model, length, model.numTrucks > 0, list.width, list.height);
  const int height = labelHeight(list.height);
  // Above the loads and the road line with the truck, which stay below 0.15 H.
  const int lineY = nearest(0.1 * list.height);
  const int tick = nearest(height / 2.0);
  addLine(list, {layout.x(0.0f), lineY}, {layout.x(length), lineY}, LineStyle::Solid);
  std::set<float> marks{0.0f, length};
  for (float at : detail::items(model.supportDist, model.numSupports)) {
    marks.insert(at);
  }
  for (float at : marks) {
    addLine(list, {layout.x(at), lineY - tick}, {layout.x(at), lineY + tick}, LineStyle::Solid);
  }
  // The right end first, with the unit; then from the left, each label that keeps clear of those
  // already placed.
  struct Placed {
    int left, right;
  };
  std::vector<Placed> placed;
  const int gap = height;
  const int top = lineY - tick - nearest(height / 4.0) - height;
  const auto place = [&](float at, std::string text) {
    const int width = estimatedWidth(text, height);
    const int left = labelLeft(layout.x(at), width, list.width);
    for (const Placed& p : placed) {
      if (left < p.right + gap && left + width + gap > p.left) {
        return;
      }
    }
    placed.push_back({left, left + width});
    addText(list, {left, top}, std::move(text), height);
  };
  place(length, plainNumberText(length) + " " + lengthUnitLabel(model.unitSystem));
  for (float at : marks) {
    place(at, plainNumberText(at));
  }
}

std::vector<NamedDiagram> labelledRunDiagrams(const BeamModel& model, const RunResults& results) {
  RunDiagrams drawn = drawRunDiagrams(model, results, kResultDiagramWidth, kResultDiagramHeight);
  addBeamScale(drawn.beam, model);
  addRunDiagramLabels(drawn.shear, model, results, Quantity::Shear);
  addRunDiagramLabels(drawn.moment, model, results, Quantity::Moment);
  addRunDiagramLabels(drawn.deflection, model, results, Quantity::Deflection);
  return {{"beam", std::move(drawn.beam)},
          {"shear", std::move(drawn.shear)},
          {"moment", std::move(drawn.moment)},
          {"deflection", std::move(drawn.deflection)}};
}

}  // namespace tev::drawing
