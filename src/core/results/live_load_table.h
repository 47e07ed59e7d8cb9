#pragma once

#include <string>
#include <vector>

#include "core/model/beam_model.h"
#include "core/results/result_tables.h"

namespace tev {

// The heading of the live-load model's table, with the lane load in the force per length unit
// shown: "Combination Number", "Name", "Trucks", "Truck Factor", "Allowance on Axles",
// "Lane Load (kN/m)", "Factor", "Applies To".
std::vector<std::string> liveLoadHeading(const BeamModel& model);

// The trucks of a combination as the series numbers them, runs written as ranges: "1-9, 12".
std::string combinationTrucksText(const LiveLoadCombination& combination);

// Where a combination applies: "Everywhere" or "Negative moment and interior reactions".
std::string regionText(LiveLoadRegion region);

// The first line about the model: its preset (or "Typed") and the dynamic load allowance.
std::string liveLoadSummary(const BeamModel& model);

// One row per combination, numbers as the tables write them (the lane load divided by 1000 under
// kN or Kips).
ResultTable liveLoadTable(const BeamModel& model);

}  // namespace tev
