#pragma once

#include <string>
#include <vector>

namespace tev {

// Where a combination of a live-load model applies.
enum class LiveLoadRegion {
  Everywhere,
  // Only negative moment between the points of contraflexure, and the reactions of interior
  // supports.
  NegativeMomentAndInteriorReactions,
};

// One way of loading the beam with the series' trucks and a lane load.
struct LiveLoadCombination {
  std::string name;
  std::vector<int> trucks;   // truck numbers of the series, 1 .. numTrucks
  float truckFactor = 1.0f;  // on the trucks' envelope
  bool allowance = true;     // the model's dynamic load allowance applies to the axles
  float laneLoad = 0.0f;     // force per length, held like distLoadMag; 0: none
  float factor = 1.0f;       // on trucks and lane load together
  LiveLoadRegion region = LiveLoadRegion::Everywhere;

  bool operator==(const LiveLoadCombination&) const = default;
};

// A code's live load: the combinations and the dynamic load allowance on the axles. No
// combinations: the run is the plain truck run.
struct LiveLoadModel {
  std::string preset;      // the preset it was filled from; empty when typed
  float allowance = 0.0f;  // a fraction, 0.33 for a third
  std::vector<LiveLoadCombination> combinations;

  bool operator==(const LiveLoadModel&) const = default;
  bool empty() const { return combinations.empty(); }
};

}  // namespace tev
