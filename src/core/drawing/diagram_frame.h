#pragma once

namespace tev::drawing {

// The mapping of a result diagram on a surface of width by height units: distances along the
// beam run from left = R(0.1 W) to right = R(0.9 W), values from the axis at R(0.45 H), the full
// scale 0.3 H above it (positive) or below it (negative). R rounds to the nearest integer, a half
// to the even neighbour. The inverse mapping reads the distance and value under the pointer.
class DiagramFrame {
 public:
  DiagramFrame(float beamLength, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  int left() const { return left_; }
  int right() const { return right_; }
  int span() const { return right_ - left_; }
  int axisY() const { return axisY_; }

  // R(d / beamLength x span + left); left for a beam of length 0.
  int x(float distance) const;
  // R(axisY - H x (value / scale) x 0.3); the axis itself for a scale of 0.
  int y(float value, float scale) const;

  // The distance drawn at x (unrounded); 0 for a beam of length 0.
  float distanceAt(double x) const;
  // The value drawn at y for `scale` (unrounded); 0 for a scale of 0.
  float valueAt(double y, float scale) const;

 private:
  float beamLength_;
  int width_;
  int height_;
  int left_;
  int right_;
  int axisY_;
};

}  // namespace tev::drawing
