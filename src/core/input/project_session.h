#pragma once

#include <optional>
#include <string>

#include "core/files/project_file.h"
#include "core/model/beam_model.h"
#include "core/model/settings.h"

namespace tev {

// The project file behind the Input Window: the current path and recent files (kept in the
// settings), the window's title, and whether the project changed since it was opened or saved.
// Only a successful open or save moves the path; a failed one leaves path, title and project.
class ProjectSession {
 public:
  explicit ProjectSession(Settings& settings);

  // The project as the program started it (the units of the settings, no file): unchanged.
  void startWith(const BeamModel& model);
  // File > New: an empty project keeping the units; no current file.
  void startNew(BeamModel& model);
  // Reads `path` into `model` (whole, or not at all). On success it becomes the current file, the
  // title shows it and it goes to the top of the recent files.
  ProjectReadResult open(const std::string& path, BeamModel& model);
  // Writes the project to the current file; the title and the recent files stay. Needs a path.
  std::optional<std::string> save(const BeamModel& model);
  // Writes the project to `path`, which then becomes the current file, as after an open.
  std::optional<std::string> saveAs(const std::string& path, const BeamModel& model);

  const std::string& path() const { return settings_.currentFilePath; }
  const std::string& title() const { return title_; }
  // Whether saving would write something else than the file holds as last opened or saved.
  bool isChanged(const BeamModel& model) const;

 private:
  void takeFile(const std::string& path, const BeamModel& model);

  Settings& settings_;
  std::string title_;
  std::string savedBytes_;
};

}  // namespace tev
