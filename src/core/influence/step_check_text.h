#pragma once

#include <optional>
#include <string>

#include "core/engine/run_results.h"
#include "core/influence/row_influence.h"
#include "core/influence/step_check.h"
#include "core/model/beam_model.h"

namespace tev::influence {

// The check of one bound of one row as a sentence in the project's units, such as "the Upper
// Bound at 8 m falls short by 1.56 kN*m (2.88 %) of the 54.16 kN*m that truck 1 (HS20) reaches
// facing Left with its front axle at 8 m." or "the Upper Bound at 8 m is all that the trucks
// reach."
std::string stepCheckText(const BeamModel& model, const RunResults& results, Quantity quantity,
                          int index, Bound bound, const StepCheck& check);

// One line per quantity for the worst row of checkRun, such as "Sweep-step check, Moment: the
// Upper Bound at ..." or "Sweep-step check, Shear: no bound falls short of what the trucks
// reach between the steps."
std::string stepCheckSummary(const BeamModel& model, const RunResults& results, Quantity quantity,
                             const WorstRow& worst);

// What a truck gives on a line at one position, such as "Truck 1 (HS20) facing Left, front axle
// at 8 m: 54.16 kN*m" (`value` as truckValue gives it).
std::string truckOnLineText(const BeamModel& model, Quantity quantity, int truck,
                            Direction direction, float frontAxlePos, double value);

// The heading of a line, such as "INFLUENCE LINE, MOMENT AT 8 m" or "INFLUENCE LINE, REACTION AT
// SUPPORT 2".
std::string influenceTitle(const BeamModel& model, const Target& target);

// The Influence Line view of the Results Window, shown in place of the four diagrams.
inline constexpr const char* kDiagramsViewCaption = "Diagrams";
inline constexpr const char* kInfluenceViewCaption = "Influence Line";
inline constexpr const char* kInfluenceViewMenu = "&View";
inline constexpr const char* kInfluenceViewCommand = "&Influence Line";
inline constexpr const char* kInfluenceViewHint =
    "Select a row of a result table, or click a diagram, to see the influence line of its "
    "quantity there and the truck behind its value.";

// The value of a row as the view explains it: "Upper Bound Moment at 50 ft. = 1030.366 Kips*ft.
// (fixed loads 565.0157 Kips*ft. + truck on the line 465.3503 Kips*ft.)", for a bound that no
// truck beats "... (fixed loads alone: no position of the run's trucks gives more)", after a run
// without trucks "Moment at 50 ft. = 565.0157 Kips*ft. (fixed loads)".
std::string rowValueText(const BeamModel& model, const RunResults& results, Bound bound,
                         const RowInfluence& row);

// The sweep-step check of the row's bound: "Sweep-step check: " and stepCheckText.
std::string rowCheckText(const BeamModel& model, const RunResults& results, Quantity quantity,
                         Bound bound, int index, const StepCheck& check);
inline constexpr const char* kRowCheckPending =
    "Sweep-step check: searching every front-axle position of every truck...";
inline constexpr const char* kLiveLoadNotChecked =
    "Sweep-step check: not made for a live-load model, whose bounds add factors and lane loads to "
    "the trucks; its exact envelopes give the true extremes.";
inline constexpr const char* kNothingToCheck =
    "Sweep-step check: nothing to check, a run without trucks moves no truck in steps.";

// What the line says under the pointer at `distance` along the beam, such as "A force of 1 Kips
// at 23.5 ft. gives 3.2 Kips*ft. of moment at 50 ft."; the distance is rounded to the largest
// power of ten not above `resolution` (what a pixel spans), the value read there. Nothing off the
// beam.
std::optional<std::string> pointerOnLineText(const BeamModel& model, const InfluenceLine& line,
                                             double distance, double resolution);

}  // namespace tev::influence
