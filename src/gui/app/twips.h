#pragma once

#include <QPaintDevice>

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

}  // namespace tev::gui
