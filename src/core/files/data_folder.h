#pragma once

#include <string>
#include <vector>

namespace tev {

// Where a folder of data shipped with the program (examples, vehicles, help) may be for the
// program in `programDir`, in the order they are tried: `name` beside the program (the build tree
// and a program unpacked into one folder), then "../share/tev/<name>" (an installation under a
// prefix, the program in <prefix>/bin).
std::vector<std::string> dataFolderCandidates(const std::string& programDir,
                                              const std::string& name);

// The first candidate that is a directory; empty when none is.
std::string findDataFolder(const std::string& programDir, const std::string& name);

}  // namespace tev
