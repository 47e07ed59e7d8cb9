// The number parsers and the number texts: the field parsers agree with the leading-number parser
// wherever they accept a text, and every float's file text reads back to that float.
#include <cmath>
#include <cstring>

#include "core/text/number_parse.h"
#include "core/text/number_text.h"
#include "fuzz_checks.h"

using namespace tev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::bytesOf(data, size);
  const double leading = parseLeadingNumber(text);
  if (const std::optional<double> field = parseNumberField(text)) {
    fuzz::require(*field == leading, "a number field reads as its leading number");
  }
  if (const std::optional<long long> integer = parseIntegerField(text)) {
    const std::optional<double> field = parseNumberField(text);
    fuzz::require(field && *field == static_cast<double>(*integer),
                  "an integer field is a number field of the same value");
  }
  if (size >= sizeof(float)) {
    float value = 0.0f;
    std::memcpy(&value, data, sizeof value);
    if (std::isfinite(value)) {
      const std::optional<double> back = parseNumberField(fileNumberText(value));
      fuzz::require(back && toSingle(*back) == value, "a float's file text reads back to it");
      fuzz::require(
          std::fabs(parseLeadingNumber(plainNumberText(value)) - value) <= 1e-6 * std::fabs(value),
          "a float's number text holds it to 7 digits");
    }
  }
  if (size >= sizeof(double)) {
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    numberText(value);
  }
  return 0;
}
