/*
 * Draws the Input Window's beam diagram on a Canvas and returns its display list. drawBeamDiagram
 * first finds the largest distance to show and builds a BeamLayout from it. It then draws in
 * layers: title, section profile, hinges, supports, point and distributed loads, the lane-load
 * band, the active truck's road and axles, the red highlight and last the dashed reference line.
 * Each kind of load is scaled by the largest magnitude of its own kind. highlightOfTab maps the
 * window's tab to the item to highlight.
 */
#include "core/drawing/beam_diagram.h"

#include <algorithm>

#include "core/drawing/beam_parts.h"
#include "core/drawing/canvas.h"
#include "core/drawing/magnitude.h"
#include "core/drawing/rounding.h"
#include "core/results/result_headings.h"
#include "core/text/number_text.h"

namespace tev::drawing {

namespace {

using detail::BeamLayout;
using detail::items;

// The axles of the active truck, none when no truck of the series is active.
std::span<const float> activeAxles(const BeamModel& model, const AxleTable<float>& table,
                                   int truck) {
  // Trucks are numbered from 1. Truck 0, or a number past the axle-count list, gives an empty
  // span, so callers draw no road or axles.
  if (truck < 1 || truck > static_cast<int>(items(model.truckNumAxles, model.numTrucks).size())) {
    return {};
  }
  return items(table[truck], model.truckNumAxles[truck]);
}

// The largest of 0 and every distance the drawing has to show.
float maxExtent(const BeamModel& model, int truck) {
  // Starting at 0 keeps negative distances from setting the scale. A model with nothing beyond 0
  // returns 0, and drawBeamDiagram then draws nothing.
  float extent = 0.0f;
  const auto widen = [&extent](std::span<const float> distances) {
    for (float d : distances) {
      extent = std::max(extent, d);
    }
  };
  widen(items(model.supportDist, model.numSupports));
  widen(items(model.sectionEnd, model.numSections));
  widen(items(model.hingeDist, model.numHinges));
  widen(items(model.pointLoadDist, model.numPointLoads));
  widen(items(model.distLoadRight, model.numDistLoads));
  widen(activeAxles(model, model.axleDist, truck));
  return extent;
}

// Axle a of the truck as an arrow on the road line; its length keeps the load's sign, so that an
// upward axle load hangs below the road.
void drawAxle(Canvas& canvas, const BeamModel& model, const BeamLayout& layout, int truck, int a,
              float maxAxle) {
  const float load = model.axleLoad[truck][a];
  // The length is signed and is not made absolute. Example: height 3000, load 50, maxAxle 100
  // gives 3000*50/100/5 = 300. A load equal to maxAxle gets a fifth of the height.
  const int length = detail::nearest(static_cast<double>(layout.height) * load / maxAxle / 5.0);
  detail::drawArrow(canvas, layout, layout.x(model.axleDist[truck][a]), detail::roadY(layout),
                    length, load > 0.0f);
}

// The lane loads of the live-load model, each value once, in the order of the combinations.
std::vector<float> laneLoads(const BeamModel& model) {
  std::vector<float> loads;
  for (const LiveLoadCombination& c : model.liveLoad.combinations) {
    // Zero lane loads are skipped and repeats are dropped by exact comparison. Example:
    // combinations with 0, 9.3, 9.3 and 12 give {9.3, 12}.
    if (c.laneLoad != 0.0f && std::find(loads.begin(), loads.end(), c.laneLoad) == loads.end()) {
      loads.push_back(c.laneLoad);
    }
  }
  return loads;
}

// The lane load as a blue hatched band along the whole beam near the top of the drawing, above
// the trucks and the loads, with its values over its left end. The combinations place it only
// where it makes a result worse, so the band shows where it may stand.
void drawLaneLoad(Canvas& canvas, const BeamModel& model, const BeamLayout& layout) {
  const std::vector<float> loads = laneLoads(model);
  if (loads.empty()) {
    return;
  }
  const auto ends = items(model.sectionEnd, model.numSections);
  const int x1 = layout.x(0.0f);
  // The band ends at the last section's end, or at the layout's extent when there are no sections.
  const int x2 = layout.x(ends.empty() ? layout.extent : ends.back());
  // Below the label and above the tallest axle arrow, which reaches up to 0.15 H.
  const int top = detail::nearest(layout.height * 0.12);
  const int bottom = detail::nearest(layout.height * 0.14);
  canvas.penWidth(0);
  canvas.penStyle(LineStyle::Solid);
  canvas.penColor(kBlue);
  canvas.fillSolid(false);
  canvas.rectangle(x1, top, x2, bottom);
  // The hatch step equals the band's depth, so each stroke runs corner to corner at 45 degrees.
  // Example: height 3000 gives top 360, bottom 420 and step 60.
  const int step = bottom - top;
  // Requiring a step of at least 1 stops an endless loop when rounding leaves the band with no
  // depth. A stroke that would pass x2 is left out.
  for (int x = x1; step >= 1 && x + step <= x2; x += step) {
    canvas.line(x, bottom, x + step, top);
  }
  // When forceUnit is set the label shows each value divided by 1000; otherwise it shows the value
  // as held.
  const float kilo = model.forceUnit ? 1000.0f : 1.0f;
  std::string label = "Lane load";
  for (std::size_t i = 0; i < loads.size(); ++i) {
    label += (i == 0 ? " " : ", ") + plainNumberText(loads[i] / kilo);
  }
  label += " " + forcePerLengthUnitLabel(unitsOf(model));
  // A tenth of the height, but never more than 200.
  const int textHeight = std::min(200, detail::nearest(layout.height / 10.0));
  canvas.bold(false);
  canvas.textHeight(textHeight);
  // The label sits just above the band, and is clamped at 0 so it stays on the surface.
  canvas.text(x1, std::max(0, top - textHeight - detail::nearest(layout.height * 0.005)), label);
}

// Draws the current row's item again in red over the full drawing. Each case first checks that the
// row lies within its table and, for loads, that the scale is nonzero. An out-of-range row or
// all-zero loads therefore draw nothing.
void drawHighlight(Canvas& canvas, const BeamModel& model, const BeamDiagramState& state,
                   const BeamLayout& layout) {
  const int k = state.row;
  const auto within = [k](std::size_t count) { return k >= 1 && k <= static_cast<int>(count); };
  canvas.penWidth(1);
  canvas.penStyle(LineStyle::Solid);
  canvas.penColor(kRed);
  canvas.fillSolid(false);
  switch (state.highlight) {
    case Highlight::Support:
      if (within(items(model.supportDist, model.numSupports).size())) {
        detail::drawSupport(canvas, model, layout, k);
      }
      break;
    case Highlight::Section:
      if (within(items(model.sectionEnd, model.numSections).size())) {
        // Section k's outline runs from the end of the section before it to its own end, down to
        // its depth.
        canvas.rectangle(layout.x(model.sectionEnd[k - 1]), layout.baseline,
                         layout.x(model.sectionEnd[k]), layout.bottom(model, k));
      }
      break;
    case Highlight::PointLoad: {
      const auto loads = items(model.pointLoadMag, model.numPointLoads);
      const float maxPoint = largestMagnitude(loads);
      if (within(loads.size()) && maxPoint != 0.0f) {
        detail::drawPointLoad(canvas, model, layout, k, maxPoint);
      }
      break;
    }
    case Highlight::DistLoad: {
      const auto loads = items(model.distLoadMag, model.numDistLoads);
      const float maxDist = largestMagnitude(loads);
      if (within(loads.size()) && maxDist != 0.0f) {
        detail::drawDistLoad(canvas, model, layout, k, maxDist);
      }
      break;
    }
    case Highlight::Axle: {
      const auto loads = activeAxles(model, model.axleLoad, state.activeTruck);
      const float maxAxle = largestMagnitude(loads);
      if (within(loads.size()) && maxAxle != 0.0f) {
        drawAxle(canvas, model, layout, state.activeTruck, k, maxAxle);
      }
      break;
    }
    case Highlight::None:
      break;
  }
}

}  // namespace

DisplayList drawBeamDiagram(const BeamModel& model, const BeamDiagramState& state, int width,
                            int height) {
  Canvas canvas(width, height);
  const float extent = maxExtent(model, state.activeTruck);
  // The negated comparison also catches a NaN extent, which would fail a plain `extent <= 0` test.
  if (!(extent > 0.0f)) {
    return canvas.take();
  }
  canvas.penWidth(0);
  canvas.penStyle(LineStyle::Solid);
  canvas.penColor(kBlack);
  detail::drawTitle(canvas, "BEAM DIAGRAM", 0.4);

  const auto axleLoads = activeAxles(model, model.axleLoad, state.activeTruck);
  // A truck needs room above the beam, so the layout lowers the baseline when there are axles to
  // draw.
  const BeamLayout layout = detail::beamLayout(model, extent, !axleLoads.empty(), width, height);
  detail::drawProfile(canvas, model, layout);
  detail::drawHinges(canvas, model, layout);

  canvas.penColor(kBlack);
  canvas.fillColor(kWhite);
  canvas.fillSolid(false);
  for (int s = 1; s <= static_cast<int>(items(model.supportDist, model.numSupports).size()); ++s) {
    detail::drawSupport(canvas, model, layout, s);
  }

  const auto pointLoads = items(model.pointLoadMag, model.numPointLoads);
  // The loop is skipped when the largest magnitude is 0, which keeps the arrow scaling from
  // dividing by zero.
  if (const float maxPoint = largestMagnitude(pointLoads); maxPoint != 0.0f) {
    for (int i = 1; i <= static_cast<int>(pointLoads.size()); ++i) {
      detail::drawPointLoad(canvas, model, layout, i, maxPoint);
    }
  }
  const auto distLoads = items(model.distLoadMag, model.numDistLoads);
  if (const float maxDist = largestMagnitude(distLoads); maxDist != 0.0f) {
    for (int i = 1; i <= static_cast<int>(distLoads.size()); ++i) {
      detail::drawDistLoad(canvas, model, layout, i, maxDist);
    }
  }

  drawLaneLoad(canvas, model, layout);

  if (!axleLoads.empty()) {
    detail::drawRoad(canvas, layout);
    if (const float maxAxle = largestMagnitude(axleLoads); maxAxle != 0.0f) {
      for (int a = 1; a <= static_cast<int>(axleLoads.size()); ++a) {
        drawAxle(canvas, model, layout, state.activeTruck, a, maxAxle);
      }
    }
  }

  // Drawn after every other item so the red outline lies on top.
  drawHighlight(canvas, model, state, layout);

  canvas.penWidth(0);
  canvas.penColor(kGreen);
  canvas.penStyle(LineStyle::Dashed);
  // The reference line spans the whole height, over the title and every load.
  const int xr = layout.x(state.refLinePos);
  canvas.line(xr, 0, xr, height);
  return canvas.take();
}

// Tabs without a drawable row, Project and Hinges, leave the switch and give None.
Highlight highlightOfTab(InputTab tab) {
  switch (tab) {
    case InputTab::Supports:
      return Highlight::Support;
    case InputTab::Sections:
      return Highlight::Section;
    case InputTab::PointLoads:
      return Highlight::PointLoad;
    case InputTab::DistLoads:
      return Highlight::DistLoad;
    case InputTab::Trucks:
      return Highlight::Axle;
    case InputTab::Project:
    case InputTab::Hinges:
      break;
  }
  return Highlight::None;
}

}  // namespace tev::drawing
