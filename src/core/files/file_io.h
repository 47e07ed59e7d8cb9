#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tev {

// Reads a whole file of at most `largest` bytes. Anything that is not a regular file once its
// links are followed (a folder, a device, a pipe) is refused without waiting on it, and so is a
// larger file, before any of it is read; so is a file there is no memory for. On failure returns
// nothing and sets `error` to the path and the reason.
std::optional<std::string> readWholeFile(const std::string& path, std::size_t largest,
                                         std::string& error);

// Reads standard input to its end, at most `largest` bytes: one byte more is refused, as a larger
// file is, and nothing beyond it is taken. A terminal is read until end of file like a pipe. On
// failure returns nothing and sets `error` to the reason.
std::optional<std::string> readStandardInput(std::size_t largest, std::string& error);

// Writes a whole file through a temporary file beside it that is renamed over the target, so a
// failed write never destroys the previous file. The temporary file reaches the disk before the
// rename and the folder after it, so that a saved file survives a power cut. A file without
// write permission (no write bit at all, or none for this user) is read-only and is refused. A
// symbolic link is followed: the file it names is replaced, keeping its permissions, and the link
// stays. The temporary file is always a new one, never a file or link that stood at its name. A
// device or a pipe takes the bytes directly. Returns an error naming the path and the system's
// reason, or nothing on success.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes);

namespace detail {

// Reads `fd` to its end, taking at most largest + 1 bytes; more than `largest` is refused. `name`
// is what the messages call the source (a quoted path, "standard input"); `expected` the size to
// make room for. Leaves `fd` open.
std::optional<std::string> readBounded(int fd, const std::string& name, std::size_t largest,
                                       std::size_t expected, std::string& error);

// The calls that make a save durable and put it in place, for tests to watch or fail.
struct SaveCalls {
  std::function<int(int fd)> sync;
  std::function<int(const char* from, const char* to)> rename;
};
SaveCalls systemSaveCalls();

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes,
                                               const SaveCalls& calls);

}  // namespace detail

}  // namespace tev
