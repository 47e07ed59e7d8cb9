/*
 * Checks how numbers are written. numberText is the screen form, with a blank where a minus would
 * go, and plainNumberText drops that blank. fileNumberText gives enough digits for the same float
 * to read back. Floats show seven significant digits on screen and doubles fifteen.
 * roundedUpNumberText rounds up in the last shown digit so that the text read back is never below
 * the value. Two seeded random runs check these properties over 20000 finite floats each.
 */
#include "core/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "core/text/number_parse.h"

namespace tev {
namespace {

// One float with its expected screen and file texts.
struct FloatCase {
  float value;
  const char* screen;
  const char* file;
};

TEST(NumberText, FloatForms) {
  // Past seven digits the screen form switches to E notation with a two-digit exponent, so
  // 12345678 shows as 1.234568E+07. The file form keeps up to nine digits, such as 0.33333334 for
  // 1/3, and negative zero prints as plain zero.
  const FloatCase cases[] = {
      {12.5f, " 12.5", "12.5"},
      {-3.0f, "-3", "-3"},
      {0.0f, " 0", "0"},
      {-0.0f, " 0", "0"},
      {0.5f, " 0.5", "0.5"},
      {-0.25f, "-0.25", "-0.25"},
      {0.1f, " 0.1", "0.1"},
      {1.0f / 3.0f, " 0.3333333", "0.33333334"},
      {29000.0f, " 29000", "29000"},
      {1234567.0f, " 1234567", "1234567"},
      {12345678.0f, " 1.234568E+07", "1.2345678E+07"},
      {1.5e-6f, " 1.5E-06", "1.5E-06"},
      {0.00001f, " 0.00001", "0.00001"},
      {3.99996f, " 3.99996", "3.99996"},
      {123456.79f, " 123456.8", "123456.79"},
      {3.4e38f, " 3.4E+38", "3.4E+38"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numberText(c.value), c.screen) << c.value;
    // The plain form is the screen text without its leading blank; a minus sign stays.
    EXPECT_EQ(plainNumberText(c.value), std::string(c.screen).substr(c.screen[0] == ' ' ? 1 : 0));
    EXPECT_EQ(fileNumberText(c.value), c.file) << c.value;
  }
}

TEST(NumberText, DoubleUsesFifteenDigits) {
  // Doubles use fifteen significant digits, so 1/3 shows as 0.333333333333333.
  EXPECT_EQ(numberText(1.0 / 3.0), " 0.333333333333333");
  EXPECT_EQ(numberText(-2500.125), "-2500.125");
  EXPECT_EQ(numberText(1e20), " 1E+20");
  EXPECT_EQ(plainNumberText(123456789012345.0), "123456789012345");
}

// Every float must survive the file form exactly, in at most nine digits.
TEST(NumberText, FileFormReadsBackToTheSameFloat) {
  // A fixed seed keeps the sampled bit patterns the same on every run; NaNs and infinities are
  // skipped and not counted.
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::uint32_t> bits;
  int checked = 0;
  while (checked < 20000) {
    const std::uint32_t b = bits(rng);
    float v;
    static_assert(sizeof v == sizeof b);
    std::memcpy(&v, &b, sizeof v);
    if (!std::isfinite(v)) {
      continue;
    }
    ++checked;
    const std::string text = fileNumberText(v);
    const auto back = parseNumberField(text);
    ASSERT_TRUE(back.has_value()) << text;
    // The parsed double is narrowed back to float and must equal v exactly.
    ASSERT_EQ(static_cast<float>(*back), v) << text;
  }
  // The smallest denormal needs only one significant digit to read back.
  EXPECT_EQ(fileNumberText(std::numeric_limits<float>::denorm_min()), "1E-45");
}

// A minimum shown rounded up in its last digit is legal when typed as shown.
TEST(NumberText, RoundedUpTextIsNeverBelowTheValue) {
  EXPECT_EQ(numberText(4.5945944f), " 4.594594");
  // 4.5945944 rounds down to 4.594594 on screen, below the value, so the rounded-up form gives
  // 4.594595.
  EXPECT_EQ(roundedUpNumberText(4.5945944f), " 4.594595");
  EXPECT_EQ(roundedUpNumberText(0.25f), " 0.25");
  EXPECT_EQ(roundedUpNumberText(0.0f), " 0");
  EXPECT_EQ(roundedUpNumberText(9.9999999f), " 10");
  EXPECT_EQ(roundedUpNumberText(1.0f / 3.0f), " 0.3333334");
  // Rounding up moves toward positive infinity, so a negative third is cut short: -0.3333333 lies
  // above -0.33333334.
  EXPECT_EQ(roundedUpNumberText(-1.0f / 3.0f), "-0.3333333");
  std::mt19937 rng(11);
  std::uniform_int_distribution<std::uint32_t> bits;
  int checked = 0;
  while (checked < 20000) {
    const std::uint32_t b = bits(rng);
    float v;
    std::memcpy(&v, &b, sizeof v);
    if (!std::isfinite(v)) {
      continue;
    }
    ++checked;
    const std::string text = roundedUpNumberText(v);
    const auto back = parseNumberField(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Read as a float, as the program reads a typed increment (past FLT_MAX it is too large).
    if (std::fabs(*back) <= std::numeric_limits<float>::max()) {
      ASSERT_GE(static_cast<float>(*back), v) << text;
    } else {
      // Here the rounded-up text exceeds the float range, so the comparison is made on the double
      // itself, which must still be above v.
      ASSERT_GT(*back, static_cast<double>(v)) << text;
    }
    // Never more than one in the seventh digit above the value.
    ASSERT_LE(*back - static_cast<double>(v), std::fabs(static_cast<double>(v)) * 1.01e-6) << text;
  }
}

}  // namespace
}  // namespace tev
