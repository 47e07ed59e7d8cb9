#pragma once

#include <array>
#include <string>

namespace tev {

// Puts `path` at the top of the recent-file list: an entry equal to it (the last one, if several
// are) leaves its place and the entries below it move up; the rest move down one place, so a
// fifth distinct file pushes the oldest out.
void updateRecentFiles(std::array<std::string, 4>& recent, const std::string& path);

}  // namespace tev
