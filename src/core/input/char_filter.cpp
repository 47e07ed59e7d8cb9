#include "core/input/char_filter.h"

namespace tev {

namespace {

bool isDigit(char32_t ch) {
  return ch >= U'0' && ch <= U'9';
}

}  // namespace

bool acceptsChar(CharFilter filter, char32_t ch) {
  switch (filter) {
    case CharFilter::Text:
      // Texts are stored in double quotes, one record a line: neither may reach them.
      return ch != U'"' && ch >= 0x20 && ch != 0x7f;
    case CharFilter::Number:
      return isDigit(ch) || ch == U'.' || ch == U'E' || ch == U'e' || ch == U'R' || ch == U'r' ||
             ch == U'+' || ch == U'-';
    case CharFilter::Digits:
      return isDigit(ch);
    case CharFilter::Decimal:
      return isDigit(ch) || ch == U'.';
  }
  return false;
}

std::string keepAccepted(CharFilter filter, std::string_view text) {
  // Every character that a filter refuses is ASCII, so bytes of longer UTF-8 sequences (0x80 and
  // above) stand for themselves here: kept as text, refused as numbers.
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    if (acceptsChar(filter, static_cast<unsigned char>(c))) {
      kept += c;
    }
  }
  return kept;
}

}  // namespace tev
