#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tev {

// A field that is missing or of the wrong form. what() is one sentence saying where it stood and
// what was expected, e.g. Record 5 should hold the number of supports (an integer from 0 to 20),
// but holds "abc".
class ReadError : public std::runtime_error {
 public:
  ReadError(int record, const std::string& what) : std::runtime_error(what), record_(record) {}
  int record() const { return record_; }

 private:
  int record_;
};

// Reads a data file field by field: blanks before a field are skipped; a quoted field ends at the
// next quote and the rest up to the comma or line end is skipped; any other field ends at a comma
// or line end (CR LF, LF alone or CR alone). Every read throws ReadError when the field is missing
// or of the wrong form; `what` names the field in the error. Text is handed out as UTF-8 and as a
// file can hold it (fieldSafeText): a double quote in an unquoted field becomes ', a line break in
// a quoted one a blank.
class RecordReader {
 public:
  // `bytes` are the whole file, in Windows-1252 or UTF-8 (see fileBytesToUtf8).
  explicit RecordReader(std::string_view bytes);

  std::string readText(std::string_view what = "a text");
  // Numbers and integers are numeric text, in double quotes or not; an integer may have a point
  // or an exponent when its value is whole.
  float readNumber(std::string_view what);  // finite single-precision number
  long long readInteger(std::string_view what);
  // An integer within [min, max].
  long long readInteger(std::string_view what, long long min, long long max);
  // A 16-bit count within [min, max].
  int16_t readCount(std::string_view what, int min, int max);
  bool readFlag(std::string_view what);
  // A text that must be one of `texts`: its index among them.
  std::size_t readOneOf(std::string_view what, std::initializer_list<std::string_view> texts);
  void skipField();
  // Whether nothing but blanks and line ends is left.
  bool atEnd() const;

  // Record (line) number, from 1, of the field last begun.
  int record() const { return record_; }

 private:
  std::string nextField(std::string_view what, bool& quoted);
  // `found` is empty when the file ended before the field.
  [[noreturn]] void fail(std::string_view what, std::optional<std::string_view> found) const;

  std::string text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int record_ = 1;
};

}  // namespace tev
