#include "cli/live_load_options.h"

namespace tev::cli {

void applyLiveLoadOptions(const RunOptions& options, BeamModel& model) {
  if (options.liveLoad) {
    applyLiveLoadPreset(model, *options.liveLoad);
  }
  if (!options.impact && !options.lane) {
    return;
  }
  LiveLoadCombination every;
  for (int t = 1; t <= model.numTrucks; ++t) {
    every.trucks.push_back(t);
  }
  every.allowance = true;
  const double lane = options.lane.value_or(0.0f);
  // Forces are held in N or lbs. whatever the project shows.
  every.laneLoad = static_cast<float>(model.forceUnit ? lane * 1000.0 : lane);
  every.name = every.trucks.empty() ? "Lane" : lane > 0.0 ? "Every truck + lane" : "Every truck";
  model.liveLoad.preset.clear();
  model.liveLoad.allowance = options.impact.value_or(0.0f);
  model.liveLoad.combinations = {every};
}

}  // namespace tev::cli
