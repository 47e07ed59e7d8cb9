// A truck file (into truck 1) or, built with TEV_FUZZ_SERIES, a truck-series file. The first byte
// chooses the project's unit system and the answer to the conversion question. A load either
// changes only what the file holds, within every limit, and saves to a file that reads back the
// same, or leaves the model as it was. Read from a path, the bytes load the same from a file or
// through a link, and are refused from a pipe, a folder or a file larger than the kind can be.
#include "core/files/file_size_limits.h"
#include "core/files/truck_file.h"
#include "fuzz_checks.h"
#include "fuzz_paths.h"

using namespace tev;

namespace {

TruckReadResult load(std::string_view bytes, BeamModel& model, const AskYesNo& ask) {
  return TEV_FUZZ_SERIES ? readTruckSeriesData(bytes, model, ask)
                         : readTruckData(bytes, model, 1, ask);
}

TruckReadResult loadFile(const std::string& path, BeamModel& model, const AskYesNo& ask) {
  return TEV_FUZZ_SERIES ? readTruckSeriesFile(path, model, ask)
                         : readTruckFile(path, model, 1, ask);
}

std::string save(const BeamModel& model) {
  return TEV_FUZZ_SERIES ? truckSeriesFileBytes(model) : truckFileBytes(model, 1);
}

// The model with the trucks of `from`: what a load may change.
BeamModel withTrucksOf(BeamModel model, const BeamModel& from) {
  model.truckSeriesName = from.truckSeriesName;
  model.distributionFactor = from.distributionFactor;
  model.numTrucks = from.numTrucks;
  model.truckName = from.truckName;
  model.truckNumAxles = from.truckNumAxles;
  model.axleDist = from.axleDist;
  model.axleLoad = from.axleLoad;
  return model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  BeamModel before = fuzz::modelInUse();
  before.unitSystem = (data[0] & 1) != 0;
  const bool answer = (data[0] & 2) != 0;
  int questions = 0;
  const AskYesNo ask = [&](const std::string&) {
    ++questions;
    return answer;
  };
  BeamModel model = before;
  const TruckReadResult read = load(fuzz::bytesOf(data + 1, size - 1), model, ask);
  fuzz::require(questions <= 1, "a load asks at most one question");
  const fuzz::FuzzPath file =
      fuzz::pathOf(fuzz::bytesOf(data + 1, size - 1),
                   TEV_FUZZ_SERIES ? kLargestTruckSeriesFile : kLargestTruckFile);
  BeamModel fromPath = before;
  const int questionsOfBytes = questions;
  const TruckReadResult pathRead = loadFile(file.path, fromPath, ask);
  if (file.holdsTheBytes) {
    fuzz::require(pathRead.status == read.status && pathRead.message == read.message &&
                      fromPath == model && questions == 2 * questionsOfBytes,
                  "a file loads as its bytes do");
  } else {
    fuzz::require(pathRead.status == TruckReadStatus::Failed && fromPath == before &&
                      pathRead.message.find("Could not") != std::string::npos &&
                      questions == questionsOfBytes,
                  "what is no file to read is refused and leaves the model as it was");
  }
  questions = questionsOfBytes;
  if (read.status != TruckReadStatus::Loaded) {
    fuzz::require(model == before, "a load that did not happen leaves the model as it was");
    fuzz::require((read.status == TruckReadStatus::Declined) == (questions == 1 && !answer),
                  "only a declined conversion declines");
    return 0;
  }
  fuzz::require(fuzz::withinLimits(model), "a loaded model lies within every limit");
  if (TEV_FUZZ_SERIES) {
    fuzz::require(withTrucksOf(model, before) == before, "a series load changes the trucks only");
    fuzz::require(model.distributionFactor == 1.0f, "a series load sets the factor to 1");
  } else {
    BeamModel truckOne = before;
    truckOne.truckName[1] = model.truckName[1];
    truckOne.truckNumAxles[1] = model.truckNumAxles[1];
    truckOne.axleDist[1] = model.axleDist[1];
    truckOne.axleLoad[1] = model.axleLoad[1];
    fuzz::require(model == truckOne, "a truck load changes truck 1 only");
  }

  const std::string written = save(model);
  BeamModel reread = before;
  questions = 0;
  fuzz::require(load(written, reread, ask).status == TruckReadStatus::Loaded && questions == 0,
                "a saved file reads back without a question");
  fuzz::require(reread == model, "a saved file reads back as the same trucks");
  fuzz::require(save(reread) == written, "saving again writes the same bytes");
  return 0;
}
