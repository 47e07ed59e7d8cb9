/*
 * Builds the shared pieces of the beam diagrams. BeamLayout maps beam distances to horizontal
 * positions and section moments of inertia to depths below a baseline. The draw functions use it
 * to put the title, the section profile, hinges, supports, load arrows and the road on a Canvas.
 * beamLayout must be built first from the model and the extent to show. Y grows downward, so
 * depths are added to the baseline and arrows pointing up subtract from it.
 */
#include "core/drawing/beam_parts.h"

#include <string>

#include "core/drawing/rounding.h"

namespace tev::drawing::detail {

namespace {

// Height of the bold titles: 10 points, but never more than a tenth of the surface, so that the
// title keeps to the band below the drawing however low the surface is.
constexpr int kTitleHeight = 200;

// The first section whose end is at or beyond distance d; 0 when none reaches it.
int sectionReaching(const BeamModel& model, float d) {
  const auto ends = items(model.sectionEnd, model.numSections);
  for (std::size_t k = 0; k < ends.size(); ++k) {
    // A distance on a joint belongs to the earlier section. Example: ends 10 and 25 give 1 for
    // d=10, 2 for d=12 and 0 for d=30.
    if (ends[k] >= d) {
      return static_cast<int>(k) + 1;
    }
  }
  return 0;
}

}  // namespace

int BeamLayout::x(float distance) const {
  // A zero extent would divide by zero, so every distance is put at the left margin.
  if (extent == 0.0f) {
    return left;
  }
  // Example: width 10000 gives left 1000 and drawWidth 8000. With extent 50, distance 25 maps to
  // 4000 + 1000 = 5000.
  return nearest(static_cast<double>(distance) / extent * drawWidth) + left;
}

int BeamLayout::bottom(const BeamModel& model, int k) const {
  // Zero inertias everywhere, or a section number past the last section, give no depth below the
  // baseline.
  if (maxInertia == 0.0f ||
      k > static_cast<int>(items(model.sectionEnd, model.numSections).size())) {
    return baseline;
  }
  const float depthScale = static_cast<float>(height) / 10.0f;
  // The section with the largest inertia hangs a tenth of the height below the baseline, and
  // others in proportion. Example: height 3000 and half the largest inertia give 150.
  return nearest(static_cast<double>(model.sectionInertia[k]) / maxInertia * depthScale) + baseline;
}

BeamLayout beamLayout(const BeamModel& model, float extent, bool roomForTruck, int width,
                      int height) {
  BeamLayout layout;
  layout.width = width;
  layout.height = height;
  layout.extent = extent;
  layout.left = nearest(width / 10.0);
  layout.drawWidth = nearest(width - width / 10.0) - layout.left;
  // With a truck the baseline drops to 0.6 H, leaving room above it for the road at 0.35 H and its
  // axle arrows.
  layout.baseline = nearest(height * (roomForTruck ? 6.0 : 4.0) / 10.0);
  for (float inertia : items(model.sectionInertia, model.numSections)) {
    layout.maxInertia = std::max(layout.maxInertia, inertia);
  }
  layout.head = nearest(height / 20.0);
  return layout;
}

void drawTitle(Canvas& canvas, std::string_view title, double tx) {
  canvas.bold(true);
  canvas.textHeight(std::min(kTitleHeight, nearest(canvas.height() / 10.0)));
  canvas.text(nearest(tx * canvas.width()), nearest(0.85 * canvas.height()), std::string(title));
}

void drawProfile(Canvas& canvas, const BeamModel& model, const BeamLayout& layout) {
  const auto ends = items(model.sectionEnd, model.numSections);
  if (layout.extent != 0.0f && !ends.empty()) {
    canvas.fillSolid(true);
    canvas.fillColor(kCyan);
    // The outline starts on the baseline at the left end, steps to each section's depth across its
    // span, and closes back on the baseline at the last end.
    std::vector<Point> points{{layout.x(0.0f), layout.baseline}};
    float start = 0.0f;
    for (std::size_t i = 0; i < ends.size(); ++i) {
      const int y = layout.bottom(model, static_cast<int>(i) + 1);
      points.push_back({layout.x(start), y});
      points.push_back({layout.x(ends[i]), y});
      start = ends[i];
    }
    points.push_back({layout.x(ends.back()), layout.baseline});
    canvas.polygon(std::move(points));
  }
  canvas.fillSolid(false);
  canvas.fillColor(kWhite);
}

void drawHinges(Canvas& canvas, const BeamModel& model, const BeamLayout& layout) {
  const int radius = nearest(layout.drawWidth / 100.0);
  for (float at : items(model.hingeDist, model.numHinges)) {
    const int xh = layout.x(at);
    const int k = sectionReaching(model, at);
    int bottomLeft = layout.baseline;
    int bottomRight = layout.baseline;
    if (k > 0) {
      bottomLeft = layout.bottom(model, k);
      // A hinge exactly on a section's end takes its right side's depth from the next section.
      bottomRight = model.sectionEnd[k] == at ? layout.bottom(model, k + 1) : bottomLeft;
    }
    // A 24-wide white stroke cuts a gap through the profile, reaching 16 past each depth. Two
    // 8-wide black edges 16 to either side then outline the cut.
    canvas.penWidth(24);
    canvas.penColor(kWhite);
    canvas.line(xh, layout.baseline, xh, bottomLeft + 16);
    canvas.line(xh, layout.baseline, xh, bottomRight + 16);
    canvas.penWidth(8);
    canvas.penColor(kBlack);
    canvas.line(xh - 16, layout.baseline, xh - 16, bottomLeft);
    canvas.line(xh + 16, layout.baseline, xh + 16, bottomRight);
    canvas.fillSolid(true);
    canvas.fillColor(kYellow);
    // The hinge circle sits midway between the baseline and the deeper of its two sides.
    canvas.circle(xh, nearest((layout.baseline + std::max(bottomLeft, bottomRight)) / 2.0), radius);
  }
}

void drawSupport(Canvas& canvas, const BeamModel& model, const BeamLayout& layout, int s) {
  const float at = model.supportDist[s];
  const int xs = layout.x(at);
  const int k = sectionReaching(model, at);
  int yb = layout.baseline;
  if (k > 0) {
    yb = layout.bottom(model, k);
    // A support on the joint of two sections stands under the deeper one, but the first support
    // keeps to its own section.
    const int next = layout.bottom(model, k + 1);
    if (model.sectionEnd[k] == at && next > yb && s != 1) {
      yb = next;
    }
  }
  // The triangle's height is a twentieth of the drawing width, with its point on the beam's
  // underside.
  const int t = nearest(layout.drawWidth / 20.0);
  const int half = nearest(t / 2.0);
  canvas.polygon({{xs, yb}, {xs - half, yb + t}, {xs + half, yb + t}});
}

void drawArrow(Canvas& canvas, const BeamLayout& layout, int x, int base, int length,
               bool downward) {
  const int head = layout.head;
  canvas.line(x, base, x, base - length);
  // A downward arrow has its tip on the base; an upward one has it at the far end. A negative
  // length puts the shaft below the base.
  const int tip = downward ? base : base - length;
  const int back = downward ? tip - head : tip + head;
  canvas.line(x, tip, x - head, back);
  canvas.line(x, tip, x + head, back);
}

int arrowLength(const BeamLayout& layout, float magnitude, float scale) {
  // Made absolute, so point and distributed loads always rise above the baseline and only the head
  // shows the sign.
  return nearest(std::abs(static_cast<double>(layout.height) * magnitude / scale / 5.0));
}

void drawPointLoad(Canvas& canvas, const BeamModel& model, const BeamLayout& layout, int i,
                   float scale) {
  const float magnitude = model.pointLoadMag[i];
  drawArrow(canvas, layout, layout.x(model.pointLoadDist[i]), layout.baseline,
            arrowLength(layout, magnitude, scale), magnitude > 0.0f);
}

void drawDistLoad(Canvas& canvas, const BeamModel& model, const BeamLayout& layout, int i,
                  float scale) {
  const float magnitude = model.distLoadMag[i];
  const int x1 = layout.x(model.distLoadLeft[i]);
  const int x2 = layout.x(model.distLoadRight[i]);
  const int base = layout.baseline;
  const int top = base - arrowLength(layout, magnitude, scale);
  canvas.rectangle(x1, top, x2, base);
  const double halfHead = layout.head / 2.0;
  // Half-arrowheads at the corners where the load meets the beam (downward) or at the top
  // (upward), opening outward.
  const int corner = magnitude > 0.0f ? base : top;
  const int back = magnitude > 0.0f ? base - layout.head : top + layout.head;
  canvas.line(x1, corner, nearest(x1 - halfHead), back);
  canvas.line(x2, corner, nearest(x2 + halfHead), back);
}

int roadY(const BeamLayout& layout) {
  return nearest(layout.height * 3.5 / 10.0);
}

int drawRoad(Canvas& canvas, const BeamLayout& layout) {
  const int y = roadY(layout);
  const int from = nearest(layout.width / 10.0);
  const int to = nearest(layout.width - layout.width / 10.0);
  canvas.line(from, y, to, y);
  // A surface too narrow for a hatching step of one unit shows the road line alone.
  const int step = nearest((to - from) / 70.0);
  if (step >= 1) {
    for (int x = from; x <= to; x += step) {
      canvas.line(x, y, x + step, y + step);
    }
  }
  return y;
}

}  // namespace tev::drawing::detail
