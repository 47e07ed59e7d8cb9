#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/beam_model.h"

namespace tev {

enum class ProjectReadStatus { Loaded, NotProjectFile, Failed };

struct ProjectReadResult {
  ProjectReadStatus status = ProjectReadStatus::Failed;
  // The older-version notice, shown first; empty for the versions that have none.
  std::string notice;
  // The message to show after the notice: empty when Loaded.
  std::string message;
};

// The project as the bytes of a "TEV3.3" project file: only the counted items.
std::string projectFileBytes(const BeamModel& model);

// Creates or replaces the file at `path` (through a temporary file, so a failure leaves the old
// file whole). Returns an error naming the path and the reason, or nothing on success.
std::optional<std::string> writeProjectFile(const std::string& path, const BeamModel& model);

// Reads a project file of any version into a new project. Every version sets unitSystem; "TEV3.3"
// also sets forceUnit, which the older versions leave as `model` has it, and includeWeight stays
// as `model` has it. Only a complete, valid file replaces `model`; otherwise it is left untouched.
ProjectReadResult readProjectFile(const std::string& path, BeamModel& model);
ProjectReadResult readProjectData(std::string_view bytes, BeamModel& model);

}  // namespace tev
