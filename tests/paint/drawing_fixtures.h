#pragma once

#include <QColor>
#include <QImage>

#include "core/drawing/canvas.h"

namespace tev::gui::testing {

// A red square on the left and a green disc on the right of a 100 by 50 drawing.
inline drawing::DisplayList squareAndDisc() {
  drawing::Canvas c(100, 50);
  c.fillSolid(true);
  c.fillColor(drawing::kRed);
  c.rectangle(10, 10, 40, 40);
  c.fillColor(drawing::kGreen);
  c.circle(75, 25, 10);
  return c.take();
}

inline bool isColour(QRgb pixel, Qt::GlobalColor colour) {
  return pixel == QColor(colour).rgb();
}

}  // namespace tev::gui::testing
