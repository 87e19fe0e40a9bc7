#pragma once
// Exceptions and string helpers of the VCL-like core.
#include "vcl/core/DateUtils.h"

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

using AnsiString = std::string;
using String = std::string;
using Extended = long double;

class Exception : public std::exception {
public:
  explicit Exception(std::string message = {}) : message_(std::move(message)) {}
  ~Exception() override = default;
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }
  void SetMessage(std::string m) { message_ = std::move(m); }
  // The class name, for displays and class tests.
  std::string ClassName() const;

private:
  std::string message_;
};

// The silent exception: ends an action with nothing to report.
class EAbort : public Exception {
public:
  explicit EAbort(std::string message = "Operation aborted") : Exception(std::move(message)) {}
};

class EConvertError : public Exception {
public:
  using Exception::Exception;
};

class EListError : public Exception {
public:
  using Exception::Exception;
};

class EInOutError : public Exception {
public:
  using Exception::Exception;
};

class EComponentError : public Exception {
public:
  using Exception::Exception;
};

[[noreturn]] void Abort();

std::string IntToStr(long long v);
// Raises EConvertError on text that is no integer.
int StrToInt(std::string_view s);
int StrToIntDef(std::string_view s, int def);
bool TryStrToInt(std::string_view s, int& out);
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
// Character-wise, every letter (Polish ones too).
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
int CompareText(std::string_view a, std::string_view b);
// The Polish letter order of the collation PL; texts it holds equal (case,
// trailing blanks) then by their characters, so 0 only for the same text
// up to case (AnsiCompareText) or the very same text (AnsiCompareStr).
int AnsiCompareText(std::string_view a, std::string_view b);
int AnsiCompareStr(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
std::string StringReplaceAll(std::string s, std::string_view from, std::string_view to);
std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExtractFilePath(std::string_view path);
std::string ExtractFileName(std::string_view path);
std::string ExtractFileExt(std::string_view path);
std::string ChangeFileExt(std::string_view path, std::string_view ext);
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);

// ---------------------------------------------------------------- regional settings

// The user's regional formats, as the VCL keeps them in globals. They start
// with the Polish formats, the program's own language; GetFormatSettings
// (called when the application starts) takes them from the user's locale.
// Display texts use them: FormatFloat, FloatToStr, StrToFloat, DateToStr and
// their kin. Files and SQL are written in the C format (TxfTools, snprintf
// under the C numeric locale), never with these.
struct TFormatSettings {
  char32_t DecimalSeparator = U',';
  char32_t ThousandSeparator = U'\u00A0';
  char32_t DateSeparator = U'.';
  char32_t TimeSeparator = U':';
  std::string ShortDateFormat = "d.mm.yyyy";
  std::string LongDateFormat = "dddd, d mmmm yyyy";
  std::string ShortTimeFormat = "hh:nn";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string TimeAMString, TimePMString;
  std::array<std::string, 12> ShortMonthNames, LongMonthNames;
  // Sunday first, as the VCL's DayOfWeek counts.
  std::array<std::string, 7> ShortDayNames, LongDayNames;
};

extern char32_t DecimalSeparator;
extern char32_t ThousandSeparator;
extern char32_t DateSeparator;
extern char32_t TimeSeparator;
extern std::string ShortDateFormat;
extern std::string LongDateFormat;
extern std::string ShortTimeFormat;
extern std::string LongTimeFormat;
extern std::string TimeAMString;
extern std::string TimePMString;
extern std::array<std::string, 12> ShortMonthNames;
extern std::array<std::string, 12> LongMonthNames;
extern std::array<std::string, 7> ShortDayNames;
extern std::array<std::string, 7> LongDayNames;

// The formats of a locale named as the system names them ("pl_PL.UTF-8",
// "en_US"); the C and POSIX locales give the Polish formats.
TFormatSettings GetLocaleFormatSettings(const std::string& LocaleName);
// The globals as they stand, and all of them at once.
TFormatSettings CurrentFormatSettings();
void SetFormatSettings(const TFormatSettings& Settings);
// Sets the globals from the user's locale (QLocale::system()).
void GetFormatSettings();
// The name of the user's locale as the system gives it ("C" when unset).
std::string SystemLocaleName();

// The VCL's number format: sections "positive;negative;zero", 0 and # digit
// places, "." the decimal separator, "," thousand groups, literals in quotes;
// an empty format gives FloatToStr. Halves round away from zero.
std::string FormatFloat(const std::string& Format, Extended Value);
// The shortest text of at most 15 significant digits; an exponent ("1E-5")
// outside 1E-5..1E15.
std::string FloatToStr(Extended Value);
enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
// ffFixed: Digits decimals; ffNumber: the same with thousand groups;
// ffGeneral (and the others): FloatToStr at Precision significant digits.
std::string FloatToStrF(Extended Value, TFloatFormat Format, int Precision, int Digits);
// A number with DecimalSeparator as its point (no thousand groups), an
// optional sign and exponent, blanks around; EConvertError on anything else.
Extended StrToFloat(std::string_view S);
bool TryStrToFloat(std::string_view S, Extended& Value);
Extended StrToFloatDef(std::string_view S, Extended Default);

// The VCL's date format: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes
// right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, am/pm, ampm, c,
// t, tt, / and : for the separators, literals in quotes.
std::string FormatDateTime(const std::string& Format, TDateTime Value);
std::string DateToStr(TDateTime Value);
std::string TimeToStr(TDateTime Value);
// The date and, when it has one, the time.
std::string DateTimeToStr(TDateTime Value);
// Day, month and year in the order of ShortDateFormat, DateSeparator between
// them; a two-digit year is the one nearest to today (50 years back to 49
// ahead). EConvertError on anything else.
TDateTime StrToDate(std::string_view S);
bool TryStrToDate(std::string_view S, TDateTime& Value);
