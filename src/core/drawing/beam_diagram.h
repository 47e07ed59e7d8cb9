#pragma once

#include "core/drawing/display_list.h"
#include "core/model/beam_model.h"

namespace tev::drawing {

// The item of the Input Window's current table row, drawn again in red: the window maps its
// current tab to it (Supports, Sections, Point Loads, Distributed Loads, the truck's axle table;
// every other tab gives None).
enum class Highlight { None, Support, Section, PointLoad, DistLoad, Axle };

// What the beam diagram reads from the Input Window besides the model.
struct BeamDiagramState {
  float refLinePos = 0;  // distance of the reference line from the left end
  int activeTruck = 0;   // the truck shown on the road line, 1 .. numTrucks
  Highlight highlight = Highlight::None;
  int row = 0;  // current row of the table on the current tab, from 1
};

// The Input Window's scale drawing of the beam on a surface of width by height twips: the beam
// as a step profile whose depth follows the moments of inertia, supports, hinges, point and
// distributed loads, the active truck's axles on a road line, the current row's item in red and
// the dashed green reference line. A project with nothing beyond distance 0 draws nothing.
DisplayList drawBeamDiagram(const BeamModel& model, const BeamDiagramState& state, int width,
                            int height);

}  // namespace tev::drawing
