#pragma once

#include <QWidget>

namespace tev::gui {

// Twips (1440 an inch) to the widget's logical pixels and back, by the screen's logical DPI: 15
// twips a pixel at 96 DPI.
inline int twipsToPixels(int twips, const QWidget& widget) {
  return qRound(twips * widget.logicalDpiX() / 1440.0);
}
inline int pixelsToTwips(int pixels, const QWidget& widget) {
  return qRound(pixels * 1440.0 / widget.logicalDpiX());
}

}  // namespace tev::gui
