/*
 * Checks that runDateText writes a tm as month-day-year and runTimeText as 24-hour time, with each
 * field zero-padded to two digits.
 */
#include "core/output/run_stamp.h"

#include <gtest/gtest.h>

namespace tev {
namespace {

TEST(RunStamp, MonthFirstDateAndTwentyFourHourTimeWithLeadingZeros) {
  std::tm when{};
  when.tm_year = 2025 - 1900;
  // tm_mon counts from 0 and tm_year from 1900, so these fields describe 7 March 2025 at 14:05:09.
  when.tm_mon = 2;  // March
  when.tm_mday = 7;
  when.tm_hour = 14;
  when.tm_min = 5;
  when.tm_sec = 9;
  EXPECT_EQ(runDateText(when), "03-07-2025");
  EXPECT_EQ(runTimeText(when), "14:05:09");

  // Month 11 prints as 12 and hour 0 as 00, which are the two ends of those ranges.
  when.tm_mon = 11;
  when.tm_mday = 31;
  when.tm_hour = 0;
  EXPECT_EQ(runDateText(when), "12-31-2025");
  EXPECT_EQ(runTimeText(when), "00:05:09");
}

}  // namespace
}  // namespace tev
