#include "core/text/codepage.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

TEST(Codepage, ConvertsAtTheFileBoundary) {
  EXPECT_EQ(utf8ToCp1252("Br\xC3\xBC"
                         "cke \xE2\x82\xAC"
                         "5"),
            "Br\xFC"
            "cke \x80"
            "5");
  EXPECT_EQ(cp1252ToUtf8("Br\xFC"
                         "cke \x80"
                         "5"),
            "Br\xC3\xBC"
            "cke \xE2\x82\xAC"
            "5");
  // No Windows-1252 byte for these: a Greek letter, a CJK character, an emoji, broken UTF-8.
  EXPECT_EQ(utf8ToCp1252("\xCE\xB1|\xE6\xA1\xA5|\xF0\x9F\x8C\x89|\xC3"), "?|?|?|?");
  // Over-long forms of a double quote and a line feed must not reach a file as those characters.
  EXPECT_EQ(utf8ToCp1252("\xC0\xA2|\xE0\x80\x8A|\xF0\x80\x80\xA2"), "??|???|????");
}

TEST(Codepage, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) {
    all += static_cast<char>(b);
  }
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Codepage, FilesAreReadAsUtf8OnlyWhenTheyAreUtf8) {
  const struct {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"ASCII", "\"TEV3.3\"", "\"TEV3.3\""},
      {"Windows-1252",
       "Br\xFC"
       "cke \x80",
       "Br\xC3\xBC"
       "cke \xE2\x82\xAC"},
      {"UTF-8", "/home/u/\xD0\x9F\xD1\x80\xD0\xBE", "/home/u/\xD0\x9F\xD1\x80\xD0\xBE"},
      {"UTF-8 after a byte-order mark", "\xEF\xBB\xBF\"\xF0\x9F\x8C\x89\"", "\"\xF0\x9F\x8C\x89\""},
      {"a byte-order mark before ASCII", "\xEF\xBB\xBF\"TEV3.3\"", "\"TEV3.3\""},
      // One byte that cannot stand in UTF-8 makes the whole file Windows-1252.
      {"mostly UTF-8", "\xC3\xBC \xFC", "\xC3\x83\xC2\xBC \xC3\xBC"},
      {"a surrogate is no UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fileBytesToUtf8(c.bytes), c.text) << c.name;
  }
}

TEST(Codepage, FilesAreWrittenInWindows1252WheneverItKeepsEveryCharacter) {
  const struct {
    const char* name;
    std::string text;
    std::string bytes;
  } cases[] = {
      {"ASCII", "TEV3.3", "TEV3.3"},
      {"Windows-1252, as every older file",
       "Br\xC3\xBC"
       "cke \xE2\x82\xAC",
       "Br\xFC"
       "cke \x80"},
      {"Cyrillic", "/home/u/\xD0\x9F\xD1\x80\xD0\xBE", "/home/u/\xD0\x9F\xD1\x80\xD0\xBE"},
      {"one character beyond makes it all UTF-8", "\xC3\xBC \xF0\x9F\x8C\x89",
       "\xC3\xBC \xF0\x9F\x8C\x89"},
      // In Windows-1252 these would be the UTF-8 of another text, which is how they would read.
      {"Windows-1252 that reads as UTF-8", "\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9"},
      {"a malformed sequence is a question mark", "\xC3 \xCE\xB1", "? \xCE\xB1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8ToFileBytes(c.text), c.bytes) << c.name;
    if (c.text.find('?') == std::string::npos && c.bytes.find('?') == std::string::npos) {
      EXPECT_EQ(fileBytesToUtf8(utf8ToFileBytes(c.text)), c.text) << c.name;
    }
  }
}

}  // namespace
}  // namespace tev
