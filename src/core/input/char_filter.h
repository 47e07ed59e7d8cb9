#pragma once

#include <string>
#include <string_view>

namespace tev {

// Which characters a text field or an edit box of the Input Window takes, typed or pasted.
enum class CharFilter {
  Text,     // everything but a double quote and control characters such as line breaks
  Number,   // ".", "E", "e", "R", "r", "+", "-" and the digits
  Digits,   // the digits
  Decimal,  // "." and the digits
};

// Whether `filter` takes the character `ch` (a Unicode code point or UTF-16 unit).
bool acceptsChar(CharFilter filter, char32_t ch);

// `text` (UTF-8) with only the characters that `filter` takes.
std::string keepAccepted(CharFilter filter, std::string_view text);

}  // namespace tev
