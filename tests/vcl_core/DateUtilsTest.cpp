/*
 * Checks date arithmetic on TDateTime, which counts days from 30 December 1899 as 0. The time of
 * day is the fraction of a day. The last test swaps the clock that Now and Date share, so it has
 * to put it back before it ends.
 */
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <gtest/gtest.h>

TEST(DateUtils, EpochAndRoundTrip) {
  EXPECT_DOUBLE_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_DOUBLE_EQ(EncodeDate(1900, 1, 1), 2.0);
  EXPECT_DOUBLE_EQ(EncodeDate(2026, 12, 17), 46373.0);
  TDateTime t = EncodeDateTime(2024, 2, 29, 23, 59, 58, 999);
  int y, m, d, h, mi, s, ms;
  DecodeDateTime(t, y, m, d, h, mi, s, ms);
  EXPECT_EQ((std::vector<int>{y, m, d, h, mi, s, ms}), (std::vector<int>{2024, 2, 29, 23, 59, 58, 999}));
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
}

TEST(DateUtils, PartsAndIncrements) {
  TDateTime d = EncodeDate(2026, 12, 17);  // a Thursday
  // DayOfWeek counts from Sunday as 1 and DayOfTheWeek from Monday as 1.
  EXPECT_EQ(DayOfWeek(d), 5);
  EXPECT_EQ(DayOfTheWeek(d), 4);
  EXPECT_DOUBLE_EQ(IncMonth(EncodeDate(2024, 1, 31), 1), EncodeDate(2024, 2, 29));
  EXPECT_DOUBLE_EQ(IncMonth(EncodeDate(2024, 3, 31), -13), EncodeDate(2023, 2, 28));
  EXPECT_DOUBLE_EQ(IncYear(EncodeDate(2024, 2, 29), 1), EncodeDate(2025, 2, 28));
  // A Sunday still in the ISO week begun on 28 December 2020.
  EXPECT_EQ(WeekOfTheYear(EncodeDate(2021, 1, 3)), 53);
  EXPECT_EQ(WeekOfTheYear(EncodeDate(2026, 12, 17)), 51);
  EXPECT_EQ(SecondOf(IncSecond(EncodeDateTime(2026, 1, 1, 10, 0, 59, 0), 1)), 0);
}

TEST(DateUtils, ClockCanBeReplaced) {
  SetClock([] { return EncodeDateTime(2025, 5, 6, 7, 8, 9, 0); });
  EXPECT_DOUBLE_EQ(Date(), EncodeDate(2025, 5, 6));
  EXPECT_EQ(DateTimeToIso(Now()), "2025-05-06 07:08:09");
  SetClock(nullptr);
  EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}
