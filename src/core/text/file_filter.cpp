#include "core/text/file_filter.h"

namespace tev {

std::vector<std::string> dialogFilterNames(std::string_view filter) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= filter.size()) {
    const std::size_t bar = filter.find('|', start);
    const std::size_t end = bar == std::string_view::npos ? filter.size() : bar;
    parts.push_back(filter.substr(start, end - start));
    if (bar == std::string_view::npos) {
      break;
    }
    start = bar + 1;
  }
  std::vector<std::string> names;
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    const std::string_view name = parts[i];
    const std::string_view pattern = i + 1 < parts.size() ? parts[i + 1] : std::string_view{};
    if (name.empty() && pattern.empty()) {
      continue;
    }
    std::string entry(name);
    const std::string suffix = "(" + std::string(pattern) + ")";
    if (!pattern.empty() && !entry.ends_with(suffix)) {
      entry += " " + suffix;
    }
    names.push_back(std::move(entry));
  }
  return names;
}

}  // namespace tev
