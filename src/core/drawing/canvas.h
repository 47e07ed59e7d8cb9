#pragma once

#include <string>
#include <vector>

#include "core/drawing/display_list.h"

namespace tev::drawing {

// Builds a display list the way a drawing surface is driven: pen and fill settings stay in force
// until changed, and every shape takes the settings current when it is drawn.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return list_.width; }
  int height() const { return list_.height; }

  void penColor(Rgb color) { pen_.color = color; }
  void penWidth(int width) { pen_.width = width; }
  void penStyle(LineStyle style) { pen_.style = style; }
  void fillColor(Rgb color) { fill_.color = color; }
  void fillSolid(bool solid) { fill_.solid = solid; }
  void textHeight(int height) { textHeight_ = height; }
  void bold(bool on) { bold_ = on; }

  // A line from (x1, y1) to (x2, y2); (x2, y2) becomes the current point.
  void line(int x1, int y1, int x2, int y2);
  // A line from the current point, which then moves to (x, y). Consecutive line-to's with the
  // same pen make one polyline.
  void lineTo(int x, int y);
  void rectangle(int x1, int y1, int x2, int y2);
  void circle(int x, int y, int radius);
  void polygon(std::vector<Point> points);
  void text(int x, int y, std::string text);

  const DisplayList& list() const { return list_; }
  DisplayList take() { return std::move(list_); }

 private:
  DisplayList list_;
  Pen pen_;
  Fill fill_;
  int textHeight_ = 0;
  bool bold_ = false;
  Point current_;
  bool continuing_ = false;  // the last item is a polyline ending at current_ with pen_
};

}  // namespace tev::drawing
