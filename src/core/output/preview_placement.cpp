#include "core/output/preview_placement.h"

#include <algorithm>

namespace tev {

PreviewPlacement openPreviewPlacement(WindowPlacement& stored) {
  stored.previewHeight = std::max(stored.previewHeight, kPreviewMinHeight);
  stored.previewWidth = std::max(stored.previewWidth, kPreviewMinWidth);
  if (stored.previewZoom <= 0) {
    stored.previewZoom = kPreviewDefaultZoom;
  }
  return {stored.previewLeft, stored.previewTop, stored.previewHeight, stored.previewWidth,
          stored.previewZoom};
}

void storePreviewPlacement(WindowPlacement& stored, const PreviewPlacement& closing) {
  stored.previewLeft = closing.left;
  stored.previewTop = closing.top;
  stored.previewHeight = closing.height;
  stored.previewWidth = closing.width;
  stored.previewZoom = closing.zoom;
}

}  // namespace tev
