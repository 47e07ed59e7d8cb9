#pragma once

#include <string>
#include <string_view>

namespace tev {

// Files are Windows-1252 bytes, or UTF-8 where a text holds a character that code page lacks; the
// program holds UTF-8. Older files and files of other systems stay readable, and no character is
// lost on a save and reopen.

// The text of a file: its bytes as UTF-8 when they are valid UTF-8 and hold a byte above 127,
// else as Windows-1252. A leading UTF-8 byte-order mark is skipped.
std::string fileBytesToUtf8(std::string_view bytes);

// The bytes of a file: Windows-1252 when every character has a byte there and those bytes would
// not read back as UTF-8 (so every older file is written as before), else UTF-8. A malformed
// UTF-8 sequence is written as '?'.
std::string utf8ToFileBytes(std::string_view text);

// Appends the UTF-8 bytes of one code point.
void appendUtf8(std::string& out, char32_t cp);

// The two conversions of Windows-1252 beneath them. A character with no Windows-1252 byte (or a
// malformed UTF-8 sequence) is written as '?'.
std::string cp1252ToUtf8(std::string_view bytes);
std::string utf8ToCp1252(std::string_view text);

}  // namespace tev
