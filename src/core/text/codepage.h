#pragma once

#include <string>
#include <string_view>

namespace tev {

// Files are Windows-1252 bytes; the program holds UTF-8. A character with no Windows-1252 byte
// (or a malformed UTF-8 sequence) is written as '?'.
std::string cp1252ToUtf8(std::string_view bytes);
std::string utf8ToCp1252(std::string_view text);

}  // namespace tev
