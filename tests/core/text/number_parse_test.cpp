/*
 * Checks the two ways text becomes a number. parseLeadingNumber reads the number at the start of
 * typed text, ignores whatever follows, and gives 0 when no number is there. parseNumberField and
 * parseIntegerField accept a file field only when all of it is numeric, and otherwise give no
 * value. Both paths take D as well as E for the exponent, and values outside a double's range
 * become zero or infinity according to their size.
 */
#include "core/text/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tev {
namespace {

TEST(NumberParse, LeadingNumber) {
  // Blanks inside the number are skipped, so "1 200" is 1200 and "- 1 2 . 5" is -12.5. A comma
  // ends the number, and an exponent letter with no digits after it is ignored.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1 200", 1200.0},  {"  12.5 kN", 12.5},
      {"-3", -3.0},       {"+4", 4.0},
      {".5", 0.5},        {"5.", 5.0},
      {"1.5E3", 1500.0},  {"2e-2x", 0.02},
      {"1.25D2", 125.0},  {"3d+1", 30.0},
      {"7E", 7.0},        {"7E+", 7.0},
      {"abc", 0.0},       {"", 0.0},
      {"-", 0.0},         {".", 0.0},
      {"12abc", 12.0},    {"- 1 2 . 5", -12.5},
      {"1,5", 1.0},       {"1e-400", 0.0},
      {"1E0000005", 1e5}, {"2d-00000003", 0.002},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(parseLeadingNumber(c.text), c.value) << c.text;
  }
  // 1e999 overflows to infinity, while 1e-400 in the table underflows to 0.
  EXPECT_TRUE(std::isinf(parseLeadingNumber("1e999")));
  // Beyond a double, the size of the number decides, leading zeros aside.
  const std::string manyZeros(400, '0');
  EXPECT_EQ(parseLeadingNumber(manyZeros + "1e-400"), 0.0);
  EXPECT_EQ(parseLeadingNumber("0." + manyZeros + "1e50"), 0.0);
  // -0.00001e400 is -1e395, which is too large, so it becomes minus infinity rather than 0.
  EXPECT_TRUE(std::isinf(parseLeadingNumber("-0.00001e400")));
}

// However long the digits before the first significant one and the exponent, the value is the
// one the text says.
TEST(NumberParse, LongExponentsAndZerosKeepTheirValue) {
  // A million zeros in the mantissa or exponent must not stop the parse: "1E" followed by a
  // million zeros and "1" is 1E1, which is 10.
  const std::string million(1'000'000, '0');
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"0." + million + "8E1000002", 80.0}, {"8" + million + "E-1000000", 8.0},
      {"1E" + million + "1", 10.0},         {"25E-1234567", 0.0},
      {"0E99999999999999999999999", 0.0},   {"-0.5e0000000000000000000000000000003", -500.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.size() > 60 ? c.text.substr(0, 30) + "..." : c.text);
    EXPECT_EQ(parseNumberField(c.text), c.value);
    EXPECT_EQ(parseLeadingNumber(c.text), c.value);
  }
  EXPECT_EQ(parseNumberField("1E99999999999999999999999"), std::numeric_limits<double>::infinity());
  // This text is -1E234566, so it overflows to minus infinity.
  EXPECT_EQ(parseNumberField("-0." + million + "1E1234567"),
            -std::numeric_limits<double>::infinity());
}

TEST(NumberParse, FileFieldsMustBeWhollyNumeric) {
  EXPECT_EQ(parseNumberField(" 0.5 "), 0.5);
  EXPECT_EQ(parseNumberField(".5"), 0.5);
  EXPECT_EQ(parseNumberField("-1.5E-06"), -1.5e-6);
  EXPECT_EQ(parseNumberField("2D3"), 2000.0);
  // "e5" has no digits before its exponent and "1e" none after, so neither is a number field;
  // "nan" is refused too.
  for (const char* bad : {"", " ", "12abc", "1 2", "#TRUE#", "\"1\"", "e5", "1e", "--1", "nan"}) {
    EXPECT_FALSE(parseNumberField(bad).has_value()) << bad;
  }
  EXPECT_EQ(parseIntegerField("-12"), -12);
  EXPECT_EQ(parseIntegerField("+7"), 7);
  // Integer fields refuse decimal points and exponents, and a value too large for the integer type
  // gives no value.
  for (const char* bad : {"", "1.0", "3x", "-", "1e2", "99999999999999999999999"}) {
    EXPECT_FALSE(parseIntegerField(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace tev
