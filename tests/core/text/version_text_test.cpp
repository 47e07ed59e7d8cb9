/*
 * Pins the version heading to its exact text, including the two blanks after the name.
 */
#include "core/text/version_text.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

TEST(VersionText, TwoBlanksThenMajorMinorAndFourDigitRevision) {
  EXPECT_EQ(versionHeading(), "TEV  Version 3.03.0001");
}

}  // namespace
}  // namespace tev
