#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tev {

// Reads a whole file. On failure returns nothing and sets `error` to the path and the reason.
std::optional<std::string> readWholeFile(const std::string& path, std::string& error);

// Writes a whole file through a temporary file beside it that is renamed over the target, so a
// failed write never destroys the previous file. A symbolic link is followed: the file it names is
// replaced, keeping its permissions, and the link stays. The temporary file is always a new one,
// never a file or link that stood at its name. A device or a pipe takes the bytes directly.
// Returns an error naming the path and the system's reason, or nothing on success.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tev
