#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tev {

// The page the help opens at; the other pages are linked from it.
inline constexpr const char* kHelpContentsPage = "index.html";

// Where the help pages of the program in `programDir` may be, in the order they are tried: the
// folder "help" beside the program (the build tree), then "../share/tev/help" (an installation).
std::vector<std::string> helpDirectoryCandidates(const std::string& programDir);

// The first of `candidates` that holds the contents page; nothing when none does.
std::optional<std::string> findHelpDirectory(const std::vector<std::string>& candidates);

// The message shown when no candidate holds the contents page, naming every place looked in.
std::string helpMissingMessage(const std::vector<std::string>& candidates);

}  // namespace tev
