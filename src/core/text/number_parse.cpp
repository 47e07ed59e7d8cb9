#include "core/text/number_parse.h"

#include <algorithm>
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
// (0 when there is no number) and writes the value, as the text says whatever its length: the
// significant digits are read with the power of ten of the first of them, so that neither the
// zeros before it nor an exponent of any number of digits can shift the value.
std::size_t scanNumber(std::string_view s, double& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  std::string digits;  // from the first significant digit on
  std::size_t mantissaDigits = 0;
  long long order = 0;  // power of ten of the first significant digit
  while (i < s.size() && isDigit(s[i])) {
    if (!digits.empty()) {
      ++order;
    }
    if (!digits.empty() || s[i] != '0') {
      digits += s[i];
    }
    ++i;
    ++mantissaDigits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    long long place = 0;
    while (i < s.size() && isDigit(s[i])) {
      --place;
      if (digits.empty() && s[i] != '0') {
        order = place;
      }
      if (!digits.empty() || s[i] != '0') {
        digits += s[i];
      }
      ++i;
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) {
    value = 0.0;
    return 0;
  }
  // Far beyond any power a double or a text of this length could bring back into range.
  constexpr long long kBeyond = 1'000'000'000'000'000;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      expNegative = s[j] == '-';
      ++j;
    }
    if (j < s.size() && isDigit(s[j])) {
      while (j < s.size() && isDigit(s[j])) {
        exponent = std::min(exponent * 10 + (s[j] - '0'), kBeyond);
        ++j;
      }
      exponent = expNegative ? -exponent : exponent;
      i = j;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
  }
  double magnitude = 0.0;
  const long long power = order + exponent;
  if (digits.empty() || power < -400) {
    magnitude = 0.0;
  } else if (power > 400) {
    magnitude = std::numeric_limits<double>::infinity();
  } else {
    const std::string normal = digits.substr(0, 1) + (digits.size() > 1 ? "." : "") +
                               digits.substr(1) + "e" + std::to_string(power);
    auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), magnitude,
                                     std::chars_format::scientific);
    if (ec == std::errc::result_out_of_range) {
      magnitude = power > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    (void)end;
  }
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
