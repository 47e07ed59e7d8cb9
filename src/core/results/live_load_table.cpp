#include "core/results/live_load_table.h"

#include "core/text/number_text.h"

namespace tev {

std::vector<std::string> liveLoadHeading(const BeamModel& model) {
  return {"Combination Number",
          "Name",
          "Trucks",
          "Truck Factor",
          "Allowance on Axles",
          "Lane Load (" + forcePerLengthUnitLabel(unitsOf(model)) + ")",
          "Factor",
          "Applies To"};
}

std::string combinationTrucksText(const LiveLoadCombination& combination) {
  const std::vector<int>& trucks = combination.trucks;
  std::string text;
  for (std::size_t k = 0; k < trucks.size();) {
    std::size_t last = k;
    while (last + 1 < trucks.size() && trucks[last + 1] == trucks[last] + 1) {
      ++last;
    }
    text += (text.empty() ? "" : ", ") + std::to_string(trucks[k]);
    if (last > k) {
      text += "-" + std::to_string(trucks[last]);
    }
    k = last + 1;
  }
  return text.empty() ? "None" : text;
}

std::string regionText(LiveLoadRegion region) {
  return region == LiveLoadRegion::Everywhere ? "Everywhere"
                                              : "Negative moment and interior reactions";
}

std::string liveLoadSummary(const BeamModel& model) {
  const LiveLoadModel& live = model.liveLoad;
  return "Live-Load Model = " + (live.preset.empty() ? std::string("Typed") : live.preset) +
         ", Dynamic Load Allowance =" + numberText(live.allowance);
}

ResultTable liveLoadTable(const BeamModel& model) {
  const Units units = unitsOf(model);
  ResultTable table;
  table.heading = liveLoadHeading(model);
  const auto& combinations = model.liveLoad.combinations;
  for (std::size_t c = 0; c < combinations.size(); ++c) {
    const LiveLoadCombination& k = combinations[c];
    table.rows.push_back({std::to_string(c + 1), k.name, combinationTrucksText(k),
                          numberText(k.truckFactor), k.allowance ? "Yes" : "No",
                          numberText(displayForce(k.laneLoad, units.kilo)), numberText(k.factor),
                          regionText(k.region)});
  }
  return table;
}

}  // namespace tev
