#include "core/input/typed_number.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

TEST(TypedNumber, NumbersBeyondSinglePrecisionAreRefusedWithTheirStartQuoted) {
  EXPECT_EQ(typedNumber("12abc", 1000.0), 12000.0f);
  EXPECT_FALSE(typedNumber("4E38", 1.0));
  EXPECT_FALSE(typedNumber("4E35", 1000.0));
  EXPECT_EQ(numberTooLargeMessage("4E38"),
            "The number 4E38 is too large. The largest number that can be entered is "
            "3.402823E+38.");
  // A paste of 100 000 digits is quoted by its start, never cut inside a character.
  const std::string quoted = numberTooLargeMessage(std::string(39, '9') + "\xC3\xA9" + "9");
  EXPECT_EQ(quoted.substr(0, 11 + 39 + 3), "The number " + std::string(39, '9') + "...");
  EXPECT_LT(numberTooLargeMessage(std::string(100000, '9')).size(), 200u);
}

}  // namespace
}  // namespace tev
