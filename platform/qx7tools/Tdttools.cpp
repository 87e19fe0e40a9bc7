/*
 * Turns date-times into numbered text formats and back. Writing splits the value into Parts and
 * prints them; reading fills Parts from the text by moving one shared position forward, then Make
 * checks the ranges and joins date and time. The reading helpers report failure by returning
 * false, and the callers turn that into EConvertError with the text as given.
 */
#include "qx7tools/Tdttools.h"

#include <cmath>
#include <cstdio>

namespace {

struct Parts {
  int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
};

Parts PartsOf(TDateTime v) {
  Parts p;
  // Rounding comes first because a binary fraction may lie just under the intended millisecond and
  // would otherwise decode as the one before.
  DecodeDateTime(RoundToMSec(v), p.y, p.m, p.d, p.h, p.n, p.s, p.z);
  return p;
}

std::string Fmt(const char* f, const Parts& p) {
  char buf[64];
  // All seven parts are passed in fixed order and printf ignores surplus ones, so a format may
  // stop early but can't skip a part. The time-only format therefore prints on its own.
  std::snprintf(buf, sizeof buf, f, p.y, p.m, p.d, p.h, p.n, p.s, p.z);
  return buf;
}

[[noreturn]] void Unreadable(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' nie jest poprawną datą");
}

// Reads count digits at pos (exactly when exact, else 1..count).
bool Digits(std::string_view t, size_t& pos, int count, bool exact, int& out) {
  out = 0;
  int n = 0;
  while (pos < t.size() && n < count && t[pos] >= '0' && t[pos] <= '9') {
    out = out * 10 + (t[pos] - '0');
    ++pos;
    ++n;
  }
  // A further digit after count is left unread; the caller's next check has to reject it.
  return exact ? n == count : n > 0;
}

bool Expect(std::string_view t, size_t& pos, char c) {
  if (pos < t.size() && t[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

// "hh:nn" or "hh:nn:ss" from pos to the end.
bool ReadTime(std::string_view t, size_t& pos, Parts& p) {
  if (!Digits(t, pos, 2, false, p.h) || !Expect(t, pos, ':') || !Digits(t, pos, 2, true, p.n)) return false;
  // Expect doesn't move on a mismatch, which makes the seconds optional: "7:05" gives 7 hours, 5
  // minutes and 0 seconds.
  if (Expect(t, pos, ':') && !Digits(t, pos, 2, true, p.s)) return false;
  return pos == t.size();
}

TDateTime Make(std::string_view text, const Parts& p, bool withDate) {
  TDateTime d = 0, t = 0;
  if (withDate && !TryEncodeDate(p.y, p.m, p.d, d)) Unreadable(text);
  if (!TryEncodeTime(p.h, p.n, p.s, p.z, t)) Unreadable(text);
  // Before day zero the time still counts away from zero: day -2 at 06:00 is -2.25, not -1.75.
  return d < 0 ? d - t : d + t;
}

}  // namespace

std::string TdtTools::ToString(TDateTime value, int format) {
  Parts p = PartsOf(value);
  switch (format) {
    case 1:
    case 9: return Fmt("%04d-%02d-%02d", p);
    // Seconds are cut off, not rounded: 10:59:59 is written as 10:59.
    case 2: return Fmt("%04d-%02d-%02d %02d:%02d", p);
    case 3: {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", p.h, p.n, p.s);
      return buf;
    }
    case 6:
    case 7:
    case 10: return Fmt("%04d-%02d-%02d %02d:%02d:%02d", p);
    case 13: return Fmt("%04d%02d%02d%02d%02d%02d%03d", p);
    default: throw EConvertError("Nieznany format daty " + std::to_string(format));
  }
}
std::string TdtTools::ToString(int format) const { return ToString(value_, format); }

TdtTools& TdtTools::FromString(std::string_view text, int format) {
  std::string trimmed = Trim(text);
  std::string_view t = trimmed;
  Parts p;
  size_t pos = 0;
  switch (format) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 9:
    case 10: {
      // The year needs four digits, but month and day may have one, so "2024-3-7" is read.
      if (!Digits(t, pos, 4, true, p.y) || !Expect(t, pos, '-') || !Digits(t, pos, 2, false, p.m) ||
          !Expect(t, pos, '-') || !Digits(t, pos, 2, false, p.d))
        Unreadable(text);
      if (pos < t.size()) {
        size_t blanks = t.find_first_not_of(' ', pos);
        // A character directly after the day, as in "2024-03-071", is refused; several blanks
        // before the time are accepted.
        if (blanks == pos || blanks == std::string_view::npos) Unreadable(text);
        pos = blanks;
        if (!ReadTime(t, pos, p)) Unreadable(text);
      }
      // Assigned only once everything has been read and checked, so a failure leaves the held
      // value alone.
      value_ = Make(text, p, true);
      break;
    }
    case 3:
      if (!ReadTime(t, pos, p)) Unreadable(text);
      // The result lies on day zero; the date held before is not kept.
      value_ = Make(text, p, false);
      break;
    case 13: {
      // With no separators the length alone tells which parts are present, and fixing it here
      // rules out trailing characters. Parts not given stay 0, so "20240307" means midnight.
      if (t.size() != 8 && t.size() != 12 && t.size() != 14 && t.size() != 17) Unreadable(text);
      if (!Digits(t, pos, 4, true, p.y) || !Digits(t, pos, 2, true, p.m) || !Digits(t, pos, 2, true, p.d))
        Unreadable(text);
      if (t.size() >= 12 && (!Digits(t, pos, 2, true, p.h) || !Digits(t, pos, 2, true, p.n))) Unreadable(text);
      if (t.size() >= 14 && !Digits(t, pos, 2, true, p.s)) Unreadable(text);
      if (t.size() == 17 && !Digits(t, pos, 3, true, p.z)) Unreadable(text);
      value_ = Make(text, p, true);
      break;
    }
    default: throw EConvertError("Nieznany format daty " + std::to_string(format));
  }
  return *this;
}

std::string TdtTools::ToDBField(TDateTime value, int format) {
  if (format == 9 || format == 1) return "{d '" + ToString(value, 9) + "'}";
  return "{ts '" + ToString(value, 10) + "'}";
}
std::string TdtTools::ToDBField(int format) const { return ToDBField(value_, format); }

TDateTime TdtTools::Date(TDateTime value) { return DateOf(value); }

int TdtTools::DateCompare(TDateTime a, TDateTime b) {
  // After rounding, a moment less than half a millisecond before midnight belongs to the next day.
  TDateTime da = DateOf(RoundToMSec(a)), db = DateOf(RoundToMSec(b));
  return da < db ? -1 : (da > db ? 1 : 0);
}

std::string TdtTools::DayOfWeekNamePl(int day) {
  static const char* const names[] = {"poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota", "niedziela"};
  return day >= 1 && day <= 7 ? names[day - 1] : "";
}

std::string TdtTools::ToDayOfWeekNamePl() const { return DayOfWeekNamePl(DayOfTheWeek(value_)); }
