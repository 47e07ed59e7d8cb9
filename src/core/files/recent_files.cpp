#include "core/files/recent_files.h"

namespace tev {

void updateRecentFiles(std::array<std::string, 4>& recent, const std::string& path) {
  int found = -1;
  for (int k = 0; k < 4; ++k) {
    if (recent[k] == path) {
      found = k;
    }
  }
  if (found >= 0) {
    for (int i = found + 1; i < 4; ++i) {
      recent[i - 1] = recent[i];
    }
    recent[3].clear();
  }
  for (int i = 3; i > 0; --i) {
    recent[i] = recent[i - 1];
  }
  recent[0] = path;
}

}  // namespace tev
