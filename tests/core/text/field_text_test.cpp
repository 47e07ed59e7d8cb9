/*
 * Checks that fieldSafeText turns double quotes into single quotes and each CR or LF into a blank,
 * so "\r\n" becomes two blanks, while tabs and other text stay as they are.
 */
#include "core/text/field_text.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

TEST(FieldText, QuotesAndLineBreaksAreReplacedEverythingElseStays) {
  EXPECT_EQ(fieldSafeText("Pier \"A\"\r\nEast\nend\r"), "Pier 'A'  East end ");
  EXPECT_EQ(fieldSafeText("Brücke 7, tab\there"), "Brücke 7, tab\there");
  EXPECT_EQ(fieldSafeText(""), "");
}

}  // namespace
}  // namespace tev
