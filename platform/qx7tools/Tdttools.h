#pragma once
// TdtTools: date-time texts in numbered formats, SQL date literals and date
// comparison. Formats:
//   1  date              "yyyy-mm-dd"
//   2  date and minutes  "yyyy-mm-dd hh:nn"
//   3  time              "hh:nn:ss"
//   6, 7  date and time  "yyyy-mm-dd hh:nn:ss"
//   9  SQL date          "yyyy-mm-dd"
//   10 SQL date and time "yyyy-mm-dd hh:nn:ss"
//   13 compact stamp     "yyyymmddhhnnsszzz" (the first 8 digits are the date,
//                         milliseconds last)
// Readers of the dashed formats take a date with or without " hh:nn" or
// " hh:nn:ss"; format 13 reads 8, 12, 14 or 17 digits. Every reader raises
// EConvertError on a text it cannot read.
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <string>
#include <string_view>

class TdtTools {
public:
  TdtTools() = default;
  TdtTools(TDateTime value) : value_(value) {}

  TDateTime Value() const { return value_; }
  void SetValue(TDateTime v) { value_ = v; }

  std::string ToString(int format) const;
  static std::string ToString(TDateTime value, int format);
  // Reads text in format; the held value stays when it raises.
  TdtTools& FromString(std::string_view text, int format);

  // An SQL literal: format 9 (and 1) the date {d 'yyyy-mm-dd'}, any other
  // the date and time {ts 'yyyy-mm-dd hh:nn:ss'}.
  std::string ToDBField(int format = 10) const;
  static std::string ToDBField(TDateTime value, int format);

  // The date without its time.
  static TDateTime Date(TDateTime value);
  // -1, 0 or 1 as the day of a is before, the same as or after the day of b.
  static int DateCompare(TDateTime a, TDateTime b);
  // The Polish name of a day of the week, 1 = Monday ... 7 = Sunday ("" outside).
  static std::string DayOfWeekNamePl(int day);
  // The Polish name of the held date's day of the week.
  std::string ToDayOfWeekNamePl() const;

private:
  TDateTime value_ = 0;
};
