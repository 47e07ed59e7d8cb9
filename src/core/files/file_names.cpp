#include "core/files/file_names.h"

namespace tev {

namespace {

// The project's folder and name without its extension, followed by `ending`.
std::string besideProject(std::string_view projectPath, std::string_view ending) {
  const std::size_t slash = projectPath.rfind('/');
  const std::string_view folder =
      slash == std::string_view::npos ? std::string_view(".") : projectPath.substr(0, slash);
  std::string_view name =
      slash == std::string_view::npos ? projectPath : projectPath.substr(slash + 1);
  // Only the name's own dot counts: a dot in a folder name is not an extension.
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
    name = name.substr(0, dot);
  }
  std::string path(folder);
  if (path.empty() || path.back() != '/') {
    path += '/';
  }
  return path.append(name).append(ending);
}

}  // namespace

std::string exportFileProposal(std::string_view projectPath) {
  return projectPath.empty() ? std::string() : besideProject(projectPath, ".csv");
}

std::string reportFileProposal(std::string_view projectPath) {
  return projectPath.empty() ? std::string("report.pdf") : besideProject(projectPath, ".pdf");
}

std::string diagramFileProposal(std::string_view projectPath, std::string_view diagramName) {
  const std::string ending = std::string(diagramName) + ".svg";
  return projectPath.empty() ? ending : besideProject(projectPath, "-" + ending);
}

}  // namespace tev
