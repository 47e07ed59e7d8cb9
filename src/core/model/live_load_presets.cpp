#include "core/model/live_load_presets.h"

#include <charconv>
#include <string>
#include <vector>

namespace tev {

namespace {

// A vehicle as its code defines it: axle loads in kip or kN, spacings between neighbouring axles,
// front to rear, in ft. or m.
struct Vehicle {
  std::string name;
  std::vector<double> loads;
  std::vector<double> spacings;
};

// The factors of a truck file loaded into a project of the other system.
struct Factors {
  double length;
  double force;
  double forcePerLength;
};
constexpr Factors kToMetric{0.3048, 4.44822, 14.5939};
constexpr Factors kToEnglish{3.2808, 0.224809, 0.068522};

std::string shortest(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

float converted(float value, bool from, bool to, double Factors::*factor) {
  if (from == to) {
    return value;
  }
  return static_cast<float>(static_cast<double>(value) * ((to ? kToMetric : kToEnglish).*factor));
}

// Appends the vehicle to the series, in the project's units, as a truck file of the code's units
// loaded with conversion would give it.
void addTruck(BeamModel& model, const Vehicle& vehicle, bool codeMetric) {
  const int t = ++model.numTrucks;
  model.truckName[t] = vehicle.name;
  model.truckNumAxles[t] = static_cast<int16_t>(vehicle.loads.size());
  double dist = 0.0;
  for (std::size_t a = 1; a <= vehicle.loads.size(); ++a) {
    if (a > 1) {
      dist += vehicle.spacings[a - 2];
    }
    model.axleDist[t][a] =
        converted(static_cast<float>(dist), codeMetric, model.unitSystem, &Factors::length);
    model.axleLoad[t][a] = converted(static_cast<float>(vehicle.loads[a - 1] * 1000.0), codeMetric,
                                     model.unitSystem, &Factors::force);
  }
}

// A lane load of `w` kip/ft or kN/m, held in lbs./ft. or N/m of the project.
float laneLoad(const BeamModel& model, double w, bool codeMetric) {
  return converted(static_cast<float>(w * 1000.0), codeMetric, model.unitSystem,
                   &Factors::forcePerLength);
}

std::vector<int> numbered(int first, int last) {
  std::vector<int> trucks;
  for (int t = first; t <= last; ++t) {
    trucks.push_back(t);
  }
  return trucks;
}

// The LRFD design truck, with the variable rear spacing of 14 to 30 ft
// (4.3 to 9.0 m) in nine steps; the design tandem; and two design trucks one behind the other at
// headways of 50 ft (15 m) and more, with 14 ft (4.3 m) spacings.
void fillHl93(BeamModel& model) {
  const bool metric = model.unitSystem;
  const std::string unit = metric ? " m" : " ft";
  const double front = metric ? 35 : 8;
  const double rear = metric ? 145 : 32;
  const double spacing = metric ? 4.3 : 14;
  const std::vector<double> rears =
      metric ? std::vector<double>{4.3, 4.9, 5.5, 6.1, 6.7, 7.3, 7.9, 8.5, 9.0}
             : std::vector<double>{14, 16, 18, 20, 22, 24, 26, 28, 30};
  for (double r : rears) {
    addTruck(model,
             {"LRFD design truck, rear " + shortest(r) + unit, {front, rear, rear}, {spacing, r}},
             metric);
  }
  const int trucks = model.numTrucks;
  addTruck(model,
           metric ? Vehicle{"LRFD design tandem 110-110 kN, 1.2 m", {110, 110}, {1.2}}
                  : Vehicle{"LRFD design tandem 25-25 kip, 4 ft", {25, 25}, {4}},
           metric);
  const int tandem = model.numTrucks;
  // The library's headways, then longer ones for long spans.
  const std::vector<double> headways =
      metric
          ? std::vector<double>{15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 50, 60, 70, 80, 90, 100}
          : std::vector<double>{50,  60,  70,  80,  90,  100, 110, 120, 130,
                                140, 150, 175, 200, 225, 250, 275, 300};
  for (double h : headways) {
    addTruck(model,
             {"LRFD two design trucks, headway " + shortest(h) + unit,
              {front, rear, rear, front, rear, rear},
              {spacing, spacing, h, spacing, spacing}},
             metric);
  }
  const float lane = laneLoad(model, metric ? 9.3 : 0.64, metric);
  model.liveLoad.allowance = 0.33f;
  model.liveLoad.combinations = {
      {"Design truck + lane", numbered(1, trucks), 1.0f, true, lane, 1.0f,
       LiveLoadRegion::Everywhere},
      {"Design tandem + lane", {tandem}, 1.0f, true, lane, 1.0f, LiveLoadRegion::Everywhere},
      {"0.9 (two trucks + lane)", numbered(tandem + 1, model.numTrucks), 1.0f, true, lane, 0.9f,
       LiveLoadRegion::NegativeMomentAndInteriorReactions},
  };
}

// The CL-625 truck; its lane load is 80 % of the truck, without the allowance, plus 9 kN/m.
void fillCl625(BeamModel& model) {
  addTruck(model,
           {"CL-625 truck 50-125-125-175-150 kN", {50, 125, 125, 175, 150}, {3.6, 1.2, 6.6, 6.6}},
           true);
  model.liveLoad.allowance = 0.25f;
  model.liveLoad.combinations = {
      {"CL-625 truck", {1}, 1.0f, true, 0.0f, 1.0f, LiveLoadRegion::Everywhere},
      {"0.8 CL-625 truck + lane",
       {1},
       0.8f,
       false,
       laneLoad(model, 9, true),
       1.0f,
       LiveLoadRegion::Everywhere},
  };
}

// Load Model 1 on the first notional lane: the tandem and 9 kN/m2 over the lane's 3 m. The
// dynamic amplification is included in the code's values.
void fillLm1(BeamModel& model) {
  addTruck(model, {"LM1 tandem system, lane 1: 300-300 kN, 1.2 m", {300, 300}, {1.2}}, true);
  model.liveLoad.allowance = 0.0f;
  model.liveLoad.combinations = {
      {"LM1 tandem + UDL",
       {1},
       1.0f,
       false,
       laneLoad(model, 27, true),
       1.0f,
       LiveLoadRegion::Everywhere},
  };
}

}  // namespace

std::string_view liveLoadPresetName(LiveLoadPreset preset) {
  switch (preset) {
    case LiveLoadPreset::Hl93:
      return "LRFD HL-93";
    case LiveLoadPreset::Cl625:
      return "CSA S6 CL-625";
    case LiveLoadPreset::Lm1:
      return "EN 1991-2 LM1, one lane";
    case LiveLoadPreset::None:
      break;
  }
  return "None";
}

void applyLiveLoadPreset(BeamModel& model, LiveLoadPreset preset) {
  model.liveLoad = LiveLoadModel{};
  if (preset == LiveLoadPreset::None) {
    return;
  }
  const float factor = model.distributionFactor;
  clearTruckSeries(model);
  model.distributionFactor = factor;
  const std::string_view name = liveLoadPresetName(preset);
  model.truckSeriesName = name;
  model.liveLoad.preset = name;
  switch (preset) {
    case LiveLoadPreset::Hl93:
      fillHl93(model);
      break;
    case LiveLoadPreset::Cl625:
      fillCl625(model);
      break;
    case LiveLoadPreset::Lm1:
      fillLm1(model);
      break;
    case LiveLoadPreset::None:
      break;
  }
}

}  // namespace tev
