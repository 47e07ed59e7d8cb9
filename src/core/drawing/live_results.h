#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/drawing/display_list.h"
#include "core/engine/run_results.h"
#include "core/engine/truck_run.h"
#include "core/model/beam_model.h"
#include "core/model/settings.h"
#include "core/results/result_headings.h"

// What the Input Window's live results pane shows while the project is edited: the moment and
// shear diagrams of a run of the project as it stands, or why there are none.
namespace tev::drawing {

// The pane's diagrams, in order.
inline constexpr std::array<Quantity, 2> kLiveQuantities{Quantity::Moment, Quantity::Shear};

// The increment of the live run: the one the Run command's dialog proposes (the last run's), else
// the model's default increment; raised to the model's minimum increment when the model has
// outgrown it since, as a run refuses anything smaller.
float liveIncrement(const BeamModel& model, const RunSettings& run);

// One live run: the model as it was run (the diagrams are drawn over it, whatever the project
// has become since), and its results or why there are none.
struct LiveResults {
  BeamModel model;
  float increment = 0.0f;
  RunResults results;
  // The first validation rule that fails, a refusal of the run or the run's own failure; empty
  // when there are diagrams.
  std::string message;
};

// Validates `model` and runs it at liveIncrement, trucks with stepped envelopes. `progress` is
// told how far the run has come (0 of 0 before it starts, then the truck positions solved and
// planned); nothing is returned once it answers false (a newer edit has come).
std::optional<LiveResults> computeLiveResults(const BeamModel& model, const RunSettings& run,
                                              const RunProgress& progress);

// The diagram of `quantity`, drawn as the Results Window draws it after the same run: the
// envelope after a truck run, the fixed-load diagram otherwise.
DisplayList drawLiveDiagram(const LiveResults& live, Quantity quantity, int width, int height);

// The line above the diagrams: "Increment 6.5 feet" (or "meters"); empty with a message.
std::string liveHeading(const LiveResults& live);

// Shown while the diagrams of an earlier state stay on screen: "Updating...", and once the run
// knows how far it has to go, how far it has come ("Updating... 40 %").
std::string liveUpdatingText(long done, long planned);

}  // namespace tev::drawing
