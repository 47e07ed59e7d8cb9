#pragma once

namespace tev {

// Layout sizes and window places are kept in twips, 1440 to the inch; a device's logical DPI turns
// them into pixels (15 twips a pixel at 96 DPI). Halves round away from zero, so a window left of
// or above the main screen keeps its place as one to its right or below does.
int twipsToPixels(int twips, int dpi);
// A device that reports no DPI counts 15 twips a pixel.
int pixelsToTwips(int pixels, int dpi);

}  // namespace tev
