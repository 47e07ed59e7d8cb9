#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/limits.h"
#include "core/model/live_load.h"

namespace tev {

template <typename T, int Capacity>
using List = std::array<T, Capacity + 1>;  // slot 0 unused

template <typename T>
using AxleTable = std::array<std::array<T, kMaxAxles + 1>, kMaxTrucks + 1>;

// The one project held in memory. Numbers are single precision, counts 16-bit; forces are held in
// lbs. or N (per ft. or m) whatever forceUnit says. Slots above a count may hold old values.
struct BeamModel {
  std::string structureId;
  std::string projectDescription;
  std::string projectNotes;

  bool unitSystem = false;  // true: metric
  bool forceUnit = false;   // true: forces shown in Kips or kN
  float modulusE = 0.0f;

  int16_t numSupports = 0;
  List<float, kMaxSupports> supportDist{};
  List<std::string, kMaxSupports> supportDesc{};

  int16_t numSections = 0;
  List<float, kMaxSections> sectionEnd{};
  List<std::string, kMaxSections> sectionDesc{};
  List<float, kMaxSections> sectionInertia{};
  List<float, kMaxSections> sectionWeight{};
  List<float, kMaxSections> sectionTolvaModulus{};
  List<std::string, kMaxSections> sectionTolvaFile{};

  int16_t numHinges = 0;
  List<float, kMaxHinges> hingeDist{};
  List<std::string, kMaxHinges> hingeDesc{};

  int16_t numPointLoads = 0;
  List<float, kMaxPointLoads> pointLoadDist{};
  List<float, kMaxPointLoads> pointLoadMag{};
  List<std::string, kMaxPointLoads> pointLoadDesc{};

  int16_t numDistLoads = 0;
  List<float, kMaxDistLoads> distLoadLeft{};
  List<float, kMaxDistLoads> distLoadRight{};
  List<float, kMaxDistLoads> distLoadMag{};
  List<std::string, kMaxDistLoads> distLoadDesc{};

  std::string truckSeriesName;
  float distributionFactor = 1.0f;
  int16_t numTrucks = 0;
  List<std::string, kMaxTrucks> truckName{};
  List<int16_t, kMaxTrucks> truckNumAxles{};
  AxleTable<float> axleDist{};  // [truck][axle], distance behind the front axle
  AxleTable<float> axleLoad{};  // [truck][axle]

  // Lane load, dynamic load allowance and combinations; stored in a block of its own after the
  // specified records, only when it is set.
  LiveLoadModel liveLoad;

  // Input Window option, never stored in a project file.
  bool includeWeight = false;

  bool operator==(const BeamModel&) const = default;

  float beamLength() const { return numSections > 0 ? sectionEnd[numSections] : 0.0f; }
};

// Empties truck `truck` (1 .. kMaxTrucks): its name, its axles and its axle count.
void clearTruck(BeamModel& model, int truck);

// Empties the truck series: name, count, factor 1, and every truck the series held.
void clearTruckSeries(BeamModel& model);

// Empties the project texts, every item within the current counts and the modulus, then the truck
// series and the live-load model, then sets the counts of a new project. Units and includeWeight
// survive.
void clearProject(BeamModel& model);

// Counts of a new project: 2 supports, 1 section, nothing else.
void initNewProject(BeamModel& model);

}  // namespace tev
