/*
 * Converts numbers, dates and text to display strings and back, and offers small helpers for case,
 * trimming, comparing and file paths. The number and date functions read the regional globals
 * defined here, so a call to SetFormatSettings changes every later conversion. Those globals are
 * filled from a QLocale, whose date patterns are first rewritten into the VCL's letters.
 * Formatting runs through a few shared routines: RoundedDigits for fixed decimals, FloatToStrF for
 * significant digits and AppendDateTime for dates. Parsing is built on Try functions that answer
 * false, with raising and defaulting forms wrapped around them.
 */
#include "vcl/core/SysUtils.h"

#include "vcl/core/Classes.h"
#include "vcl/core/Collate.h"
#include "vcl/core/Decimal.h"
#include "vcl/core/Utf8.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

// typeid of *this gives the dynamic type, so this one non-virtual method answers for derived
// classes too, even through an Exception reference.
std::string Exception::ClassName() const { return ::ClassNameOf(typeid(*this)); }

void Abort() { throw EAbort(); }

namespace {
// What tryRead reads from s; EConvertError "'s' is not a valid <what>" when it fails.
template <class T>
T ReadOrRaise(bool (*tryRead)(std::string_view, T&), std::string_view s, const char* what) {
  // T must accept 0 as a start value, as int, Extended and TDateTime do here.
  T v = 0;
  // The message quotes the text as it was passed in, blanks included; the readers trim only their
  // own copy.
  if (!tryRead(s, v)) throw EConvertError("'" + std::string(s) + "' is not a valid " + what);
  return v;
}

// What tryRead reads from s, or def when it fails.
template <class T>
T ReadOrDefault(bool (*tryRead)(std::string_view, T&), std::string_view s, T def) {
  T v = 0;
  return tryRead(s, v) ? v : def;
}
}  // namespace

std::string IntToStr(long long v) { return std::to_string(v); }

// Decimal only, with blanks around allowed. out is written only on success, so a caller's earlier
// value survives a failure.
bool TryStrToInt(std::string_view s, int& out) {
  std::string t = Trim(s);
  if (t.empty()) return false;
  const char* b = t.data();
  const char* e = t.data() + t.size();
  // from_chars takes a leading minus but no plus, so the plus is stepped over by hand.
  if (*b == '+') ++b;
  int v = 0;
  auto r = std::from_chars(b, e, v);
  // A number too large for int ("2147483648") comes back as an error code, and text after the
  // digits ("12a") leaves r.ptr short of the end; both are refused.
  if (r.ec != std::errc() || r.ptr != e) return false;
  out = v;
  return true;
}

int StrToInt(std::string_view s) { return ReadOrRaise(TryStrToInt, s, "integer value"); }

int StrToIntDef(std::string_view s, int def) { return ReadOrDefault(TryStrToInt, s, def); }

// The cast matters: where char is signed, the bytes of UTF-8 letters are negative and would count
// as blanks. Control characters such as tab and line feed do count.
static bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string TrimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

std::string UpperCase(std::string_view s) { return vcl::utf8::Upper(s); }
std::string LowerCase(std::string_view s) { return vcl::utf8::Lower(s); }
std::string AnsiUpperCase(std::string_view s) { return vcl::utf8::Upper(s); }
std::string AnsiLowerCase(std::string_view s) { return vcl::utf8::Lower(s); }
int CompareText(std::string_view a, std::string_view b) { return vcl::utf8::CompareIgnoreCase(a, b); }
int AnsiCompareText(std::string_view a, std::string_view b) {
  // Compared in capitals, so texts equal up to case (ı and I too) are equal.
  auto ascii = [](std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  };
  // Capital copies are made only when one of the texts holds a byte of 0x80 or above; two ASCII
  // texts go to PorownajPL as they are.
  if (const int c = ascii(a) && ascii(b) ? PorownajPL(a, b) : PorownajPL(vcl::utf8::Upper(a), vcl::utf8::Upper(b)))
    return c;
  return vcl::utf8::CompareIgnoreCase(a, b);
}
int AnsiCompareStr(std::string_view a, std::string_view b) {
  if (const int c = PorownajPL(a, b)) return c;
  // Texts that PorownajPL holds equal are told apart by their bytes, so a sort gets a definite
  // order for different texts.
  return a < b ? -1 : (a == b ? 0 : 1);
}
bool SameText(std::string_view a, std::string_view b) { return vcl::utf8::SameIgnoreCase(a, b); }

std::string StringReplaceAll(std::string s, std::string_view from, std::string_view to) {
  // An empty search text would be found at every position and the loop would not end.
  if (from.empty()) return s;
  size_t p = 0;
  while ((p = s.find(from, p)) != std::string::npos) {
    s.replace(p, from.size(), to);
    // Continues behind the inserted text, so a replacement that contains the search text ("a" by
    // "aa") is not replaced again. Matches are taken left to right without overlap: "aaa" with
    // "aa" to "b" gives "ba".
    p += to.size();
  }
  return s;
}

static bool IsDelim(char c) { return c == '/' || c == '\\'; }

std::string IncludeTrailingPathDelimiter(std::string_view path) {
  std::string p(path);
  // Either slash counts as an ending already present, but the one added is "/". An empty path
  // becomes "/".
  if (p.empty() || !IsDelim(p.back())) p += '/';
  return p;
}

std::string ExtractFilePath(std::string_view path) {
  size_t i = path.find_last_of("/\\");
  // The delimiter stays on the folder part, so ExtractFilePath and ExtractFileName joined give the
  // path back; ChangeFileExt relies on this.
  return i == std::string_view::npos ? std::string() : std::string(path.substr(0, i + 1));
}

std::string ExtractFileName(std::string_view path) {
  size_t i = path.find_last_of("/\\");
  return std::string(i == std::string_view::npos ? path : path.substr(i + 1));
}

std::string ExtractFileExt(std::string_view path) {
  std::string name = ExtractFileName(path);
  // Searched in the name alone, so a dot in a folder ("a.d/file") is no extension. The result
  // includes the dot, and a name such as ".profile" is all extension.
  size_t i = name.rfind('.');
  return i == std::string::npos ? std::string() : name.substr(i);
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
  std::string dir = ExtractFilePath(path);
  std::string name = ExtractFileName(path);
  size_t i = name.rfind('.');
  // Only the last extension goes: "a/b.tar.gz" with ".zip" gives "a/b.tar.zip". ext must bring its
  // own dot, and an empty ext just removes the old one.
  if (i != std::string::npos) name.resize(i);
  return dir + name + std::string(ext);
}

bool FileExists(std::string_view path) {
  std::error_code ec;
  // The error_code form reports a missing or unreachable path as false instead of throwing. A
  // folder also gives false, while a link to a regular file gives true.
  return std::filesystem::is_regular_file(std::filesystem::path(std::string(path)), ec);
}

bool DirectoryExists(std::string_view path) {
  std::error_code ec;
  return std::filesystem::is_directory(std::filesystem::path(std::string(path)), ec);
}

// ---------------------------------------------------------------- regional settings

char32_t DecimalSeparator = U',';
char32_t ThousandSeparator = U'\u00A0';
char32_t DateSeparator = U'.';
char32_t TimeSeparator = U':';
// The strings and name arrays are filled while the program loads, by the initialiser of
// kPolishAtLoad further down. It must stay below these definitions, because variables of one
// source file are initialised in the order they stand.
std::string ShortDateFormat;
std::string LongDateFormat;
std::string ShortTimeFormat;
std::string LongTimeFormat;
// Both stay empty when the locale's time formats have no am/pm mark; AppendDateTime then falls
// back to "AM" and "PM".
std::string TimeAMString;
std::string TimePMString;
std::array<std::string, 12> ShortMonthNames;
std::array<std::string, 12> LongMonthNames;
std::array<std::string, 7> ShortDayNames;
std::array<std::string, 7> LongDayNames;

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A date or time format of Qt ("dd.MM.yyyy", "HH:mm:ss", "h:mm AP") in the
// VCL's letters ("dd.mm.yyyy", "hh:nn:ss", "h:nn ampm").
std::string VclDateFormat(const QString& qt) {
  const std::string f = qt.toStdString();
  std::string out;
  // Goes through the pattern once, letter run by letter run. Replacing over the whole text would
  // not do, since Qt's M becomes m while Qt's m becomes n.
  for (size_t i = 0; i < f.size();) {
    const char c = f[i];
    // Qt quotes literals in apostrophes, and two in a row stand for one apostrophe, which is
    // written here inside double quotes. A literal that is not closed runs to the end.
    if (c == '\'') {
      size_t e = f.find('\'', i + 1);
      if (e == std::string::npos) e = f.size();
      if (e == i + 1)
        out += "\"'\"";
      else
        out += '"' + f.substr(i + 1, e - i - 1) + '"';
      i = e + 1;
      continue;
    }
    if (!IsAsciiLetter(c)) {
      out += c;
      ++i;
      continue;
    }
    size_t n = 1;
    while (i + n < f.size() && f[i + n] == c) ++n;
    switch (c) {
      case 'M': out += std::string(n, 'm'); break;
      case 'm': out += std::string(n, 'n'); break;
      case 'H':
      // Qt tells 24-hour H from 12-hour h by the letter; here both become h, and the presence of
      // an am/pm mark decides instead.
      case 'h': out += std::string(std::min<size_t>(n, 2), 'h'); break;
      case 'A':
      case 'a':
        out += "ampm";
        // Qt's mark is the pair "AP", so the P after the A is consumed with it; otherwise it would
        // be copied as a letter of its own.
        if (i + n < f.size() && (f[i + n] == 'P' || f[i + n] == 'p')) ++n;
        break;
      case 't': break;  // the time zone: the VCL has none
      default: out += std::string(n, c); break;
    }
    i += n;
  }
  // Dropping the time zone leaves its blank behind: "HH:mm:ss t" becomes "hh:nn:ss " before the
  // trim.
  return Trim(out);
}

// The first character of a format that is no letter, quote or blank.
char32_t FirstSeparator(const std::string& format, char32_t fallback) {
  for (char c : format)
    if (!IsAsciiLetter(c) && c != '"' && c != '\'' && c != ' ') return static_cast<unsigned char>(c);
  return fallback;
}

char32_t FirstChar(const QString& s, char32_t fallback) {
  // Decoded to whole code points, so a character outside the 16-bit range is not cut in half. Of a
  // longer separator only the first character is kept.
  const QList<uint> u = s.toUcs4();
  return u.isEmpty() ? fallback : static_cast<char32_t>(u.front());
}

std::string Utf8Of(char32_t c) {
  std::string s;
  vcl::utf8::Append(s, c);
  return s;
}

// |value| rounded half away from zero to n decimals, from its 15 significant
// digits: "4410.00". neg tells the sign of the rounded value (no minus zero).
std::string RoundedDigits(long double value, int n, bool& neg) {
  // The value must be finite, as "inf" has no exponent to find below; FormatFloat and FloatToStrF
  // turn such values away first. At most 18 decimals are produced, however many are asked for.
  n = std::clamp(n, 0, 18);
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  const std::string sci(buf, r.ptr);
  const size_t e = sci.find('e');
  std::string digits;
  for (size_t i = 0; i < e; ++i)
    if (sci[i] != '.') digits += sci[i];
  // The 15 digits are read as one whole number, so the power of ten is the exponent less 14, plus
  // n to bring the decimals in. For 4410 and n = 2 that is 3 - 14 + 2 = -9, and "441000000000000"
  // becomes "441000".
  std::string q = RoundScaledDigits(digits, std::stoi(sci.substr(e + 1)) - 14 + n);
  neg = value < 0 && q != "0";
  // Pads so that at least one digit stands before the point: 0.05 with n = 2 gives "5", then
  // "005", then "0.05".
  if (q.size() < static_cast<size_t>(n) + 1) q.insert(0, n + 1 - q.size(), '0');
  if (n == 0) return q;
  return q.substr(0, q.size() - n) + "." + q.substr(q.size() - n);
}

// The integer digits with the thousand separator between groups of three.
std::string Grouped(const std::string& digits) {
  const std::string sep = Utf8Of(ThousandSeparator);
  std::string out;
  // The first group takes the one to three digits left over, so "1234567" splits as 1, 234, 567.
  // The case of a full three keeps "123456" from starting with a separator.
  const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  out = digits.substr(0, first);
  for (size_t i = first; i < digits.size(); i += 3) out += sep + digits.substr(i, 3);
  return out;
}

// The sections of a number format split at ';' outside quotes.
std::vector<std::string> Sections(const std::string& format) {
  // Starts with one empty section, so the caller can use the first one even for an empty format.
  // Quote marks stay in the pieces because FormatSection reads them again.
  std::vector<std::string> out(1);
  char quote = 0;
  for (char c : format) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

// Reads the section once to count places and gather literals, then builds the number. With a comma
// as decimal separator, "#,##0.00 zł" and 1234.5 give two decimals, grouping and the suffix " zł",
// hence "1 234,50 zł".
std::string FormatSection(const std::string& section, long double value) {
  // Literals before, inside and after the digit places; the places themselves.
  std::string prefix, suffix;
  int intZeros = 0, decMin = 0, decPlaces = 0;
  bool grouping = false, point = false, inDigits = false, afterDigits = false;
  char quote = 0;
  for (char c : section) {
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        (inDigits || afterDigits ? suffix : prefix) += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      continue;
    }
    const bool place = c == '0' || c == '#' || c == '.' || c == ',';
    if (place && !afterDigits) {
      inDigits = true;
      if (c == '.') {
        point = true;
      } else if (c == ',') {
        if (!point) grouping = true;
      } else if (point) {
        ++decPlaces;
        // In "0.0#" decPlaces ends at 2 and decMin at 1, so 1.25 shows both decimals while 2 shows
        // as "2,0".
        if (c == '0') decMin = decPlaces;  // the last 0 sets the decimals always shown
      } else if (c == '0') {
        ++intZeros;
      }
      continue;
    }
    // The first unquoted character that is no place closes the number; a later 0 or # is copied as
    // a literal.
    if (inDigits) afterDigits = true;
    (afterDigits ? suffix : prefix) += c;
  }
  bool neg = false;
  std::string digits = RoundedDigits(value, decPlaces, neg);
  std::string intPart = digits.substr(0, digits.find('.'));
  std::string frac = digits.find('.') == std::string::npos ? std::string() : digits.substr(digits.find('.') + 1);
  while (static_cast<int>(frac.size()) > decMin && frac.back() == '0') frac.pop_back();
  // Without a 0 before the point a zero integer part vanishes: "#.##" shows 0.5 as ",5".
  if (intPart == "0" && intZeros == 0) intPart.clear();
  if (static_cast<int>(intPart.size()) < intZeros) intPart.insert(0, intZeros - intPart.size(), '0');
  std::string text = grouping && !intPart.empty() ? Grouped(intPart) : intPart;
  // The separator is written only with decimals behind it, so "0.##" shows 3 as "3".
  if (!frac.empty()) text += Utf8Of(DecimalSeparator) + frac;
  // The minus goes before the prefix literals, and neg is already false when the value rounded to
  // zero.
  return std::string(neg ? "-" : "") + prefix + text + suffix;
}

}  // namespace

TFormatSettings GetLocaleFormatSettings(const std::string& LocaleName) {
  QLocale l(QString::fromStdString(LocaleName));
  const QString n = QString::fromStdString(LocaleName);
  // QLocale falls back to the C locale for a name it does not know, so the language test sends
  // unknown names to the Polish formats as well.
  if (LocaleName.empty() || n == QLatin1String("C") || n == QLatin1String("POSIX") || n.startsWith(QLatin1String("C.")) ||
      l.language() == QLocale::C)
    l = QLocale(QLocale::Polish, QLocale::Poland);
  TFormatSettings s;
  s.DecimalSeparator = FirstChar(l.decimalPoint(), U'.');
  s.ThousandSeparator = FirstChar(l.groupSeparator(), U'\u00A0');
  s.ShortDateFormat = VclDateFormat(l.dateFormat(QLocale::ShortFormat));
  s.LongDateFormat = VclDateFormat(l.dateFormat(QLocale::LongFormat));
  s.ShortTimeFormat = VclDateFormat(l.timeFormat(QLocale::ShortFormat));
  s.LongTimeFormat = VclDateFormat(l.timeFormat(QLocale::LongFormat));
  // Qt's long time format carries the time zone, which the VCL's has not.
  if (s.LongTimeFormat.find('s') == std::string::npos) s.LongTimeFormat = s.ShortTimeFormat + ":ss";
  // Taken from the converted patterns, so this must follow the lines that set them. AppendDateTime
  // writes the separator for "/", and TryStrToDate expects it between the parts.
  s.DateSeparator = FirstSeparator(s.ShortDateFormat, U'-');
  s.TimeSeparator = FirstSeparator(s.LongTimeFormat, U':');
  if (s.LongTimeFormat.find("ampm") != std::string::npos || s.ShortTimeFormat.find("ampm") != std::string::npos) {
    s.TimeAMString = l.amText().toStdString();
    s.TimePMString = l.pmText().toStdString();
  }
  for (int m = 1; m <= 12; ++m) {
    // The forms that stand in a date ("15 marca 2024").
    s.ShortMonthNames[m - 1] = l.monthName(m, QLocale::ShortFormat).toStdString();
    s.LongMonthNames[m - 1] = l.monthName(m, QLocale::LongFormat).toStdString();
  }
  for (int d = 1; d <= 7; ++d) {
    // Day 1 here is Sunday, which is Qt's 7; day 2 is Monday, Qt's 1.
    const int qt = d == 1 ? 7 : d - 1;  // Qt counts from Monday
    s.ShortDayNames[d - 1] = l.dayName(qt, QLocale::ShortFormat).toStdString();
    s.LongDayNames[d - 1] = l.dayName(qt, QLocale::LongFormat).toStdString();
  }
  return s;
}

// Counterpart of SetFormatSettings: a copy taken here can be put back later. A field added to
// TFormatSettings has to be added to both, or it is lost on the way.
TFormatSettings CurrentFormatSettings() {
  TFormatSettings s;
  s.DecimalSeparator = DecimalSeparator;
  s.ThousandSeparator = ThousandSeparator;
  s.DateSeparator = DateSeparator;
  s.TimeSeparator = TimeSeparator;
  s.ShortDateFormat = ShortDateFormat;
  s.LongDateFormat = LongDateFormat;
  s.ShortTimeFormat = ShortTimeFormat;
  s.LongTimeFormat = LongTimeFormat;
  s.TimeAMString = TimeAMString;
  s.TimePMString = TimePMString;
  s.ShortMonthNames = ShortMonthNames;
  s.LongMonthNames = LongMonthNames;
  s.ShortDayNames = ShortDayNames;
  s.LongDayNames = LongDayNames;
  return s;
}

void SetFormatSettings(const TFormatSettings& s) {
  DecimalSeparator = s.DecimalSeparator;
  ThousandSeparator = s.ThousandSeparator;
  DateSeparator = s.DateSeparator;
  TimeSeparator = s.TimeSeparator;
  ShortDateFormat = s.ShortDateFormat;
  LongDateFormat = s.LongDateFormat;
  ShortTimeFormat = s.ShortTimeFormat;
  LongTimeFormat = s.LongTimeFormat;
  TimeAMString = s.TimeAMString;
  TimePMString = s.TimePMString;
  ShortMonthNames = s.ShortMonthNames;
  LongMonthNames = s.LongMonthNames;
  ShortDayNames = s.ShortDayNames;
  LongDayNames = s.LongDayNames;
}

std::string SystemLocaleName() { return QLocale::system().name().toStdString(); }

void GetFormatSettings() { SetFormatSettings(GetLocaleFormatSettings(SystemLocaleName())); }

namespace {
// Until the application starts: the Polish formats.
const bool kPolishAtLoad = (SetFormatSettings(GetLocaleFormatSettings("C")), true);
}  // namespace

std::string FormatFloat(const std::string& Format, Extended Value) {
  if (!std::isfinite(Value)) return FloatToStr(Value);
  const std::vector<std::string> s = Sections(Format);
  if (Format.empty()) return FloatToStr(Value);
  bool neg = false;
  std::string probe = RoundedDigits(Value, 18, neg);
  // Zero means zero at 18 decimals, not at the places of the format. With "0.00;;none" a value of
  // 0.001 still uses the first section and shows as "0,00".
  const bool zero = probe.find_first_not_of("0.") == std::string::npos;
  if (zero && s.size() >= 3 && !s[2].empty()) return FormatSection(s[2], 0);
  // The value is passed without its sign, so a negative section has to show it by itself:
  // "0.00;(0.00)" turns -5 into "(5,00)". A missing or empty section falls through to the first,
  // which adds a minus.
  if (Value < 0 && s.size() >= 2 && !s[1].empty()) return FormatSection(s[1], -Value);
  return FormatSection(s[0], Value);
}

std::string FloatToStrF(Extended Value, TFloatFormat Format, int Precision, int Digits) {
  if (!std::isfinite(Value)) return FloatToStr(Value);
  Digits = std::clamp(Digits, 0, 18);
  if (Format == ffFixed || Format == ffNumber) {
    bool neg = false;
    const std::string d = RoundedDigits(Value, Digits, neg);
    const size_t p = d.find('.');
    const std::string i = d.substr(0, p);
    std::string t = (neg ? "-" : "") + (Format == ffNumber ? Grouped(i) : i);
    if (p != std::string::npos) t += Utf8Of(DecimalSeparator) + d.substr(p + 1);
    return t;
  }
  Precision = std::clamp(Precision, 1, 18);
  // Negative zero equals 0 too, so it is returned here without a minus.
  if (Value == 0) return "0";
  char buf[64];
  // Scientific form has one digit before the point, hence Precision - 1 after it. The exponent is
  // read after rounding, which may raise it: 999.9 at 3 digits becomes 1.00e+03.
  auto r = std::to_chars(buf, buf + sizeof buf, Value, std::chars_format::scientific, Precision - 1);
  std::string sci(buf, r.ptr);
  const bool neg = sci[0] == '-';
  const size_t e = sci.find('e');
  std::string digits;
  for (size_t i = neg ? 1 : 0; i < e; ++i)
    if (sci[i] != '.') digits += sci[i];
  const int exp = std::stoi(sci.substr(e + 1));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const std::string point = Utf8Of(DecimalSeparator);
  std::string t;
  // At 15 digits, 0.00001 (exponent -5) is still written out, 0.000001 becomes "1E-6" and 1
  // followed by 15 zeros becomes "1E15".
  if (exp >= Precision || exp < -5) {
    t = digits.substr(0, 1);
    if (digits.size() > 1) t += point + digits.substr(1);
    t += "E" + std::to_string(exp);
  } else if (exp < 0) {
    // For 0.00123 the digits are "123" and exp is -3, so two zeros go in between: "0,00123".
    t = "0" + point + std::string(-exp - 1, '0') + digits;
  } else if (static_cast<int>(digits.size()) <= exp + 1) {
    // Trailing zeros were stripped above and the integer ones are put back: 1200 has digits "12"
    // and exp 3, so two zeros are added.
    t = digits + std::string(exp + 1 - digits.size(), '0');
  } else {
    t = digits.substr(0, exp + 1) + point + digits.substr(exp + 1);
  }
  return (neg ? "-" : "") + t;
}

std::string FloatToStr(Extended Value) {
  // NaN and infinity must be answered here, because FloatToStrF hands them back to this function
  // and the two would call each other without end.
  if (std::isnan(Value)) return "NAN";
  if (std::isinf(Value)) return Value < 0 ? "-INF" : "INF";
  // Fifteen digits hide the binary remainder of a double, so 0.1 shows as "0,1".
  return FloatToStrF(Value, ffGeneral, 15, 0);
}

// Copies the text into c with "." as the point, the only form from_chars reads, checking the
// grammar on the way: with a comma separator "-1,5e3" becomes "-1.5e3". Value changes only on
// success.
bool TryStrToFloat(std::string_view S, Extended& Value) {
  const std::string t = Trim(S);
  const std::string point = Utf8Of(DecimalSeparator);
  std::string c;
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) c += t[i++];
  bool digits = false, seenPoint = false;
  while (i < t.size()) {
    if (t[i] >= '0' && t[i] <= '9') {
      c += t[i++];
      digits = true;
    } else if (!seenPoint && t.compare(i, point.size(), point) == 0) {
      c += '.';
      i += point.size();
      seenPoint = true;
    } else {
      break;
    }
  }
  // One digit on either side of the point is enough: ",5" and "5," pass, a lone "," does not.
  if (!digits) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    c += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) c += t[i++];
    bool expDigits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      c += t[i++];
      expDigits = true;
    }
    if (!expDigits) return false;
  }
  if (i != t.size()) return false;
  long double v = 0;
  const char* b = c.data();
  if (*b == '+') ++b;
  auto r = std::from_chars(b, c.data() + c.size(), v);
  // A number beyond the range of long double, such as "1E99999", is refused here.
  if (r.ec != std::errc() || r.ptr != c.data() + c.size()) return false;
  Value = v;
  return true;
}

Extended StrToFloat(std::string_view S) { return ReadOrRaise(TryStrToFloat, S, "floating point value"); }

Extended StrToFloatDef(std::string_view S, Extended Default) { return ReadOrDefault(TryStrToFloat, S, Default); }

namespace {

std::string Two(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

bool StartsWithNoCase(const std::string& f, size_t i, std::string_view what) {
  // i must not exceed the length of f, or the unsigned difference wraps. what must be in small
  // letters, since only f is lowered.
  if (f.size() - i < what.size()) return false;
  for (size_t k = 0; k < what.size(); ++k)
    if (std::tolower(static_cast<unsigned char>(f[i + k])) != what[k]) return false;
  return true;
}

// Walks the format once and appends to out. depth counts nested formats: c, ddddd, dddddd, t and
// tt insert a global format that could name itself, so expansion stops at depth 2.
void AppendDateTime(std::string& out, const std::string& f, TDateTime v, int depth) {
  int y, mo, d, h, mi, s, ms;
  DecodeDateTime(v, y, mo, d, h, mi, s, ms);
  // Looked up before the walk because the mark usually follows the hour it changes, as in "h:nn
  // ampm".
  const bool twelve = f.find("am/pm") != std::string::npos || f.find("AM/PM") != std::string::npos ||
                      f.find("ampm") != std::string::npos || f.find("a/p") != std::string::npos;
  bool afterHour = false;
  for (size_t i = 0; i < f.size();) {
    const char c = f[i];
    const char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == '"' || c == '\'') {
      size_t e = f.find(c, i + 1);
      if (e == std::string::npos) e = f.size();
      out += f.substr(i + 1, e - i - 1);
      i = e + 1;
      continue;
    }
    if (c == '/') {
      vcl::utf8::Append(out, DateSeparator);
      ++i;
      continue;
    }
    if (c == ':') {
      vcl::utf8::Append(out, TimeSeparator);
      ++i;
      continue;
    }
    if (lc == 'a') {
      const bool pm = h >= 12;
      if (StartsWithNoCase(f, i, "am/pm")) {
        // The case of the format's first letter picks the case of the mark.
        out += pm ? (c == 'A' ? "PM" : "pm") : (c == 'A' ? "AM" : "am");
        i += 5;
      } else if (StartsWithNoCase(f, i, "a/p")) {
        out += pm ? (c == 'A' ? "P" : "p") : (c == 'A' ? "A" : "a");
        i += 3;
      } else if (StartsWithNoCase(f, i, "ampm")) {
        out += pm ? (TimePMString.empty() ? "PM" : TimePMString) : (TimeAMString.empty() ? "AM" : TimeAMString);
        i += 4;
      } else {
        out += c;
        ++i;
      }
      continue;
    }
    if (!IsAsciiLetter(c) || std::string_view("cdmyhnstz").find(lc) == std::string_view::npos) {
      out += c;
      ++i;
      continue;
    }
    size_t n = 1;
    while (i + n < f.size() && std::tolower(static_cast<unsigned char>(f[i + n])) == lc) ++n;
    switch (lc) {
      case 'c':
        if (depth < 2) {
          AppendDateTime(out, ShortDateFormat, v, depth + 1);
          // A value at exactly midnight counts as a date without a time, so only the date is
          // written.
          if (TimeOf(v) != 0) {
            out += ' ';
            AppendDateTime(out, LongTimeFormat, v, depth + 1);
          }
        }
        break;
      case 'd':
        if (n == 1) out += std::to_string(d);
        else if (n == 2) out += Two(d);
        else if (n == 3) out += ShortDayNames[DayOfWeek(v) - 1];
        else if (n == 4) out += LongDayNames[DayOfWeek(v) - 1];
        else if (depth < 2) AppendDateTime(out, n == 5 ? ShortDateFormat : LongDateFormat, v, depth + 1);
        break;
      case 'm':
        // In "hh:mm" the mm gives minutes, in "dd.mm" the month. Three or more letters give the
        // month name even after an hour.
        if (afterHour && n <= 2) out += n == 1 ? std::to_string(mi) : Two(mi);
        else if (n == 1) out += std::to_string(mo);
        else if (n == 2) out += Two(mo);
        else if (n == 3) out += ShortMonthNames[mo - 1];
        else out += LongMonthNames[mo - 1];
        break;
      case 'y': out += n <= 2 ? Two(y % 100) : std::to_string(y); break;
      case 'h': {
        int hh = h;
        // On the twelve-hour clock 0 and 12 both show as 12, and 13 as 1.
        if (twelve) hh = h % 12 == 0 ? 12 : h % 12;
        out += n == 1 ? std::to_string(hh) : Two(hh);
        break;
      }
      case 'n': out += n == 1 ? std::to_string(mi) : Two(mi); break;
      case 's': out += n == 1 ? std::to_string(s) : Two(s); break;
      case 'z': {
        char b[8];
        std::snprintf(b, sizeof b, n >= 3 ? "%03d" : "%d", ms);
        out += b;
        break;
      }
      case 't':
        if (depth < 2) AppendDateTime(out, n == 1 ? ShortTimeFormat : LongTimeFormat, v, depth + 1);
        break;
    }
    // Separators, literals and am/pm marks continue the loop before this point, so the flag
    // outlives the ":" in "hh:mm"; any other format letter clears it.
    afterHour = lc == 'h';
    i += n;
  }
}

}  // namespace

std::string FormatDateTime(const std::string& Format, TDateTime Value) {
  std::string out;
  AppendDateTime(out, Format.empty() ? "c" : Format, Value, 0);
  return out;
}

// "ddddd" is resolved to ShortDateFormat on each call, so a change of the globals shows at once.
std::string DateToStr(TDateTime Value) { return FormatDateTime("ddddd", Value); }
std::string TimeToStr(TDateTime Value) { return FormatDateTime("tt", Value); }
std::string DateTimeToStr(TDateTime Value) { return FormatDateTime("c", Value); }

bool TryStrToDate(std::string_view S, TDateTime& Value) {
  // The order of day, month and year in the short format.
  std::string order;
  // Keeps the first sight of each letter: "d.mm.yyyy" gives "dmy", "yyyy-mm-dd" gives "ymd". A
  // format without all three falls back to "dmy".
  for (char c : ShortDateFormat) {
    const char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if ((lc == 'd' || lc == 'm' || lc == 'y') && order.find(lc) == std::string::npos) order += lc;
  }
  if (order.size() != 3) order = "dmy";
  const size_t iy = order.find('y'), im = order.find('m'), id = order.find('d');
  const std::string t = Trim(S);
  const std::string sep = Utf8Of(DateSeparator);
  int part[3] = {0, 0, 0};
  // Digits typed for each part, which tells the year "24" from "0024".
  int width[3] = {0, 0, 0};
  size_t i = 0;
  for (int k = 0; k < 3; ++k) {
    if (k > 0) {
      if (t.compare(i, sep.size(), sep) != 0) return false;
      i += sep.size();
    }
    // The limit of four digits also keeps the sum far from overflow; a fifth digit fails at the
    // next separator or at the end test.
    while (i < t.size() && t[i] >= '0' && t[i] <= '9' && width[k] < 4) {
      part[k] = part[k] * 10 + (t[i] - '0');
      ++width[k];
      ++i;
    }
    if (width[k] == 0) return false;
  }
  if (i != t.size()) return false;
  int y = part[iy % 3], m = part[im % 3], d = part[id % 3];
  if (width[iy % 3] <= 2) {
    // A two-digit year is the one nearest to today: 50 years back to 49 ahead.
    const int now = YearOf(Date());
    // With today in 2024, "73" becomes 2073 and stays, while "80" becomes 2080, is past 2073 and
    // turns into 1980.
    y += now / 100 * 100;
    if (y > now + 49)
      y -= 100;
    else if (y < now - 50)
      y += 100;
  }
  // Day and month ranges are not tested above; the verdict on them is left to TryEncodeDate.
  return TryEncodeDate(y, m, d, Value);
}

TDateTime StrToDate(std::string_view S) { return ReadOrRaise(TryStrToDate, S, "date"); }
