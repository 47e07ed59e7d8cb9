#include "core/text/codepage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tev {

namespace {

// Code points of bytes 0x80..0x9F. The five bytes the code page leaves unassigned map to the C1
// control of the same number, as the system's own conversion does, so they survive a round trip.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The smallest code point that a UTF-8 sequence of each length may carry.
constexpr std::array<char32_t, 5> kSmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {

// The Windows-1252 byte of a code point, if it has one.
std::optional<char> cp1252Byte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    return static_cast<char>(cp);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) {
      return static_cast<char>(0x80 + i);
    }
  }
  return std::nullopt;
}

char toCp1252(char32_t cp) {
  return cp1252Byte(cp).value_or('?');
}

// The length of the UTF-8 sequence at text[i] and its code point in `cp`; 0 when the sequence is
// malformed: cut short, over-long (which could smuggle a double quote or a line break past the
// record writer), a surrogate or beyond U+10FFFF.
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
  const auto b = static_cast<std::uint8_t>(text[i]);
  std::size_t len = 0;
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  if ((b & 0xE0) == 0xC0) {
    len = 2;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    len = 3;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    len = 4;
    cp = b & 0x07;
  } else {
    return 0;
  }
  if (i + len > text.size()) {
    return 0;
  }
  for (std::size_t k = 1; k < len; ++k) {
    const auto cont = static_cast<std::uint8_t>(text[i + k]);
    if ((cont & 0xC0) != 0x80) {
      return 0;
    }
    cp = (cp << 6) | (cont & 0x3F);
  }
  if (cp < kSmallestOfLength[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
    return 0;
  }
  return len;
}

// Calls take(code point) for each character of `text`, '?' for each byte of a malformed sequence.
template <typename Take>
void forEachCharacter(std::string_view text, Take take) {
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    const std::size_t len = decodeUtf8(text, i, cp);
    take(len > 0 ? cp : U'?');
    i += len > 0 ? len : 1;
  }
}

// Valid UTF-8 holding at least one byte above 127: plain ASCII reads the same either way.
bool readsAsUtf8(std::string_view bytes) {
  bool beyondAscii = false;
  std::size_t i = 0;
  while (i < bytes.size()) {
    char32_t cp = 0;
    const std::size_t len = decodeUtf8(bytes, i, cp);
    if (len == 0) {
      return false;
    }
    beyondAscii = beyondAscii || len > 1;
    i += len;
  }
  return beyondAscii;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 0x80) {
      out += c;
    } else if (b < 0xA0) {
      appendUtf8(out, kHighControls[b - 0x80]);
    } else {
      appendUtf8(out, b);
    }
  }
  return out;
}

std::string utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  forEachCharacter(text, [&out](char32_t cp) { out += toCp1252(cp); });
  return out;
}

std::string fileBytesToUtf8(std::string_view bytes) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  return readsAsUtf8(bytes) ? std::string(bytes) : cp1252ToUtf8(bytes);
}

std::string utf8ToFileBytes(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  bool everyByteInCp1252 = true;
  forEachCharacter(text, [&](char32_t cp) {
    appendUtf8(utf8, cp);
    everyByteInCp1252 = everyByteInCp1252 && cp1252Byte(cp).has_value();
  });
  if (everyByteInCp1252) {
    std::string cp1252 = utf8ToCp1252(utf8);
    if (!readsAsUtf8(cp1252)) {
      return cp1252;
    }
  }
  return utf8;
}

}  // namespace tev
