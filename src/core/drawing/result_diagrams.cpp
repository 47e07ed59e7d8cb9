#include "core/drawing/result_diagrams.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/beam_parts.h"
#include "core/drawing/magnitude.h"
#include "core/drawing/rounding.h"
#include "core/engine/truck_position.h"

namespace tev::drawing {

namespace {

using detail::BeamLayout;
using detail::items;
using detail::nearest;

// Pen, fill and type with which every result surface starts.
void startSurface(Canvas& canvas) {
  canvas.penWidth(0);
  canvas.penStyle(LineStyle::Solid);
  canvas.penColor(kBlack);
  canvas.fillSolid(false);
}

// The axle loads of `truck`, none for a truck outside the series.
std::span<const float> axleLoads(const BeamModel& model, int truck) {
  if (truck < 1 || truck > static_cast<int>(items(model.truckNumAxles, model.numTrucks).size())) {
    return {};
  }
  return items(model.axleLoad[truck], model.truckNumAxles[truck]);
}

// Steps shared by every results beam: title, profile, hinges, supports, the point loads at
// `pointScale` (none when 0) and the distributed loads at their own scale.
BeamLayout drawBeamAndLoads(Canvas& canvas, const BeamModel& model, float pointScale) {
  startSurface(canvas);
  detail::drawTitle(canvas, "BEAM DIAGRAM", 0.35);
  const BeamLayout layout = detail::beamLayout(model, model.beamLength(), model.numTrucks > 0,
                                               canvas.width(), canvas.height());
  detail::drawProfile(canvas, model, layout);
  detail::drawHinges(canvas, model, layout);
  canvas.penColor(kBlack);
  canvas.penWidth(0);
  canvas.fillColor(kWhite);
  canvas.fillSolid(false);
  for (int s = 1; s <= static_cast<int>(items(model.supportDist, model.numSupports).size()); ++s) {
    detail::drawSupport(canvas, model, layout, s);
  }
  if (pointScale != 0.0f) {
    for (int i = 1; i <= static_cast<int>(items(model.pointLoadMag, model.numPointLoads).size());
         ++i) {
      detail::drawPointLoad(canvas, model, layout, i, pointScale);
    }
  }
  const auto distLoads = items(model.distLoadMag, model.numDistLoads);
  if (const float maxDist = largestMagnitude(distLoads); maxDist != 0.0f) {
    for (int i = 1; i <= static_cast<int>(distLoads.size()); ++i) {
      detail::drawDistLoad(canvas, model, layout, i, maxDist);
    }
  }
  return layout;
}

}  // namespace

std::string diagramTitle(Quantity quantity, bool envelope) {
  const char* name = "";
  switch (quantity) {
    case Quantity::Reaction:
      name = "REACTION";
      break;
    case Quantity::Shear:
      name = "SHEAR";
      break;
    case Quantity::Moment:
      name = "MOMENT";
      break;
    case Quantity::Deflection:
      name = "DEFLECTION";
      break;
    case Quantity::Rotation:
      name = "ROTATION";
      break;
  }
  return std::string(name) + (envelope ? " ENVELOPE" : " DIAGRAM");
}

DiagramFrame drawDiagramFrame(Canvas& canvas, const BeamModel& model, Quantity quantity,
                              std::string_view title) {
  startSurface(canvas);
  detail::drawTitle(canvas, title, quantity == Quantity::Deflection ? 0.3 : 0.35);
  const DiagramFrame frame(model.beamLength(), canvas.width(), canvas.height());
  const int axisY = frame.axisY();
  canvas.line(frame.left(), axisY, frame.right(), axisY);

  const int radius = nearest(frame.span() / 150.0);
  for (float at : items(model.hingeDist, model.numHinges)) {
    canvas.fillColor(kBlack);
    canvas.circle(frame.x(at), axisY, radius);
  }
  const int a = nearest(frame.span() / 20.0);
  const int b = nearest(a / 2.0);
  for (float at : items(model.supportDist, model.numSupports)) {
    const int x = frame.x(at);
    canvas.polygon({{x, axisY}, {x - b, axisY + a}, {x + b, axisY + a}});
  }
  return frame;
}

void drawCurve(Canvas& canvas, const DiagramFrame& frame, Rgb color, std::span<const float> xs,
               std::span<const float> values, float scale) {
  canvas.penColor(color);
  canvas.line(frame.left(), frame.axisY(), frame.left(), frame.axisY());
  const std::size_t count = std::min(xs.size(), values.size());
  for (std::size_t i = 0; i < count; ++i) {
    canvas.lineTo(frame.x(xs[i]), frame.y(values[i], scale));
  }
}

DisplayList drawQuantityDiagram(const BeamModel& model, Quantity quantity, std::string_view title,
                                std::span<const float> xs, std::span<const float> values,
                                float scale, int width, int height) {
  Canvas canvas(width, height);
  const DiagramFrame frame = drawDiagramFrame(canvas, model, quantity, title);
  drawCurve(canvas, frame, kRed, xs, values, scale);
  return canvas.take();
}

DisplayList drawEnvelopeDiagram(const BeamModel& model, Quantity quantity,
                                std::span<const float> xs, std::span<const float> upper,
                                std::span<const float> lower, float scale, int width, int height) {
  Canvas canvas(width, height);
  const DiagramFrame frame =
      drawDiagramFrame(canvas, model, quantity, diagramTitle(quantity, true));
  drawCurve(canvas, frame, kGreen, xs, upper, scale);
  drawCurve(canvas, frame, kBlue, xs, lower, scale);
  return canvas.take();
}

DisplayList drawResultsBeam(const BeamModel& model, int currentTruck, int width, int height) {
  Canvas canvas(width, height);
  const BeamLayout layout = drawBeamAndLoads(
      canvas, model, largestMagnitude(items(model.pointLoadMag, model.numPointLoads)));
  if (model.numTrucks > 0) {
    const int road = detail::drawRoad(canvas, layout);
    const auto loads = axleLoads(model, currentTruck);
    if (const float maxAxle = largestMagnitude(loads); maxAxle != 0.0f) {
      for (int a = 1; a <= static_cast<int>(loads.size()); ++a) {
        const float load = loads[a - 1];
        detail::drawArrow(canvas, layout, layout.x(model.axleDist[currentTruck][a]), road,
                          detail::arrowLength(layout, load, maxAxle), load > 0.0f);
      }
    }
  }
  return canvas.take();
}

DisplayList drawBeamWithTruck(const BeamModel& model, int truck, const AxlesOnBeam& axles,
                              int width, int height) {
  Canvas canvas(width, height);
  // The axles carry their loads times the distribution factor, and so does their scale.
  const float scale =
      std::max(largestMagnitude(items(model.pointLoadMag, model.numPointLoads)),
               largestMagnitude(axleLoads(model, truck)) * std::abs(model.distributionFactor));
  const BeamLayout layout = drawBeamAndLoads(canvas, model, scale);
  if (scale != 0.0f) {
    for (int n = 1; n <= std::clamp(axles.count, 0, kMaxAxles); ++n) {
      const float load = axles.load[n];
      detail::drawArrow(canvas, layout, layout.x(axles.pos[n]), layout.baseline,
                        detail::arrowLength(layout, load, scale), load > 0.0f);
    }
  }
  return canvas.take();
}

DisplayList drawBeamWithTruckAt(const BeamModel& model, int truck, Direction direction,
                                float frontAxlePos, int width, int height) {
  AxlesOnBeam axles;
  if (!axleLoads(model, truck).empty()) {
    axles = placeTruck(model, truck, direction, frontAxlePos);
  }
  return drawBeamWithTruck(model, truck, axles, width, height);
}

void addStationMarker(DisplayList& list, float beamLength, float distance) {
  const int x = DiagramFrame(beamLength, list.width, list.height).x(distance);
  list.items.emplace_back(
      Polyline{{{x, 0}, {x, list.height}}, Pen{kStationMarkerColor, 0, LineStyle::Solid}});
}

}  // namespace tev::drawing
