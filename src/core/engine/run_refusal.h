#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "core/model/beam_model.h"
#include "core/model/settings.h"

namespace tev {

// Why a run cannot go ahead, told to the user in the program's own words.
struct RunRefusal {
  enum class Reason {
    CountOutsideList,   // a count the model's lists cannot hold
    BeamLength,         // the beam length is not a finite positive number
    IncrementTooSmall,  // the graph or truck increment is below minimumIncrement
    TruckTooLong,       // the truck increment cannot move a truck across the beam
    LiveLoadTruck,      // a live-load combination names a truck the series does not hold
  };
  Reason reason;
  std::string message;
};

// The first reason why runAnalysis would refuse the model and settings, or nothing when the run
// can go ahead. Callers ask before a run, so that the refusal reaches the user as a message.
std::optional<RunRefusal> runRefusal(const BeamModel& model, const RunSettings& settings);

// Thrown by runAnalysis for a run that runRefusal refuses; what() is the user's message.
class RunRefused : public std::invalid_argument {
 public:
  explicit RunRefused(RunRefusal refusal)
      : std::invalid_argument(refusal.message), reason_(refusal.reason) {}
  RunRefusal::Reason reason() const { return reason_; }

 private:
  RunRefusal::Reason reason_;
};

}  // namespace tev
