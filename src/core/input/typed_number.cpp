#include "core/input/typed_number.h"

#include <limits>

#include "core/text/number_parse.h"
#include "core/text/number_text.h"

namespace tev {

std::optional<float> typedNumber(std::string_view text, double factor) {
  return toSingle(parseLeadingNumber(text) * factor);
}

std::string numberTooLargeMessage(std::string_view text) {
  // A long paste is quoted by its start, cut between two characters.
  constexpr std::size_t kQuoted = 40;
  std::string quoted(text);
  if (quoted.size() > kQuoted) {
    std::size_t cut = kQuoted;
    while (cut > 0 && (static_cast<unsigned char>(quoted[cut]) & 0xC0) == 0x80) {
      --cut;
    }
    quoted = quoted.substr(0, cut) + "...";
  }
  return "The number " + quoted + " is too large. The largest number that can be entered is" +
         numberText(std::numeric_limits<float>::max()) + ".";
}

}  // namespace tev
