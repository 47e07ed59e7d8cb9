#include "core/drawing/diagram_frame.h"

#include "core/drawing/rounding.h"

namespace tev::drawing {

using detail::nearest;

DiagramFrame::DiagramFrame(float beamLength, int width, int height)
    : beamLength_(beamLength),
      width_(width),
      height_(height),
      left_(nearest(0.1 * width)),
      right_(nearest(0.9 * width)),
      axisY_(nearest(0.45 * height)) {}

int DiagramFrame::x(float distance) const {
  if (beamLength_ == 0.0f) {
    return left_;
  }
  return nearest(static_cast<double>(distance) / beamLength_ * span() + left_);
}

int DiagramFrame::y(float value, float scale) const {
  if (scale == 0.0f) {
    return axisY_;
  }
  return nearest(axisY_ - height_ * (static_cast<double>(value) / scale) * 0.3);
}

float DiagramFrame::distanceAt(double x) const {
  if (beamLength_ == 0.0f || span() == 0) {
    return 0.0f;
  }
  return static_cast<float>((x - left_) / span() * beamLength_);
}

float DiagramFrame::valueAt(double y, float scale) const {
  if (scale == 0.0f || height_ == 0) {
    return 0.0f;
  }
  return static_cast<float>((axisY_ - y) / (0.3 * height_) * scale);
}

}  // namespace tev::drawing
