#include "core/input/project_session.h"

#include "core/files/recent_files.h"
#include "core/input/input_window_texts.h"

namespace tev {

ProjectSession::ProjectSession(Settings& settings) : settings_(settings) {
  title_ = startWindowTitle();
  BeamModel empty;
  initNewProject(empty);
  savedBytes_ = projectFileBytes(empty);
}

void ProjectSession::startWith(const BeamModel& model) {
  savedBytes_ = projectFileBytes(model);
}

void ProjectSession::startNew(BeamModel& model) {
  clearProject(model);
  settings_.currentFilePath.clear();
  title_ = inputWindowTitle("");
  savedBytes_ = projectFileBytes(model);
}

ProjectReadResult ProjectSession::open(const std::string& path, BeamModel& model) {
  ProjectReadResult result = readProjectFile(path, model);
  if (result.status == ProjectReadStatus::Loaded) {
    takeFile(path, model);
  }
  return result;
}

std::optional<std::string> ProjectSession::save(const BeamModel& model) {
  auto failure = writeProjectFile(settings_.currentFilePath, model);
  if (!failure) {
    savedBytes_ = projectFileBytes(model);
  }
  return failure;
}

std::optional<std::string> ProjectSession::saveAs(const std::string& path, const BeamModel& model) {
  auto failure = writeProjectFile(path, model);
  if (!failure) {
    takeFile(path, model);
  }
  return failure;
}

bool ProjectSession::isChanged(const BeamModel& model) const {
  return projectFileBytes(model) != savedBytes_;
}

void ProjectSession::takeFile(const std::string& path, const BeamModel& model) {
  settings_.currentFilePath = path;
  title_ = inputWindowTitle(path);
  updateRecentFiles(settings_.recentFiles, path);
  savedBytes_ = projectFileBytes(model);
}

}  // namespace tev
