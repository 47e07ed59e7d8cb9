#include "core/files/record_writer.h"

#include <cmath>

#include "core/files/file_io.h"
#include "core/text/codepage.h"
#include "core/text/field_text.h"
#include "core/text/number_text.h"

namespace tev {

void RecordWriter::separate() {
  if (recordOpen_) {
    out_ += ',';
  }
  recordOpen_ = true;
}

RecordWriter& RecordWriter::text(std::string_view value) {
  separate();
  out_ += '"';
  out_ += fieldSafeText(value);
  out_ += '"';
  return *this;
}

RecordWriter& RecordWriter::flag(bool value) {
  separate();
  out_ += value ? "#TRUE#" : "#FALSE#";
  return *this;
}

RecordWriter& RecordWriter::integer(long long value) {
  separate();
  out_ += std::to_string(value);
  return *this;
}

RecordWriter& RecordWriter::number(float value) {
  const std::string text = fileNumberText(value);
  if (!std::isfinite(value) && !unreadable_) {
    unreadable_ = "record " + std::to_string(records_ + 1) + " would hold " + text +
                  ", which is not a finite number.";
  }
  return numeric(text);
}

RecordWriter& RecordWriter::numeric(std::string_view formatted) {
  separate();
  out_ += formatted;
  return *this;
}

void RecordWriter::endRecord() {
  out_ += "\r\n";
  recordOpen_ = false;
  ++records_;
}

std::string RecordWriter::bytes() const {
  return utf8ToFileBytes(out_);
}

std::optional<std::string> writeRecordsToFile(const std::string& path,
                                              const RecordWriter& records) {
  if (const std::optional<std::string> reason = records.unreadable()) {
    return "Could not write \"" + path + "\": " + *reason;
  }
  return writeFileAtomically(path, records.bytes());
}

}  // namespace tev
