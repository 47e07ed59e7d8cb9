#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/drawing/canvas.h"
#include "core/drawing/diagram_frame.h"
#include "core/drawing/display_list.h"
#include "core/engine/run_results.h"
#include "core/model/beam_model.h"
#include "core/results/result_headings.h"

// The Results Window's four surfaces: the beam, and the shear, moment and deflection diagrams
// over a common frame. Every routine draws on a surface of width by height twips.
namespace tev::drawing {

// The size of a result-diagram surface where no window gives one (the printed report), and the
// starting proportions of the Results Window's surfaces: wide and low, like a long beam.
inline constexpr int kResultDiagramWidth = 9000;
inline constexpr int kResultDiagramHeight = 3600;

// The colour of the station marker, apart from the black frame and the red, green and blue
// curves.
inline constexpr Rgb kStationMarkerColor{255, 0, 255};

// "SHEAR DIAGRAM", "MOMENT ENVELOPE", ...: the quantity's name in capitals and the kind.
std::string diagramTitle(Quantity quantity, bool envelope);

// The common frame on an empty canvas: the bold title at (tx W, 0.85 H), with tx 0.3 for
// deflection and 0.35 otherwise; the axis; each hinge as a circle on it; each support as a
// triangle below it. Returns the mapping for the curves.
DiagramFrame drawDiagramFrame(Canvas& canvas, const BeamModel& model, Quantity quantity,
                              std::string_view title);

// A curve in `color` from the start of the axis through the points (xs[i], values[i]), with
// `scale` drawn 0.3 H from the axis (a scale of 0 draws it along the axis).
void drawCurve(Canvas& canvas, const DiagramFrame& frame, Rgb color, std::span<const float> xs,
               std::span<const float> values, float scale);

// One curve in red over the frame: the diagram of the fixed loads or of one truck position. The
// values stand at the distances xs (the stations in order, both spans of one length).
DisplayList drawQuantityDiagram(const BeamModel& model, Quantity quantity, std::string_view title,
                                std::span<const float> xs, std::span<const float> values,
                                float scale, int width, int height);

// The envelope titled "... ENVELOPE": the upper bound in green, then the lower bound in blue.
DisplayList drawEnvelopeDiagram(const BeamModel& model, Quantity quantity,
                                std::span<const float> xs, std::span<const float> upper,
                                std::span<const float> lower, float scale, int width, int height);

// The beam with its supports, hinges, point loads and distributed loads (scaled by their largest
// absolute magnitude, so that upward loads show too). With trucks in the series the beam sits at
// 0.6 H and truck `currentTruck` stands on a road line above it, front axle at the left end.
DisplayList drawResultsBeam(const BeamModel& model, int currentTruck, int width, int height);

// The beam without road line, with the axles of a position of `truck` standing on it like point
// loads; point loads and axles share one scale, the largest of the point loads and the truck's
// axle loads on this beam, so that the arrows keep their lengths while the truck travels.
DisplayList drawBeamWithTruck(const BeamModel& model, int truck, const AxlesOnBeam& axles,
                              int width, int height);

// The same with `truck` placed facing `direction` with its front axle at frontAxlePos: the
// governing truck of a bound (truck 0 or Direction::None: the beam alone).
DisplayList drawBeamWithTruckAt(const BeamModel& model, int truck, Direction direction,
                                float frontAxlePos, int width, int height);

// Adds a thin vertical line across the whole surface at the station `distance` of a result
// diagram or results beam of a beam `beamLength` long.
void addStationMarker(DisplayList& list, float beamLength, float distance);

}  // namespace tev::drawing
