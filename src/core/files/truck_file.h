#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/ask_yes_no.h"
#include "core/model/beam_model.h"

namespace tev {

enum class TruckReadStatus { Loaded, NotTruckFile, Declined, Failed };

struct TruckReadResult {
  TruckReadStatus status = TruckReadStatus::Failed;
  std::string message;  // to show: empty when Loaded or Declined
};

// Truck file (.trk) of truck `truck` (1 .. numTrucks) and truck-series file (.srs), in the units
// of the project. The write functions create or replace the file through a temporary file and
// return an error naming the path and the reason, or nothing on success.
std::string truckFileBytes(const BeamModel& model, int truck);
std::optional<std::string> writeTruckFile(const std::string& path, const BeamModel& model,
                                          int truck);
std::string truckSeriesFileBytes(const BeamModel& model);
std::optional<std::string> writeTruckSeriesFile(const std::string& path, const BeamModel& model);

// Loads a truck file into truck `truck` (1 .. numTrucks); the distribution factor stays. A file
// in the other unit system is converted when `ask` answers Yes to the question, and not loaded on
// No. Only a complete, valid file changes `model`.
TruckReadResult readTruckFile(const std::string& path, BeamModel& model, int truck,
                              const AskYesNo& ask);
TruckReadResult readTruckData(std::string_view bytes, BeamModel& model, int truck,
                              const AskYesNo& ask);

// Replaces the truck series with a series file's; the distribution factor becomes 1. Units and
// failures as for a truck file.
TruckReadResult readTruckSeriesFile(const std::string& path, BeamModel& model, const AskYesNo& ask);
TruckReadResult readTruckSeriesData(std::string_view bytes, BeamModel& model, const AskYesNo& ask);

}  // namespace tev
