#include "cli/project_loading.h"

#include "cli/cli_options.h"
#include "core/files/project_file.h"
#include "core/input/validation.h"

namespace tev::cli {

std::optional<int> loadValidProject(const std::string& path, bool includeWeight, std::ostream& err,
                                    BeamModel& model,
                                    const std::function<void(BeamModel&)>& adjust) {
  initNewProject(model);
  const ProjectReadResult read =
      path == kStandardInputName ? readProjectStandardInput(model) : readProjectFile(path, model);
  if (!read.notice.empty()) {
    err << read.notice << '\n';
  }
  if (read.status != ProjectReadStatus::Loaded) {
    err << read.message << '\n';
    return kProjectUnreadable;
  }
  model.includeWeight = includeWeight;
  if (adjust) {
    adjust(model);
  }
  if (const auto failure = validateInput(model)) {
    err << *failure << '\n';
    return kValidationFailed;
  }
  return std::nullopt;
}

}  // namespace tev::cli
