#pragma once

#include <QPaintDevice>
#include <QPoint>
#include <QWidget>

#include "core/model/twips.h"

namespace tev::gui {

// Twips on a device, at its horizontal logical DPI.
inline int twipsToPixels(int twips, const QPaintDevice& device) {
  return ::tev::twipsToPixels(twips, device.logicalDpiX());
}
inline int pixelsToTwips(int pixels, const QPaintDevice& device) {
  return ::tev::pixelsToTwips(pixels, device.logicalDpiX());
}

// Moves a dialog to `right` and `down` twips from the top left corner of `window`.
inline void placeBelowLeftCorner(QWidget& dialog, const QWidget& window, int right, int down) {
  dialog.move(window.frameGeometry().topLeft() +
              QPoint(twipsToPixels(right, window), twipsToPixels(down, window)));
}

}  // namespace tev::gui
