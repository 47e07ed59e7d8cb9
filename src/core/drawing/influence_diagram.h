#pragma once

#include <vector>

#include "core/drawing/display_list.h"
#include "core/engine/run_results.h"
#include "core/influence/influence_line.h"
#include "core/model/beam_model.h"

namespace tev::drawing {

// The truck standing on an influence line: truck 0 for none.
struct TruckOnLine {
  int truck = 0;
  Direction direction = Direction::None;
  float frontAxlePos = 0.0f;
};

// The Influence Line view of a selected row on a surface of width by height units: over the
// common frame of the result diagrams (supports and hinges on the axis, the title below), the
// line in red through line.points(grid), scaled to its largest value and jumping sharply where it
// jumps, and the target (the station, or the support of a reaction) marked as on the other
// diagrams. With a truck, each of its axles on the beam stands as a blue arrow on the line at its
// position, scaled by the largest axle load, with its ordinate dashed down to the axis, and the
// value the truck gives (its axle loads times the line) is written beneath the title.
DisplayList drawInfluenceDiagram(const BeamModel& model, const influence::InfluenceLine& line,
                                 const std::vector<float>& grid, const TruckOnLine& truck,
                                 int width, int height);

}  // namespace tev::drawing
