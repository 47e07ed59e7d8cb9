#include "core/model/twips.h"

#include <cmath>

namespace tev {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr int kTwipsPerPixelAt96Dpi = 15;

}  // namespace

int twipsToPixels(int twips, int dpi) {
  return static_cast<int>(std::lround(twips * static_cast<double>(dpi) / kTwipsPerInch));
}

int pixelsToTwips(int pixels, int dpi) {
  if (dpi <= 0) {
    return pixels * kTwipsPerPixelAt96Dpi;
  }
  return static_cast<int>(std::lround(pixels * kTwipsPerInch / dpi));
}

}  // namespace tev
