// A project file of any version: a load either gives a model within every limit, which saves to a
// file that reads back to the same model, or fails and leaves the model as it was.
#include "files/project_file.h"
#include "fuzz_checks.h"

using namespace tev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const BeamModel before = fuzz::modelInUse();
  BeamModel model = before;
  const ProjectReadResult read = readProjectData(fuzz::bytesOf(data, size), model);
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
  return 0;
}
