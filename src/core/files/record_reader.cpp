#include "files/record_reader.h"

#include <cmath>
#include <limits>

#include "text/codepage.h"
#include "text/number_parse.h"

namespace tev {

RecordReader::RecordReader(std::string_view bytes) : text_(cp1252ToUtf8(bytes)) {}

void RecordReader::fail(std::string_view what, std::string_view found) const {
  std::string message = "record " + std::to_string(record_) + " should hold " + std::string(what);
  if (found.empty()) {
    message += ", but the file ends there";
  } else {
    message += ", but holds \"" + std::string(found.substr(0, 40)) + "\"";
  }
  throw ReadError(record_, message);
}

std::string RecordReader::nextField(std::string_view what, bool& quoted) {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
    ++pos_;
  }
  record_ = line_;
  if (pos_ >= text_.size()) {
    fail(what, "");
  }
  std::string field;
  quoted = text_[pos_] == '"';
  if (quoted) {
    const std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string::npos) {
      fail(what, "");
    }
    field = text_.substr(pos_ + 1, close - pos_ - 1);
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

std::string RecordReader::readText() {
  bool quoted = false;
  return nextField("a text", quoted);
}

void RecordReader::skipField() {
  bool quoted = false;
  nextField("a field", quoted);
}

float RecordReader::readNumber(std::string_view what) {
  bool quoted = false;
  const std::string field = nextField(what, quoted);
  const auto value = quoted ? std::nullopt : parseNumberField(field);
  // A number beyond single precision is as wrong as a word: it cannot be held.
  if (!value || !std::isfinite(*value) ||
      std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
    fail(what, field.empty() ? std::string_view("an empty field") : std::string_view(field));
  }
  return static_cast<float>(*value);
}

long long RecordReader::readInteger(std::string_view what) {
  bool quoted = false;
  const std::string field = nextField(what, quoted);
  const auto value = quoted ? std::nullopt : parseIntegerField(field);
  if (!value) {
    fail(what, field.empty() ? std::string_view("an empty field") : std::string_view(field));
  }
  return *value;
}

int16_t RecordReader::readCount(std::string_view what, int min, int max) {
  bool quoted = false;
  const std::string field = nextField(what, quoted);
  const auto value = quoted ? std::nullopt : parseIntegerField(field);
  if (!value || *value < min || *value > max) {
    fail(std::string(what) + " (an integer from " + std::to_string(min) + " to " +
             std::to_string(max) + ")",
         field.empty() ? std::string_view("an empty field") : std::string_view(field));
  }
  return static_cast<int16_t>(*value);
}

bool RecordReader::readFlag(std::string_view what) {
  bool quoted = false;
  std::string field = nextField(what, quoted);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) {
    field.pop_back();
  }
  if (!quoted && field == "#TRUE#") {
    return true;
  }
  if (!quoted && field == "#FALSE#") {
    return false;
  }
  fail(std::string(what) + " (#TRUE# or #FALSE#)",
       field.empty() ? std::string_view("an empty field") : std::string_view(field));
}

}  // namespace tev
