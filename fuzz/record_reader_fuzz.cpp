// The record reader under any sequence of reads: every field it hands out has its form (a finite
// number, an integer within its limits, text that a file keeps whole), its record numbers never go
// back, and a bad field is a ReadError, nothing else.
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/files/record_reader.h"
#include "core/text/codepage.h"
#include "fuzz_checks.h"
#include "fuzz_input.h"

using namespace tev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The number of reads and each read's kind, the limits of the integers, then the file.
  fuzz::FuzzInput in(data, size);
  std::vector<std::uint8_t> reads(in.byte());
  for (std::uint8_t& read : reads) {
    read = in.byte();
  }
  const int least = in.number(INT32_MIN, INT32_MAX);
  const int most = in.number(INT32_MIN, INT32_MAX);
  const std::string_view file = in.rest();
  RecordReader reader(file);
  int record = 1;
  for (const std::uint8_t read : reads) {
    try {
      switch (read % 6) {
        case 0: {
          // As a field of a file, where no text stands first to lose a byte-order mark.
          const std::string field = '"' + reader.readText() + '"';
          fuzz::require(fileBytesToUtf8(utf8ToFileBytes(field)) == field,
                        "a text read is kept whole by a file");
          break;
        }
        case 1:
          fuzz::require(std::isfinite(reader.readNumber("a number")), "a number is finite");
          break;
        case 2: {
          const long long value = reader.readInteger("an integer", least, most);
          fuzz::require(value >= least && value <= most, "an integer lies within its limits");
          break;
        }
        case 3: {
          const int value = reader.readCount("a count", least, most);
          fuzz::require(value >= least && value <= most && value >= INT16_MIN && value <= INT16_MAX,
                        "a count lies within its limits");
          break;
        }
        case 4:
          reader.readFlag("a flag");
          break;
        default:
          reader.skipField();
          break;
      }
    } catch (const ReadError& e) {
      fuzz::require(e.record() == reader.record(), "an error names the record of its field");
    }
    fuzz::require(reader.record() >= record, "record numbers never go back");
    record = reader.record();
  }
  return 0;
}
