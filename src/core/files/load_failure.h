#pragma once

#include <string>
#include <string_view>

namespace tev::detail {

// The message of a file that could not be loaded: which kind of file ("data file", "truck data
// file", "truck series data file"), the sentence saying what was wrong, and the assurance that the
// project was left as it was.
// The reason given when there was no memory to read a file.
inline constexpr const char* kNoMemoryToRead = "There is not enough memory to read the file.";

std::string loadFailureMessage(std::string_view fileKind, std::string_view reason);

}  // namespace tev::detail
