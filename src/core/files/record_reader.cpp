#include "core/files/record_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text/codepage.h"
#include "core/text/field_text.h"
#include "core/text/number_parse.h"

namespace tev {

namespace {

// The start of `text` of at most `limit` bytes, not cutting a UTF-8 character.
std::string_view excerpt(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) {
    return text;
  }
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  return text.substr(0, cut);
}

// `text` with each NUL byte shown as \0: a message box would end the message at it.
std::string visible(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    if (c == '\0') {
      shown += "\\0";
    } else {
      shown += c;
    }
  }
  return shown;
}

// Line ends within a quoted field (CR LF, LF or CR alone), so that record numbers stay true.
int lineEnds(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++count;
    }
  }
  return count;
}

// An integer field holds decimal digits, or any numeric text (with a point or an exponent, quoted
// or not) whose value is a whole number that a 64-bit integer holds.
std::optional<long long> wholeNumber(std::string_view field) {
  if (const std::optional<long long> digits = parseIntegerField(field)) {
    return digits;
  }
  const std::optional<double> number = parseNumberField(field);
  constexpr double kBeyond = 0x1p63;
  if (!number || *number != std::trunc(*number) || !(*number >= -kBeyond && *number < kBeyond)) {
    return std::nullopt;
  }
  return static_cast<long long>(*number);
}

}  // namespace

RecordReader::RecordReader(std::string_view bytes) : text_(fileBytesToUtf8(bytes)) {}

void RecordReader::fail(std::string_view what, std::optional<std::string_view> found) const {
  std::string message = "Record " + std::to_string(record_) + " should hold " + std::string(what);
  if (!found) {
    message += ", but the file ends there.";
  } else if (found->empty()) {
    message += ", but the field is empty.";
  } else {
    const std::string_view shown = excerpt(*found, 40);
    message +=
        ", but holds \"" + visible(shown) + (shown.size() < found->size() ? "...\"." : "\".");
  }
  throw ReadError(record_, message);
}

std::string RecordReader::nextField(std::string_view what, bool& quoted) {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
    ++pos_;
  }
  record_ = line_;
  if (pos_ >= text_.size()) {
    fail(what, std::nullopt);
  }
  std::string field;
  quoted = text_[pos_] == '"';
  if (quoted) {
    const std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string::npos) {
      fail(what, std::nullopt);
    }
    field = text_.substr(pos_ + 1, close - pos_ - 1);
    line_ += lineEnds(field);
    pos_ = close + 1;
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' &&
           text_[pos_] != '\n') {
      ++pos_;
    }
  } else {
    const std::size_t end = text_.find_first_of(",\r\n", pos_);
    const std::size_t stop = end == std::string::npos ? text_.size() : end;
    field = text_.substr(pos_, stop - pos_);
    pos_ = stop;
  }
  // Consume the delimiter: a comma, or a line end.
  if (pos_ < text_.size()) {
    if (text_[pos_] == ',') {
      ++pos_;
    } else {
      if (text_[pos_] == '\r') {
        ++pos_;
      }
      if (pos_ < text_.size() && text_[pos_] == '\n') {
        ++pos_;
      }
      ++line_;
    }
  }
  return field;
}

std::string RecordReader::readText(std::string_view what) {
  bool quoted = false;
  return fieldSafeText(nextField(what, quoted));
}

std::size_t RecordReader::readOneOf(std::string_view what,
                                    std::initializer_list<std::string_view> texts) {
  std::string expected = std::string(what) + " (";
  for (const std::string_view text : texts) {
    expected += (expected.back() == '(' ? "\"" : " or \"") + std::string(text) + "\"";
  }
  expected += ")";
  bool quoted = false;
  const std::string field = nextField(expected, quoted);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (field == *(texts.begin() + k)) {
      return k;
    }
  }
  fail(expected, field);
}

bool RecordReader::atEnd() const {
  return text_.find_first_not_of(" \t\r\n", pos_) == std::string::npos;
}

void RecordReader::skipField() {
  bool quoted = false;
  nextField("a field", quoted);
}

float RecordReader::readNumber(std::string_view what) {
  const std::string expected = std::string(what) + " (a number)";
  bool quoted = false;
  const std::string field = nextField(expected, quoted);
  // Numeric text in double quotes is numeric text all the same.
  const auto value = parseNumberField(field);
  // A number beyond single precision is as wrong as a word: it cannot be held.
  const std::optional<float> single = value ? toSingle(*value) : std::nullopt;
  if (!single) {
    fail(expected, field);
  }
  return *single;
}

long long RecordReader::readInteger(std::string_view what) {
  return readInteger(what, std::numeric_limits<long long>::min(),
                     std::numeric_limits<long long>::max());
}

long long RecordReader::readInteger(std::string_view what, long long min, long long max) {
  const bool bounded =
      min != std::numeric_limits<long long>::min() || max != std::numeric_limits<long long>::max();
  const std::string expected =
      std::string(what) +
      (bounded ? " (an integer from " + std::to_string(min) + " to " + std::to_string(max) + ")"
               : std::string(" (an integer)"));
  bool quoted = false;
  const std::string field = nextField(expected, quoted);
  const std::optional<long long> value = wholeNumber(field);
  if (!value || *value < min || *value > max) {
    fail(expected, field);
  }
  return *value;
}

int16_t RecordReader::readCount(std::string_view what, int min, int max) {
  return static_cast<int16_t>(
      readInteger(what, std::max(min, int{INT16_MIN}), std::min(max, int{INT16_MAX})));
}

bool RecordReader::readFlag(std::string_view what) {
  const std::string expected = std::string(what) + " (#TRUE# or #FALSE#)";
  bool quoted = false;
  std::string field = nextField(expected, quoted);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) {
    field.pop_back();
  }
  if (!quoted && field == "#TRUE#") {
    return true;
  }
  if (!quoted && field == "#FALSE#") {
    return false;
  }
  fail(expected, field);
}

}  // namespace tev
