#pragma once

#include <QPaintDevice>
#include <QPoint>
#include <QWidget>

namespace tev::gui {

// The program's layout is given in twips, 1440 to the inch; the screen's logical DPI turns them
// into pixels (15 twips a pixel at 96 DPI).
inline int twipsToPixels(int twips, const QPaintDevice& device) {
  return (twips * device.logicalDpiX() + 720) / 1440;
}
inline int pixelsToTwips(int pixels, const QPaintDevice& device) {
  const int dpi = device.logicalDpiX();
  return dpi > 0 ? (pixels * 1440 + dpi / 2) / dpi : pixels * 15;
}

// Moves a dialog to `right` and `down` twips from the top left corner of `window`.
inline void placeBelowLeftCorner(QWidget& dialog, const QWidget& window, int right, int down) {
  dialog.move(window.frameGeometry().topLeft() +
              QPoint(twipsToPixels(right, window), twipsToPixels(down, window)));
}

}  // namespace tev::gui
