#include "core/files/data_folder.h"

#include <filesystem>
#include <system_error>

namespace tev {

namespace fs = std::filesystem;

std::vector<std::string> dataFolderCandidates(const std::string& programDir,
                                              const std::string& name) {
  const fs::path dir(programDir);
  return {(dir / name).lexically_normal().string(),
          (dir / ".." / "share" / "tev" / name).lexically_normal().string()};
}

std::string findDataFolder(const std::string& programDir, const std::string& name) {
  for (const std::string& candidate : dataFolderCandidates(programDir, name)) {
    std::error_code ec;
    if (fs::is_directory(candidate, ec)) {
      return candidate;
    }
  }
  return {};
}

}  // namespace tev
