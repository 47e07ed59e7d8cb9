#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/drawing/display_list.h"
#include "core/engine/run_results.h"
#include "core/influence/influence_line.h"
#include "core/model/beam_model.h"
#include "core/results/result_headings.h"

// What a diagram saved to a file carries beyond the screen, where the pointer reads any value:
// the largest and smallest value of its curves with their stations and units, or for the beam a
// scale of distances.
namespace tev::drawing {

// One extreme of a curve: where it is, its value as drawn (at the diagram's scale) and its label.
struct ExtremeLabel {
  float distance = 0.0f;
  float value = 0.0f;
  std::string text;
};

// The index of the largest and of the smallest value; ties keep the earlier point. 0 for none.
std::size_t largestIndex(std::span<const float> values);
std::size_t smallestIndex(std::span<const float> values);

// The height of the labels on a surface `height` units high: 9 points, less on a small surface.
int labelHeight(int height);

// Adds to a diagram over the common frame (a beam `beamLength` long, curves at `scale`) a dot on
// the point of each extreme and its text: the largest's above the curves, the smallest's below
// them and above the title, each as near its point as the surface allows, with a dashed leader
// down or up to the dot.
void addExtremeLabels(DisplayList& list, float beamLength, float scale, const ExtremeLabel& largest,
                      const ExtremeLabel& smallest);

// The extremes of a shear, moment or deflection diagram of a finished run as drawRunDiagrams
// draws it: "Largest 565.0157 Kips*ft. at 50 ft." and "Smallest ..." of the fixed loads, or
// after a truck run "Largest upper bound ..." and "Smallest lower bound ...".
void addRunDiagramLabels(DisplayList& list, const BeamModel& model, const RunResults& results,
                         Quantity quantity);

// The extremes of an influence line as drawInfluenceDiagram draws it, for a force of 1 in the
// project's force unit: "Largest 3.2 Kips*ft. for 1 Kips at 23.5 ft.".
void addInfluenceLabels(DisplayList& list, const BeamModel& model,
                        const influence::InfluenceLine& line, const std::vector<float>& grid);

// A scale of distances above a results beam: a line along the beam with a tick at each support
// and at both ends, each labelled with its distance where the labels leave room, the right end
// always and with the length unit ("0", "40", ..., "120 ft.").
void addBeamScale(DisplayList& list, const BeamModel& model);

// A diagram to be saved, with the name its files take in a folder.
struct NamedDiagram {
  std::string name;
  DisplayList list;
};

// The four diagrams of a finished run as drawRunDiagrams draws them at the report's size, with
// their labels: "beam", "shear", "moment" and "deflection".
std::vector<NamedDiagram> labelledRunDiagrams(const BeamModel& model, const RunResults& results);

}  // namespace tev::drawing
