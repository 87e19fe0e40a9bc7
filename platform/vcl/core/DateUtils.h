#pragma once
// TDateTime: days since 1899-12-30 as a double, the fraction the time of day.
#include <cstdint>
#include <functional>
#include <string>

using TDateTime = double;

constexpr double MSecsPerDay = 86400000.0;

// Raises EConvertError for an invalid date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out);
void DecodeDate(TDateTime d, int& year, int& month, int& day);
void DecodeTime(TDateTime d, int& hour, int& min, int& sec, int& msec);
void DecodeDateTime(TDateTime d, int& year, int& month, int& day, int& hour, int& min, int& sec, int& msec);

// The clock behind Now(); tests may replace it (null restores the system clock).
// Now() is for the dates a user sees or that are stored; intervals are timed
// on SteadyMs().
void SetClock(std::function<TDateTime()> clock);
TDateTime SystemNow();
TDateTime Now();

// Milliseconds on a steady clock that the wall clock's moves (the end of
// summer time, a time-server correction) never touch. It counts from a point
// long before the program started, so 0 always lies far in the past. Tests
// may replace it (null restores the system's).
void SetSteadyClock(std::function<std::int64_t()> clock);
std::int64_t SteadyMs();
TDateTime Date();
TDateTime Time();
TDateTime DateOf(TDateTime d);
TDateTime TimeOf(TDateTime d);

int YearOf(TDateTime d);
int MonthOf(TDateTime d);
int DayOf(TDateTime d);
int HourOf(TDateTime d);
int MinuteOf(TDateTime d);
int SecondOf(TDateTime d);
int MilliSecondOf(TDateTime d);
// 1 = Sunday ... 7 = Saturday, as the VCL's DayOfWeek.
int DayOfWeek(TDateTime d);
// 1 = Monday ... 7 = Sunday (ISO).
int DayOfTheWeek(TDateTime d);
bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
int WeekOfTheYear(TDateTime d);

TDateTime IncDay(TDateTime d, int n = 1);
TDateTime IncWeek(TDateTime d, int n = 1);
TDateTime IncMonth(TDateTime d, int n = 1);
TDateTime IncYear(TDateTime d, int n = 1);
TDateTime IncHour(TDateTime d, long long n = 1);
TDateTime IncMinute(TDateTime d, long long n = 1);
TDateTime IncSecond(TDateTime d, long long n = 1);
TDateTime IncMilliSecond(TDateTime d, long long n = 1);
TDateTime StartOfTheMonth(TDateTime d);
TDateTime EndOfTheMonth(TDateTime d);
// Whole days between two moments, as the VCL counts them.
int DaysBetween(TDateTime a, TDateTime b);
// Rounds to whole milliseconds, the form every stored moment takes.
TDateTime RoundToMSec(TDateTime d);
// "yyyy-mm-dd hh:nn:ss" for logs and messages.
std::string DateTimeToIso(TDateTime d);
