// A project file of any version: a load either gives a model within every limit, which saves to a
// file that reads back to the same model, or fails and leaves the model as it was. Read from a
// path, the bytes load the same from a file or through a link, and are refused, the model as it
// was, from a pipe, a folder or a file larger than a project can be. A small valid
// project without trucks then runs at the default increment to finite results, or is refused.
#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/files/file_size_limits.h"
#include "core/files/project_file.h"
#include "core/input/validation.h"
#include "fuzz_checks.h"
#include "fuzz_paths.h"

using namespace tev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const BeamModel before = fuzz::modelInUse();
  BeamModel model = before;
  const ProjectReadResult read = readProjectData(fuzz::bytesOf(data, size), model);
  const fuzz::FuzzPath file = fuzz::pathOf(fuzz::bytesOf(data, size), kLargestProjectFile);
  BeamModel fromPath = before;
  const ProjectReadResult pathRead = readProjectFile(file.path, fromPath);
  if (file.holdsTheBytes) {
    fuzz::require(pathRead.status == read.status && pathRead.message == read.message &&
                      pathRead.notice == read.notice && fromPath == model,
                  "a file loads as its bytes do");
  } else {
    fuzz::require(pathRead.status == ProjectReadStatus::Failed && fromPath == before &&
                      pathRead.message.find("Could not") != std::string::npos,
                  "what is no file to read is refused and leaves the model as it was");
  }
  if (read.status != ProjectReadStatus::Loaded) {
    fuzz::require(model == before, "a failed load leaves the model as it was");
    fuzz::require(!read.message.empty(), "a failed load says why");
    return 0;
  }
  fuzz::require(fuzz::withinLimits(model), "a loaded model lies within every limit");

  // A file without trucks has no place for the distribution factor, which a "TEV3.0" header holds.
  BeamModel stored = model;
  if (stored.numTrucks == 0) {
    stored.distributionFactor = 1.0f;
  }
  const std::string written = projectFileBytes(model);
  BeamModel reread = before;
  fuzz::require(readProjectData(written, reread).status == ProjectReadStatus::Loaded,
                "a saved project reads back");
  fuzz::require(reread == stored, "a saved project reads back as the same model");
  fuzz::require(projectFileBytes(reread) == written, "saving again writes the same bytes");

  BeamModel fixedLoads = model;
  fixedLoads.numTrucks = 0;
  fixedLoads.liveLoad = {};
  const bool small = model.numSections <= 10 && model.numPointLoads + model.numDistLoads <= 10;
  if (!small || validateInput(fixedLoads)) {
    return 0;
  }
  RunSettings settings;
  settings.graphIncrement = defaultIncrement(fixedLoads);
  RunResults results;
  const RunStatus status = runAnalysis(fixedLoads, settings, results);
  fuzz::require(status != RunStatus::Aborted, "a run without trucks is never stopped");
  fuzz::require(status == RunStatus::Completed || !results.message.empty(),
                "a refused run says why");
  return 0;
}
