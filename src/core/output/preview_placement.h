#pragma once

#include "core/model/settings.h"

namespace tev {

// Where and how large the Print Preview window opens (twips) and its zoom (percent).
struct PreviewPlacement {
  int left = 0;
  int top = 0;
  int height = 0;
  int width = 0;
  int zoom = 100;
  bool operator==(const PreviewPlacement&) const = default;
};

inline constexpr int kPreviewMinHeight = 6690;
inline constexpr int kPreviewMinWidth = 8850;
inline constexpr int kPreviewDefaultZoom = 100;

// The placement the preview opens with: the stored one, at least 6690 high and 8850 wide, at zoom
// 100 when none is stored. What was raised to a minimum or defaulted is stored back.
PreviewPlacement openPreviewPlacement(WindowPlacement& stored);

// Keeps the placement the preview closes with.
void storePreviewPlacement(WindowPlacement& stored, const PreviewPlacement& closing);

}  // namespace tev
