#include "cli/diagram_files.h"

#include <filesystem>
#include <system_error>

#include "paint/display_list_file.h"

namespace tev::cli {

bool saveDiagrams(const std::vector<drawing::NamedDiagram>& diagrams, const std::string& folder,
                  std::ostream& err) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) {
    err << "Could not make the folder \"" << folder << "\": " << failure.message() << ".\n";
    return false;
  }
  for (const drawing::NamedDiagram& diagram : diagrams) {
    for (const auto& [format, extension] :
         {std::pair{gui::ImageFormat::Svg, ".svg"}, std::pair{gui::ImageFormat::Png, ".png"}}) {
      const std::string path =
          (std::filesystem::path(folder) / (diagram.name + extension)).string();
      if (const auto error = gui::writeImageFile(diagram.list, path, format)) {
        err << *error << '\n';
        return false;
      }
    }
  }
  return true;
}

}  // namespace tev::cli
