#include "core/files/record_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace tev {
namespace {

std::string errorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const ReadError& e) {
    return e.what();
  }
  return "no error";
}

TEST(RecordReader, RecordNumbersCountLineBreaksInsideQuotedTexts) {
  RecordReader reader("\"two\r\nlines\" , 1.5\nnext\r\n");
  EXPECT_EQ(reader.readText(), "two  lines");
  EXPECT_EQ(reader.readNumber("a number"), 1.5f);
  EXPECT_EQ(errorOf([&] { reader.readNumber("the third field"); }),
            "Record 3 should hold the third field (a number), but holds \"next\".");
  EXPECT_EQ(reader.record(), 3);
  EXPECT_EQ(errorOf([&] { reader.readText("the fourth field"); }),
            "Record 4 should hold the fourth field, but the file ends there.");
}

// Found by fuzzing: a text read with a double quote (an unquoted field) or a line break (a quoted
// one) came back changed from a save, which writes neither. Texts are read as a file holds them.
TEST(RecordReader, TextsAreReadAsAFileHoldsThem) {
  RecordReader reader("\x1a\"/home/b.dat\"\r\"first\rsecond\nthird\",x\"y\r\n");
  EXPECT_EQ(reader.readText(), "\x1a'/home/b.dat'");
  EXPECT_EQ(reader.readText(), "first second third");
  EXPECT_EQ(reader.readText(), "x'y");
}

TEST(RecordReader, LongFieldsAreShortenedWithoutSplittingACharacter) {
  // 'a' and thirty ü: the excerpt stops before the 40th byte, which is inside a ü.
  RecordReader reader("a" + std::string(30, '\xFC') + "\r\n");
  std::string shown = "a";
  for (int i = 0; i < 19; ++i) {
    shown += "ü";
  }
  EXPECT_EQ(
      errorOf([&] { reader.readCount("the count", 0, 5); }),
      "Record 1 should hold the count (an integer from 0 to 5), but holds \"" + shown + "...\".");
}

// A message box ends a message at a NUL byte, so the message shows it as \0 and goes on.
TEST(RecordReader, NulBytesAreShownInMessages) {
  RecordReader reader(std::string("8\0 1\0\0\r\n", 8));
  EXPECT_EQ(errorOf([&] { reader.readNumber("the modulus"); }),
            "Record 1 should hold the modulus (a number), but holds \"8\\0 1\\0\\0\".");
}

TEST(RecordReader, IntegersHoldTheirRange) {
  RecordReader reader("40000,-32768,2147483648\r\n");
  EXPECT_EQ(errorOf([&] { reader.readCount("a count", -100000, 100000); }),
            "Record 1 should hold a count (an integer from -32768 to 32767), but holds \"40000\".");
  EXPECT_EQ(reader.readCount("a count", -100000, 0), -32768);
  EXPECT_EQ(errorOf([&] { reader.readInteger("a position", -2147483648LL, 2147483647LL); }),
            "Record 1 should hold a position (an integer from -2147483648 to 2147483647), but "
            "holds \"2147483648\".");
}

// Numeric text may come with or without a point or an exponent, and in double quotes: a count
// takes it when it is a whole number within the count's limits.
TEST(RecordReader, EveryNumericFormReadsAsAnIntegerWhenWhole) {
  const struct {
    const char* field;
    std::optional<long long> count;  // nothing: a load failure
  } cases[] = {
      {"3", 3},
      {"3.0", 3},
      {"3E0", 3},
      {"3.", 3},
      {"0.3E1", 3},
      {"\"3\"", 3},
      {" \"-2\" ", -2},
      {"-0.0", 0},
      {"1E-400", 0},
      {"2.5", std::nullopt},
      {"7", std::nullopt},
      {"1E400", std::nullopt},
      {"\"three\"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    RecordReader reader(std::string(c.field) + "\r\n");
    if (c.count) {
      EXPECT_EQ(reader.readCount("a count", -5, 5), *c.count);
    } else {
      EXPECT_NE(errorOf([&] {
                  reader.readCount("a count", -5, 5);
                }).find("Record 1 should hold a count (an integer from -5 to 5), but holds"),
                std::string::npos);
    }
  }
  RecordReader quoted("\"1.5E3\",\" 9223372036854775807 \",9.3E18\r\n");
  EXPECT_EQ(quoted.readNumber("a number"), 1500.0f);
  EXPECT_EQ(quoted.readInteger("an integer"), 9223372036854775807LL);
  EXPECT_EQ(errorOf([&] { quoted.readInteger("an integer"); }),
            "Record 1 should hold an integer (an integer), but holds \"9.3E18\".");
}

TEST(RecordReader, NumbersReadToTheEndOfTheFloatRange) {
  // The largest float is written as 3.4028235E+38, a hair above it; up to the point where
  // rounding would give infinity a number still reads as that float.
  constexpr float kMax = std::numeric_limits<float>::max();
  RecordReader reader("3.4028235E+38,-3.4028235E+38,3.40282356E+38,3.4028236E+38\r\n");
  EXPECT_EQ(reader.readNumber("a number"), kMax);
  EXPECT_EQ(reader.readNumber("a number"), -kMax);
  EXPECT_EQ(reader.readNumber("a number"), kMax);
  EXPECT_EQ(errorOf([&] { reader.readNumber("the fourth field"); }),
            "Record 1 should hold the fourth field (a number), but holds \"3.4028236E+38\".");
}

}  // namespace
}  // namespace tev
