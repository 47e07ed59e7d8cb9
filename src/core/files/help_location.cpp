#include "core/files/help_location.h"

#include <filesystem>

#include "core/files/data_folder.h"

namespace tev {

std::vector<std::string> helpDirectoryCandidates(const std::string& programDir) {
  return dataFolderCandidates(programDir, "help");
}

std::optional<std::string> findHelpDirectory(const std::vector<std::string>& candidates) {
  for (const std::string& dir : candidates) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::path(dir) / kHelpContentsPage, ec)) {
      return dir;
    }
  }
  return std::nullopt;
}

std::string helpMissingMessage(const std::vector<std::string>& candidates) {
  std::string message = std::string("The help file \"") + kHelpContentsPage +
                        "\" could not be found. TEV looked for it in:";
  for (const std::string& dir : candidates) {
    message += "\n" + dir;
  }
  message += "\nReinstalling the program puts the help files back in place.";
  return message;
}

}  // namespace tev
