#pragma once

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

  // The file's bytes in Windows-1252.
  std::string bytes() const;

 private:
  void separate();

  std::string out_;
  bool recordOpen_ = false;
};

}  // namespace tev
