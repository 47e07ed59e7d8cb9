#include "text/number_parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tev {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// Scans a number at the start of `s` (no blanks inside). Returns how many characters it took
// (0 when there is no number) and writes the value.
std::size_t scanNumber(std::string_view s, double& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  std::string normal;  // digits, point and exponent in the form from_chars reads
  std::size_t mantissaDigits = 0;
  // Power of ten of the first significant digit: beyond a double it tells overflow from underflow.
  long order = 0;
  bool significant = false;
  while (i < s.size() && isDigit(s[i])) {
    if (significant) {
      ++order;
    } else if (s[i] != '0') {
      significant = true;
    }
    normal += s[i++];
    ++mantissaDigits;
  }
  if (i < s.size() && s[i] == '.') {
    normal += s[i++];
    long place = 0;
    while (i < s.size() && isDigit(s[i])) {
      --place;
      if (!significant && s[i] != '0') {
        significant = true;
        order = place;
      }
      normal += s[i++];
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) {
    value = 0.0;
    return 0;
  }
  long exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      expNegative = s[j] == '-';
      ++j;
    }
    if (j < s.size() && isDigit(s[j])) {
      // Leading zeros aside, six digits put any number of a sensible length beyond a double.
      std::size_t kept = 0;
      while (j < s.size() && isDigit(s[j])) {
        if (kept < 6 && (kept > 0 || s[j] != '0')) {
          exponent = exponent * 10 + (s[j] - '0');
          ++kept;
        }
        ++j;
      }
      exponent = expNegative ? -exponent : exponent;
      normal += 'e';
      normal += std::to_string(exponent);
      i = j;
    }
  }
  double magnitude = 0.0;
  auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), magnitude,
                                   std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    magnitude = order + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  (void)end;
  value = negative ? -magnitude : magnitude;
  return i;
}

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && isBlank(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

}  // namespace

double parseLeadingNumber(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (!isBlank(c)) {
      compact += c;
    }
  }
  double value = 0.0;
  scanNumber(compact, value);
  return value;
}

std::optional<double> parseNumberField(std::string_view field) {
  field = trimBlanks(field);
  double value = 0.0;
  if (field.empty() || scanNumber(field, value) != field.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<long long> parseIntegerField(std::string_view field) {
  field = trimBlanks(field);
  std::size_t i = 0;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
    ++i;
  }
  if (i == field.size()) {
    return std::nullopt;
  }
  for (std::size_t j = i; j < field.size(); ++j) {
    if (!isDigit(field[j])) {
      return std::nullopt;
    }
  }
  long long value = 0;
  const char* first = field.data() + (field[0] == '+' ? 1 : 0);
  auto [end, ec] = std::from_chars(first, field.data() + field.size(), value);
  if (ec != std::errc() || end != field.data() + field.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<float> toSingle(double value) {
  // Halfway between the largest float and 2^128: from here on, rounding gives infinity.
  constexpr double kRoundsToInfinity = 0x1.ffffffp127;
  if (!std::isfinite(value) || std::fabs(value) >= kRoundsToInfinity) {
    return std::nullopt;
  }
  return static_cast<float>(value);
}

}  // namespace tev
