#include "text/codepage.h"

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

}  // namespace
}  // namespace tev
