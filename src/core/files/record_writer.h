#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tev {

// Writes records of comma-separated fields with no blanks, each record ending in CR LF: texts in
// double quotes, flags as #TRUE#/#FALSE#. A text never carries a double quote or a line break into
// the file (they become ' and a blank), so that every file reads back.
class RecordWriter {
 public:
  RecordWriter& text(std::string_view value);
  RecordWriter& flag(bool value);
  RecordWriter& integer(long long value);
  RecordWriter& number(float value);  // data-file form, reads back to the same float
  RecordWriter& numeric(std::string_view formatted);  // a number already in its text form
  void endRecord();

  // The file's bytes: Windows-1252, or UTF-8 when a text needs it (see utf8ToFileBytes).
  std::string bytes() const;

  // Why the records could not be read back: the first record holding a number that is not finite
  // (no reader accepts one). Nothing when every number reads back.
  std::optional<std::string> unreadable() const { return unreadable_; }

 private:
  void separate();

  std::string out_;
  bool recordOpen_ = false;
  int records_ = 0;
  std::optional<std::string> unreadable_;
};

// Writes the records to `path` through a temporary file renamed over it. Records that could not be
// read back are refused before anything is written. Returns an error naming the path and the
// reason, or nothing on success.
std::optional<std::string> writeRecordsToFile(const std::string& path, const RecordWriter& records);

}  // namespace tev
