#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/limits.h"

namespace tev {

// Room in the station list: 500 stations, plus the two that each hinge adds (the minimum
// increment leaves room for supports and loads but not for hinges).
inline constexpr int kMaxStations = 500;
inline constexpr int kStationCapacity = kMaxStations + 2 * kMaxHinges;

// The direction a truck faces; the tables write it as "Left", "Right" or "".
enum class Direction : std::uint8_t { None, Left, Right };
const char* directionText(Direction d);

// One bound of one quantity, indexed like the quantity (supports or stations, from 1): the value
// and the front-axle position, direction and truck (0 = fixed loads alone) that produced it, and
// the live-load combination that governs it (from 1; 0 = the fixed loads alone, or no live-load
// model).
struct Envelope {
  std::vector<float> value;
  std::vector<float> pos;
  std::vector<Direction> dir;
  std::vector<int16_t> truck;
  std::vector<int16_t> combination;

  void resize(std::size_t n) {
    value.assign(n, 0.0f);
    pos.assign(n, 0.0f);
    dir.assign(n, Direction::None);
    truck.assign(n, 0);
    combination.assign(n, 0);
  }
  bool operator==(const Envelope&) const = default;
};

// The axles of the current truck that stand on the beam, in axle order (from 1): position and the
// load this beam carries.
struct AxlesOnBeam {
  int count = 0;
  std::array<float, kMaxAxles + 1> pos{};
  std::array<float, kMaxAxles + 1> load{};

  bool operator==(const AxlesOnBeam&) const = default;
};

// Name of the case without a truck in the bound tables.
inline constexpr const char* kNoTruckName = "--------";

// Everything a run produces; the model is only read. Lists are indexed from 1 (slot 0 unused).
struct RunResults {
  float beamLength = 0.0f;
  int matrixSize = 0;  // numSupports + 2 + numHinges

  int numStations = 0;
  std::vector<float> stationDist;  // strictly ascending
  // Values at the stations of the load case last evaluated.
  std::vector<float> shear, moment, deflection, rotation;

  // Unknowns (reactions, A, B, hinge kinks) of the last solve and their error estimates.
  std::vector<double> solution;
  std::vector<double> reactionError;
  double constA = 0.0, constB = 0.0;

  // The equations as built and the load vector of the last solve (the Initial Matrix window).
  std::vector<std::vector<double>> initialMatrix;
  std::vector<double> initialRhs;

  // Truck runs only.
  bool truckRun = false;
  bool exactEnvelopes = false;  // the true extremes over every truck position, not the steps'
  std::vector<double> maxReactionError;
  Envelope reactionUpper, reactionLower;
  Envelope shearUpper, shearLower;
  Envelope momentUpper, momentLower;
  Envelope deflectionUpper, deflectionLower;
  Envelope rotationUpper, rotationLower;

  // Fixed scales of the animated diagrams.
  float diagramMaxMoment = 0.0f;
  float diagramMaxDeflection = 0.0f;
  float diagramMaxShear = 0.0f;

  // The truck position last solved (the animated beam drawing shows it); after a truck run
  // currentTruck is 1 and no axle stands on the beam.
  int currentTruck = 0;  // 0 = none
  Direction truckDirection = Direction::None;
  float frontAxlePos = 0.0f;
  AxlesOnBeam axles;

  // Why a run ended without results (a singular system, a result that is not finite); empty
  // otherwise.
  std::string message;

  bool operator==(const RunResults&) const = default;
};

}  // namespace tev
