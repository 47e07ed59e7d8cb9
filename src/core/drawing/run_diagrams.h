#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/drawing/display_list.h"
#include "core/engine/run_results.h"
#include "core/model/beam_model.h"
#include "core/results/result_headings.h"

// The result diagrams as a run shows them: which title and scale each surface takes at each
// moment of a run, over the routines of result_diagrams.h.
namespace tev::drawing {

// The entries 1 .. numStations of a station array of the run (stationDist, shear, ...).
std::span<const float> atStations(const RunResults& results, const std::vector<float>& values);

// Title of the diagram of one load case's station values (shear, moment or deflection): the
// ENVELOPE title for shear in a truck run, and for moment and deflection while the current truck
// has axles; the DIAGRAM title otherwise.
std::string loadCaseTitle(const BeamModel& model, const RunResults& results, Quantity quantity);

// Scale of that diagram: in a truck run (for moment and deflection: while the current truck has
// axles) the run's fixed scale, so that the animated curves do not rescale; otherwise the
// largest absolute value of `values`.
float loadCaseScale(const BeamModel& model, const RunResults& results, Quantity quantity,
                    std::span<const float> values);

// The fixed scale of a truck run for shear, moment or deflection (diagramMaxShear, ...).
float truckRunScale(const RunResults& results, Quantity quantity);

// The diagram of the station values of the load case last evaluated (results.shear, ...).
DisplayList drawLoadCaseDiagram(const BeamModel& model, const RunResults& results,
                                Quantity quantity, int width, int height);

// The envelope diagram of a finished truck run at the run's fixed scale.
DisplayList drawRunEnvelope(const BeamModel& model, const RunResults& results, Quantity quantity,
                            int width, int height);

// The diagram of shear, moment or deflection as a finished run leaves it: the envelope of a truck
// run, the load-case diagram of a run without trucks.
DisplayList drawRunDiagram(const BeamModel& model, const RunResults& results, Quantity quantity,
                           int width, int height);

// The four surfaces as a finished run leaves them: the beam (after a truck run with truck
// currentTruck on its road line) and, for shear, moment and deflection, the load-case diagrams
// of a run without trucks or the envelopes of a truck run. The printed report shows these.
struct RunDiagrams {
  DisplayList beam, shear, moment, deflection;
};
RunDiagrams drawRunDiagrams(const BeamModel& model, const RunResults& results, int width,
                            int height);

// The scale drawRunDiagrams gives a quantity's diagram, for reading the value under the pointer.
float runDiagramScale(const BeamModel& model, const RunResults& results, Quantity quantity);

}  // namespace tev::drawing
