#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace tev::drawing {

// The largest absolute value, starting from 0: the scale that draws the largest value full size.
inline float largestMagnitude(std::span<const float> values) {
  float largest = 0.0f;
  for (float v : values) {
    largest = std::max(largest, std::abs(v));
  }
  return largest;
}

}  // namespace tev::drawing
