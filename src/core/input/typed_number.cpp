#include "input/typed_number.h"

#include <limits>

#include "text/number_parse.h"
#include "text/number_text.h"

namespace tev {

std::optional<float> typedNumber(std::string_view text, double factor) {
  return toSingle(parseLeadingNumber(text) * factor);
}

std::string numberTooLargeMessage(std::string_view text) {
  return "The number " + std::string(text) +
         " is too large. The largest number that can be entered is" +
         numberText(std::numeric_limits<float>::max()) + ".";
}

}  // namespace tev
