/*
 * Checks how a moment is written and read under numbered formats, as SQL literals, as a day and as
 * a weekday name. Most cases start from one fixed moment, and the expected texts are literals, so
 * a changed format shows at once. Writing and reading are also run against each other, because
 * texts written in format 13 are compared as texts and must keep their order.
 */
#include "qx7tools/Tdttools.h"

#include <gtest/gtest.h>

namespace {

// Month, day, hour and minute have one digit each, so a missing leading zero would show in the
// texts below.
const TDateTime kMoment = EncodeDateTime(2024, 3, 7, 9, 5, 42, 0);

TEST(TdtTools, FormatsWrite) {
  struct Case {
    int format;
    const char* text;
  } cases[] = {{1, "2024-03-07"},          {2, "2024-03-07 09:05"}, {3, "09:05:42"},
               {7, "2024-03-07 09:05:42"}, {9, "2024-03-07"},       {10, "2024-03-07 09:05:42"},
               {13, "20240307090542000"}};
  for (const auto& c : cases) EXPECT_EQ(TdtTools(kMoment).ToString(c.format), c.text) << c.format;
  // A number that names no format raises on writing; the readers below do the same with 42.
  EXPECT_THROW(TdtTools(kMoment).ToString(99), EConvertError);
}

TEST(TdtTools, FormatsReadBackWhatTheyWrite) {
  for (int format : {1, 2, 7, 9, 10, 13}) {
    std::string s = TdtTools::ToString(kMoment, format);
    // Compares texts, not moments, because formats 1, 2 and 9 drop part of the time: format 2
    // reads back 09:05:00, which still writes the same text.
    EXPECT_EQ(TdtTools().FromString(s, format).ToString(format), s) << format;
  }
  // Format 13 keeps the seconds.
  EXPECT_DOUBLE_EQ(TdtTools().FromString(TdtTools(kMoment).ToString(13), 13).Value(), kMoment);
  EXPECT_EQ(SecondOf(TdtTools().FromString("20240307090542", 13).Value()), 42);
  // Seventeen digits keep the milliseconds; a stamp written so still orders
  // as a text after an earlier one stored with fourteen.
  const TDateTime ms = EncodeDateTime(2024, 3, 7, 9, 5, 42, 7);
  EXPECT_EQ(TdtTools::ToString(ms, 13), "20240307090542007");
  EXPECT_DOUBLE_EQ(TdtTools().FromString("20240307090542007", 13).Value(), ms);
  // The text order is decided at the fourteenth digit, 2 against 1, before the extra milliseconds
  // count.
  EXPECT_GT(TdtTools::ToString(ms, 13), std::string("20240307090541"));
  EXPECT_GT(TdtTools::ToString(EncodeDateTime(2024, 3, 7, 9, 5, 42, 0), 13), std::string("20240307090542"));
  // The first eight digits alone are the date.
  EXPECT_DOUBLE_EQ(TdtTools().FromString("20240307", 13).Value(), EncodeDate(2024, 3, 7));
  // A date text also takes a time.
  EXPECT_DOUBLE_EQ(TdtTools().FromString("2024-03-07 09:05:42", 1).Value(), kMoment);
}

TEST(TdtTools, ReadersRaiseOnUnreadableText) {
  // Format 13 refuses 7 and 15 digits, while 8, 14 and 17 are read above. 2024-02-30 fails
  // although 2024 is a leap year.
  struct Case {
    const char* text;
    int format;
  } cases[] = {{"", 1},           {"2024-13-01", 1}, {"2024-02-30", 1},       {"07.03.2024", 1},
               {"2024-03-07x", 1}, {"2024030", 13},   {"202403070905421", 13}, {"2024030a", 13},
               {"25:00", 3},      {"2024-03-07", 42}};
  for (const auto& c : cases) EXPECT_THROW(TdtTools().FromString(c.text, c.format), EConvertError) << c.text;
  // The reader must set its value only after the whole text has been read, so a failed call leaves
  // the earlier moment in place.
  TdtTools t(kMoment);
  EXPECT_THROW(t.FromString("nic", 13), EConvertError);
  EXPECT_DOUBLE_EQ(t.Value(), kMoment);
}

TEST(TdtTools, SqlLiterals) {
  EXPECT_EQ(TdtTools(kMoment).ToDBField(), "{ts '2024-03-07 09:05:42'}");
  EXPECT_EQ(TdtTools::ToDBField(kMoment, 9), "{d '2024-03-07'}");
  EXPECT_EQ(TdtTools::ToDBField(kMoment, 10), "{ts '2024-03-07 09:05:42'}");
  // A moment a hair below a whole second is written as that second.
  EXPECT_EQ(TdtTools::ToDBField(kMoment - 0.0001 / 86400.0, 10), "{ts '2024-03-07 09:05:42'}");
}

TEST(TdtTools, DateCompareLooksAtTheDayOnly) {
  TDateTime day = EncodeDate(2024, 3, 7);
  // The fraction of a TDateTime is the time of day, so these two lie almost a whole day apart and
  // still compare equal.
  EXPECT_EQ(TdtTools::DateCompare(day + 0.99, day + 0.01), 0);
  EXPECT_EQ(TdtTools::DateCompare(day, day + 1), -1);
  EXPECT_EQ(TdtTools::DateCompare(day + 1.5, day + 0.5), 1);
  EXPECT_DOUBLE_EQ(TdtTools::Date(kMoment), day);
}

TEST(TdtTools, WeekdayNames) {
  EXPECT_EQ(TdtTools(EncodeDate(2024, 3, 7)).ToDayOfWeekNamePl(), "czwartek");
  // Days are numbered from Monday as 1 to Sunday as 7; a 0 gives an empty name and does not raise.
  EXPECT_EQ(TdtTools::DayOfWeekNamePl(3), "środa");
  EXPECT_EQ(TdtTools::DayOfWeekNamePl(7), "niedziela");
  EXPECT_EQ(TdtTools::DayOfWeekNamePl(0), "");
}

}  // namespace
