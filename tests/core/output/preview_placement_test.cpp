/*
 * openPreviewPlacement opens the preview at the stored position with the height raised to at least
 * 6690, the width to at least 8850 and a zero zoom made 100, and writes the size and zoom it opens
 * with back into the stored placement. storePreviewPlacement copies a closed preview's position,
 * size and zoom into the placement and leaves the other windows' fields alone. In the first case a
 * height of 5000 opens at 6690, while width 9000 and zoom 75 stay.
 */
#include "core/output/preview_placement.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

TEST(PreviewPlacement, OpensAtLeastAtTheMinimumsAndStoresThemBack) {
  struct Case {
    WindowPlacement stored;
    PreviewPlacement opens;
  };
  auto stored = [](int height, int width, int zoom) {
    WindowPlacement p;
    p.previewLeft = 120;
    p.previewTop = 240;
    p.previewHeight = height;
    p.previewWidth = width;
    p.previewZoom = zoom;
    return p;
  };
  const Case cases[] = {
      {stored(5000, 9000, 75), {120, 240, 6690, 9000, 75}},
      {stored(7000, 5000, 150), {120, 240, 7000, 8850, 150}},
      {stored(0, 0, 0), {120, 240, 6690, 8850, 100}},
      {stored(9000, 12000, 100), {120, 240, 9000, 12000, 100}},
  };
  // Each case is copied, so the const table stays untouched while openPreviewPlacement changes
  // k.stored, which the three checks after it read.
  for (Case k : cases) {
    EXPECT_EQ(openPreviewPlacement(k.stored), k.opens);
    EXPECT_EQ(k.stored.previewHeight, k.opens.height);
    EXPECT_EQ(k.stored.previewWidth, k.opens.width);
    EXPECT_EQ(k.stored.previewZoom, k.opens.zoom);
  }
}

TEST(PreviewPlacement, ClosingStoresPositionSizeAndZoomOnly) {
  WindowPlacement stored;
  stored.inputLeft = 5;
  stored.resultsTop = 6;
  storePreviewPlacement(stored, {10, 20, 7000, 9000, 125});
  WindowPlacement expected;
  expected.inputLeft = 5;
  expected.resultsTop = 6;
  expected.previewLeft = 10;
  expected.previewTop = 20;
  expected.previewHeight = 7000;
  expected.previewWidth = 9000;
  expected.previewZoom = 125;
  EXPECT_EQ(stored, expected);
}

}  // namespace
}  // namespace tev
