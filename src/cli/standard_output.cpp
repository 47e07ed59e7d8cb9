/*
 * Writes bytes to a stream and tells a failed write or flush on the error stream.
 */
#include "cli/standard_output.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace tev::cli {

bool writeToOutput(std::ostream& out, std::string_view bytes, std::ostream& err) {
  // Cleared first so that a stale errno is not given as the reason.
  errno = 0;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (out.good()) {
    return true;
  }
  const int reason = errno;
  err << "Could not write to standard output" << (reason != 0 ? ": " : "")
      << (reason != 0 ? std::strerror(reason) : "") << ".\n";
  return false;
}

}  // namespace tev::cli
