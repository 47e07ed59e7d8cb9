#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/beam_model.h"

namespace tev {

// The reference line steps to the next object position to its left (right): a support, a
// section end, a hinge, a point load, an end of a distributed load or an axle of the active truck.
// Past the last object it wraps to the object farthest the other way; with no other position it
// stays where it is.
float stepRefLineLeft(const BeamModel& model, float refLinePos, int activeTruck);
float stepRefLineRight(const BeamModel& model, float refLinePos, int activeTruck);

struct ResolvedDistance {
  std::optional<float> value;  // empty when the distance lies beyond single precision
  std::string shown;           // what the cell shows
};

// A typed distance: "r" or "R" first (blanks around the text aside) means the number in the rest
// taken from the reference line, shown as the resulting number; otherwise the number in the text,
// shown as typed.
ResolvedDistance resolveDistance(std::string_view text, float refLinePos);

}  // namespace tev
