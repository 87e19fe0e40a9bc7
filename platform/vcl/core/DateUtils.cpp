/*
 * Converts between calendar fields and a TDateTime, a double that counts days from 1899-12-30 with
 * the time of day as its fraction, and builds date arithmetic, week numbers and two replaceable
 * clocks on top. Decoding goes through Split, which rounds to whole milliseconds, and then
 * CivilFromDays; encoding checks the ranges and goes through DaysFromCivil. The Try functions
 * report bad input by returning false, while the Encode functions raise EConvertError. Each
 * replaceable clock is a shared function guarded by its own mutex.
 */
#include "vcl/core/DateUtils.h"

#include "vcl/core/SysUtils.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace {

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // Years run from March here, so January and February belong to the year before and the leap day
  // falls at the very end.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to get the floor; yoe then
  // stays within 0..399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year: 1 March gives 0, 1 January gives (153 * 10 + 2) / 5 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil, using the same March-based years and 400-year eras of 146097 days.
void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. The era's last day, 146096, becomes 146096 -
  // 100 + 4 - 1 = 145999, which gives year 399 and not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long yy = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

constexpr long long kEpochShift = 25569;  // 1970-01-01 as a TDateTime

// Splits a moment into its day number and milliseconds of the day.
void Split(TDateTime d, long long& day, long long& msOfDay) {
  // The fraction counts forward within the day even for negative values: -1.25 is day -1 at 06:00,
  // just as 2.75 is day 2 at 18:00.
  double whole = std::trunc(d);
  double frac = std::fabs(d - whole);
  day = static_cast<long long>(whole);
  msOfDay = std::llround(frac * MSecsPerDay);
  // Rounding can reach a full day: 1.9999999999 becomes day 2 at 0 ms. Without this carry
  // DecodeTime would report hour 24.
  if (msOfDay >= 86400000) {
    msOfDay -= 86400000;
    day += d < 0 ? -1 : 1;
  }
}

std::mutex clockMutex;
std::function<TDateTime()> clockFn;

}  // namespace

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInAMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The 0 makes every day number too large for such a month.
  if (m < 1 || m > 12) return 0;
  return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// On failure out is left untouched.
bool TryEncodeDate(int y, int m, int d, TDateTime& out) {
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInAMonth(y, m)) return false;
  out = static_cast<double>(DaysFromCivil(y, m, d) + kEpochShift);
  return true;
}

bool TryEncodeTime(int h, int mi, int s, int ms, TDateTime& out) {
  if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999) return false;
  // Milliseconds since midnight as a part of the day: 06:00 is 21600000 / 86400000 = 0.25.
  out = (((h * 60.0 + mi) * 60.0 + s) * 1000.0 + ms) / MSecsPerDay;
  return true;
}

TDateTime EncodeDate(int y, int m, int d) {
  TDateTime r;
  if (!TryEncodeDate(y, m, d, r)) throw EConvertError("Invalid argument to date encode");
  return r;
}

TDateTime EncodeTime(int h, int mi, int s, int ms) {
  TDateTime r;
  if (!TryEncodeTime(h, mi, s, ms, r)) throw EConvertError("Invalid argument to time encode");
  return r;
}

TDateTime EncodeDateTime(int y, int m, int d, int h, int mi, int s, int ms) {
  return EncodeDate(y, m, d) + EncodeTime(h, mi, s, ms);
}

void DecodeDate(TDateTime dt, int& y, int& m, int& d) {
  long long day, ms;
  Split(dt, day, ms);
  CivilFromDays(day - kEpochShift, y, m, d);
}

void DecodeTime(TDateTime dt, int& h, int& mi, int& s, int& ms) {
  long long day, t;
  Split(dt, day, t);
  ms = static_cast<int>(t % 1000);
  t /= 1000;
  s = static_cast<int>(t % 60);
  t /= 60;
  mi = static_cast<int>(t % 60);
  h = static_cast<int>(t / 60);
}

void DecodeDateTime(TDateTime d, int& y, int& m, int& dd, int& h, int& mi, int& s, int& ms) {
  DecodeDate(d, y, m, dd);
  DecodeTime(d, h, mi, s, ms);
}

// An empty function brings the system clock back.
void SetClock(std::function<TDateTime()> clock) {
  std::lock_guard<std::mutex> lock(clockMutex);
  clockFn = std::move(clock);
}

TDateTime SystemNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t tt = system_clock::to_time_t(now);
  std::tm lt{};
  localtime_r(&tt, &lt);
  int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  // The local time may report second 60 for a leap second, which EncodeTime would reject, hence
  // the cap at 59.
  return EncodeDate(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday) +
         EncodeTime(lt.tm_hour, lt.tm_min, std::min(lt.tm_sec, 59), ms);
}

TDateTime Now() {
  std::function<TDateTime()> fn;
  {
    // The function is copied under the lock and called after its release, so a clock that itself
    // calls SetClock or Now does not deadlock.
    std::lock_guard<std::mutex> lock(clockMutex);
    fn = clockFn;
  }
  return fn ? fn() : SystemNow();
}

namespace {

std::mutex steadyMutex;
std::function<std::int64_t()> steadyFn;

}  // namespace

void SetSteadyClock(std::function<std::int64_t()> clock) {
  std::lock_guard<std::mutex> lock(steadyMutex);
  steadyFn = std::move(clock);
}

// A replacement clock's value is returned as it is, without kOrigin added.
std::int64_t SteadyMs() {
  std::function<std::int64_t()> fn;
  {
    std::lock_guard<std::mutex> lock(steadyMutex);
    fn = steadyFn;
  }
  if (fn) return fn();
  // About thirty years of milliseconds before the first reading.
  constexpr std::int64_t kOrigin = 1'000'000'000'000;
  // Set once, on the first call that gets here, so readings count from that moment and mean
  // nothing to another process.
  static const auto start = std::chrono::steady_clock::now();
  return kOrigin +
         std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

TDateTime DateOf(TDateTime d) {
  long long day, ms;
  Split(d, day, ms);
  return static_cast<double>(day);
}

TDateTime TimeOf(TDateTime d) {
  long long day, ms;
  Split(d, day, ms);
  return ms / MSecsPerDay;
}

// Date and Time each read the clock anew, so a pair of calls can straddle midnight; take Now once
// and split it when both parts must match.
TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }

int YearOf(TDateTime d) { int y, m, dd; DecodeDate(d, y, m, dd); return y; }
int MonthOf(TDateTime d) { int y, m, dd; DecodeDate(d, y, m, dd); return m; }
int DayOf(TDateTime d) { int y, m, dd; DecodeDate(d, y, m, dd); return dd; }
int HourOf(TDateTime d) { int h, m, s, ms; DecodeTime(d, h, m, s, ms); return h; }
int MinuteOf(TDateTime d) { int h, m, s, ms; DecodeTime(d, h, m, s, ms); return m; }
int SecondOf(TDateTime d) { int h, m, s, ms; DecodeTime(d, h, m, s, ms); return s; }
int MilliSecondOf(TDateTime d) { int h, m, s, ms; DecodeTime(d, h, m, s, ms); return ms; }

int DayOfWeek(TDateTime d) {
  long long day, ms;
  Split(d, day, ms);
  // 1899-12-30 was a Saturday (7).
  long long r = ((day - 1) % 7 + 7) % 7;  // 0 = Sunday
  // Sunday is 1 and Saturday 7. The second modulo keeps days before the epoch in range: day 0
  // gives (-1 + 7) % 7 = 6, so 7.
  return static_cast<int>(r) + 1;
}

// Renumbers to Monday 1 through Sunday 7.
int DayOfTheWeek(TDateTime d) {
  int w = DayOfWeek(d);
  return w == 1 ? 7 : w - 1;
}

int WeekOfTheYear(TDateTime d) {
  // ISO 8601: the week holding the year's first Thursday is week 1.
  TDateTime day = DateOf(d);
  // The Thursday of the same Monday-based week decides the year. Friday 2021-01-01 leads to
  // 2020-12-31, 365 days after 1 January 2020, so 365 / 7 + 1 = week 53.
  TDateTime thursday = day - DayOfTheWeek(day) + 4;
  int y = YearOf(thursday);
  return static_cast<int>((thursday - EncodeDate(y, 1, 1)) / 7) + 1;
}

TDateTime IncDay(TDateTime d, int n) { return d + n; }
TDateTime IncWeek(TDateTime d, int n) { return d + 7.0 * n; }

TDateTime IncMonth(TDateTime d, int n) {
  int y, m, dd;
  DecodeDate(d, y, m, dd);
  // Months are counted from zero so that n carries across years in either direction. A result
  // outside years 1..9999 makes EncodeDate raise.
  long long total = static_cast<long long>(y) * 12 + (m - 1) + n;
  y = static_cast<int>(total / 12);
  m = static_cast<int>(total % 12) + 1;
  // The day is cut to the target month's length: 31 January 2024 plus one month is 29 February.
  dd = std::min(dd, DaysInAMonth(y, m));
  double time = d - std::trunc(d);
  return EncodeDate(y, m, dd) + (d < 0 ? -time : time);
}

TDateTime IncYear(TDateTime d, int n) { return IncMonth(d, n * 12); }
// Fractions such as 1/24 have no exact binary form; rounding to the millisecond keeps repeated
// steps from drifting.
TDateTime IncHour(TDateTime d, long long n) { return RoundToMSec(d + n / 24.0); }
TDateTime IncMinute(TDateTime d, long long n) { return RoundToMSec(d + n / 1440.0); }
TDateTime IncSecond(TDateTime d, long long n) { return RoundToMSec(d + n / 86400.0); }
TDateTime IncMilliSecond(TDateTime d, long long n) { return RoundToMSec(d + n / MSecsPerDay); }

TDateTime StartOfTheMonth(TDateTime d) { return EncodeDate(YearOf(d), MonthOf(d), 1); }

TDateTime EndOfTheMonth(TDateTime d) {
  int y = YearOf(d), m = MonthOf(d);
  return EncodeDate(y, m, DaysInAMonth(y, m)) + EncodeTime(23, 59, 59, 999);
}

int DaysBetween(TDateTime a, TDateTime b) {
  double diff = std::fabs(a - b);
  // Counts full 24-hour spans, not calendar days: 23:00 to 01:00 the next day is 0. The half
  // millisecond keeps a difference stored slightly below a whole number from losing a day.
  return static_cast<int>(std::trunc(diff + 0.5 / MSecsPerDay));
}

TDateTime RoundToMSec(TDateTime d) { return std::round(d * MSecsPerDay) / MSecsPerDay; }

// Milliseconds are dropped, not rounded: 12:00:00.999 prints as 12:00:00.
std::string DateTimeToIso(TDateTime d) {
  int y, m, dd, h, mi, s, ms;
  DecodeDateTime(d, y, m, dd, h, mi, s, ms);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, dd, h, mi, s);
  return buf;
}
