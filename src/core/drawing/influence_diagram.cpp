#include "core/drawing/influence_diagram.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/beam_parts.h"
#include "core/drawing/diagram_frame.h"
#include "core/drawing/result_diagrams.h"
#include "core/drawing/rounding.h"
#include "core/engine/truck_position.h"
#include "core/influence/line_export.h"
#include "core/influence/step_check_text.h"
#include "core/influence/truck_on_line.h"

namespace tev::drawing {

namespace {

// The truck's colour, apart from the red line and the black frame.
constexpr Rgb kTruckColor{0, 0, 255};

// The truck's axles on the line and the value it gives there.
void drawTruckOnLine(Canvas& canvas, const DiagramFrame& frame, const BeamModel& model,
                     const influence::InfluenceLine& line, const TruckOnLine& truck, float scale) {
  const AxlesOnBeam axles = placeTruck(model, truck.truck, truck.direction, truck.frontAxlePos);
  if (axles.count == 0) {
    return;
  }
  const Quantity quantity = line.target().quantity;
  float heaviest = 0.0f;
  for (int a = 1; a <= axles.count; ++a) {
    heaviest = std::max(heaviest, std::fabs(axles.load[a]));
  }
  const int height = canvas.height();
  const detail::BeamLayout layout =
      detail::beamLayout(model, line.beamLength(), false, canvas.width(), height);
  canvas.penColor(kTruckColor);
  for (int a = 1; a <= axles.count; ++a) {
    const int x = frame.x(axles.pos[a]);
    const float value =
        static_cast<float>(influence::shownLineValue(model, quantity, line.valueAt(axles.pos[a])));
    const int y = frame.y(value, scale);
    canvas.penStyle(LineStyle::Dashed);
    canvas.line(x, frame.axisY(), x, y);
    canvas.penStyle(LineStyle::Solid);
    const float load = axles.load[a];
    const int length =
        heaviest != 0.0f ? detail::nearest(0.1 * height * std::fabs(load) / heaviest) : 0;
    detail::drawArrow(canvas, layout, x, y, length, load > 0.0f);
  }
  canvas.penColor(kBlack);
  canvas.bold(false);
  const double value =
      influence::truckValue(line, model, truck.truck, truck.direction, truck.frontAxlePos);
  // Beneath the title, clear of the curve and the axles above it, from near the left edge so that
  // a long truck name still fits a narrow surface.
  canvas.text(detail::nearest(0.02 * canvas.width()), detail::nearest(0.93 * height),
              influence::truckOnLineText(model, quantity, truck.truck, truck.direction,
                                         truck.frontAxlePos, value));
}

}  // namespace

DisplayList drawInfluenceDiagram(const BeamModel& model, const influence::InfluenceLine& line,
                                 const std::vector<float>& grid, const TruckOnLine& truck,
                                 int width, int height) {
  Canvas canvas(width, height);
  const influence::Target& target = line.target();
  const DiagramFrame frame =
      drawDiagramFrame(canvas, model, target.quantity, influence::influenceTitle(model, target));
  // The target marked as on the other diagrams, but clear of the title and the text beneath it,
  // and under the curve.
  const float marked =
      target.quantity == Quantity::Reaction ? model.supportDist[target.support] : target.at;
  canvas.penColor(kStationMarkerColor);
  canvas.line(frame.x(marked), 0, frame.x(marked), detail::nearest(0.8 * height));
  std::vector<float> xs, values;
  float scale = 0.0f;
  for (const influence::LinePoint& p : line.points(grid)) {
    xs.push_back(p.position);
    values.push_back(
        static_cast<float>(influence::shownLineValue(model, target.quantity, p.value)));
    scale = std::max(scale, std::fabs(values.back()));
  }
  drawCurve(canvas, frame, kRed, xs, values, scale);
  if (truck.truck > 0) {
    drawTruckOnLine(canvas, frame, model, line, truck, scale);
  }
  return canvas.take();
}

}  // namespace tev::drawing
