// The regional formats: the globals taken from a locale (Polish under C and
// POSIX), and the number and date texts that follow them.
#include "vcl/core/SysUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The no-break space that the Polish format puts between thousands; an ordinary space in an
// expected text would not match it.
const std::string nbsp = "\u00A0";

// The format settings are globals, and Use replaces them for the whole process. The fixture saves
// them before a test and puts them back after it, so no test depends on the locale another one
// left.
class Regional : public ::testing::Test {
protected:
  void SetUp() override { saved = CurrentFormatSettings(); }
  void TearDown() override { SetFormatSettings(saved); }
  static void Use(const std::string& locale) { SetFormatSettings(GetLocaleFormatSettings(locale)); }
  TFormatSettings saved;
};

TEST_F(Regional, TheCAndPosixLocalesGiveThePolishFormats) {
  const TFormatSettings pl = GetLocaleFormatSettings("pl_PL.UTF-8");
  EXPECT_EQ(pl.DecimalSeparator, U',');
  EXPECT_EQ(pl.ThousandSeparator, U'\u00A0');
  EXPECT_EQ(pl.DateSeparator, U'.');
  EXPECT_EQ(pl.TimeSeparator, U':');
  EXPECT_EQ(pl.ShortDateFormat, "d.mm.yyyy");
  EXPECT_EQ(pl.LongTimeFormat, "hh:nn:ss");
  // Month names start at 0 with January and stand in the form used after a day number, as in "5
  // marca"; day names start at 0 with Sunday.
  EXPECT_EQ(pl.LongMonthNames[2], "marca");
  EXPECT_EQ(pl.LongDayNames[0], "niedziela");
  // The empty name counts as a locale without a region too and gets the Polish formats.
  for (const char* name : {"C", "POSIX", "C.UTF-8", ""}) {
    const TFormatSettings s = GetLocaleFormatSettings(name);
    EXPECT_EQ(s.DecimalSeparator, pl.DecimalSeparator) << name;
    EXPECT_EQ(s.ThousandSeparator, pl.ThousandSeparator) << name;
    EXPECT_EQ(s.ShortDateFormat, pl.ShortDateFormat) << name;
    EXPECT_EQ(s.LongTimeFormat, pl.LongTimeFormat) << name;
  }
  const TFormatSettings en = GetLocaleFormatSettings("en_US.UTF-8");
  EXPECT_EQ(en.DecimalSeparator, U'.');
  EXPECT_EQ(en.ThousandSeparator, U',');
  EXPECT_EQ(en.ShortDateFormat, "m/d/yy");
  EXPECT_EQ(en.DateSeparator, U'/');
  EXPECT_EQ(en.LongTimeFormat, "h:nn:ss ampm");
}

TEST_F(Regional, TheProgramStartsWithThePolishFormatsAndTakesTheUsersOnRequest) {
  // The tests run under the C locale.
  SetFormatSettings(GetLocaleFormatSettings("en_US"));
  // English was set just before, so the Polish values below can only come from this call.
  GetFormatSettings();
  EXPECT_EQ(DecimalSeparator, U',');
  EXPECT_EQ(ThousandSeparator, U'\u00A0');
  EXPECT_EQ(ShortDateFormat, "d.mm.yyyy");
}

TEST_F(Regional, FormatFloatFollowsTheSeparators) {
  // Rounding works on the decimal value, with halves going away from zero: 2.675 gives 2,68 and
  // -2.675 gives -2,68, although 2.675 has no exact binary form. A negative value that rounds to
  // zero loses its sign, so -0.001 gives 0,00.
  const struct {
    const char* locale;
    // A 0 in the format keeps its digit and a # drops it when it is not needed: 0.5 under #.## is
    // ",5", and 0 under # is empty. Sections after semicolons serve negative values and zero; with
    // no third section zero uses the first. An empty format gives the plain shortest text.
    const char* format;
    long double value;
    std::string text;
  } cases[] = {
      {"pl_PL", "#,##0.00", 4410, "4" + nbsp + "410,00"},
      {"en_US", "#,##0.00", 4410, "4,410.00"},
      {"C", "#,##0.00", -1234567.891L, "-1" + nbsp + "234" + nbsp + "567,89"},
      {"pl_PL", "#,##0.00", 999.995L, "1" + nbsp + "000,00"},
      {"pl_PL", "0.00", 2.675L, "2,68"},
      {"pl_PL", "0.00", -2.675L, "-2,68"},
      {"pl_PL", "0.00", -0.001L, "0,00"},
      {"pl_PL", "0", 2.5L, "3"},
      {"pl_PL", "#.##", 0.5L, ",5"},
      {"pl_PL", "0.0#", 1.5L, "1,5"},
      {"pl_PL", "0.0#", 1.257L, "1,26"},
      {"pl_PL", "#", 0, ""},
      {"pl_PL", "000", 7, "007"},
      {"pl_PL", "0.00 zł", 12, "12,00 zł"},
      {"pl_PL", "\"Kwota: \"0.00", 3, "Kwota: 3,00"},
      {"pl_PL", "#,##0.00;(#,##0.00);\"zero\"", -5, "(5,00)"},
      {"pl_PL", "#,##0.00;(#,##0.00);\"zero\"", 0, "zero"},
      {"pl_PL", "#,##0.00;(#,##0.00)", 0, "0,00"},
      {"pl_PL", "", 1.5L, "1,5"},
      {"en_US", "", 1.5L, "1.5"},
  };
  for (const auto& c : cases) {
    Use(c.locale);
    EXPECT_EQ(FormatFloat(c.format, c.value), c.text) << c.locale << " " << c.format;
  }
}

TEST_F(Regional, FloatToStrGivesTheShortestTextOfFifteenDigits) {
  // Fifteen digits hide the binary noise: 0.1 + 0.2 is 0.30000000000000004 as a double and reads
  // 0,3. They also set the limit of plain notation: 123456789012345 still fits, while 1e15 needs
  // sixteen digits and turns to 1E15.
  const struct {
    const char* locale;
    long double value;
    const char* text;
  } cases[] = {
      {"pl_PL", 1.5L, "1,5"},          {"en_US", 1.5L, "1.5"},      {"pl_PL", 100, "100"},
      {"pl_PL", 0.1 + 0.2, "0,3"},     {"pl_PL", -2.25L, "-2,25"},  {"pl_PL", 0.0001L, "0,0001"},
      {"pl_PL", 1e15L, "1E15"},        {"pl_PL", 1.5e-6L, "1,5E-6"}, {"pl_PL", 0, "0"},
      {"pl_PL", 123456789012345.0L, "123456789012345"},
  };
  for (const auto& c : cases) {
    Use(c.locale);
    EXPECT_EQ(FloatToStr(c.value), c.text) << c.locale << " " << static_cast<double>(c.value);
  }
  Use("pl_PL");
  // ffNumber groups the thousands and ffFixed does not; the last argument is the number of
  // decimals.
  EXPECT_EQ(FloatToStrF(4410, ffNumber, 15, 2), "4" + nbsp + "410,00");
  EXPECT_EQ(FloatToStrF(-4410.005L, ffFixed, 15, 2), "-4410,01");
}

TEST_F(Regional, StrToFloatReadsTheUsersDecimalSeparatorOnly) {
  // Spaces around the number and a leading plus are accepted. A space between digits, a second
  // separator or an E without digits makes the whole text invalid; nothing is read up to the bad
  // character.
  const struct {
    const char* locale;
    const char* text;
    bool ok;
    long double value;
  } cases[] = {
      {"pl_PL", "1,5", true, 1.5L},     {"pl_PL", " -2,25 ", true, -2.25L}, {"pl_PL", "+7", true, 7},
      {"pl_PL", "1,5E3", true, 1500},   {"pl_PL", ",5", true, 0.5L},        {"pl_PL", "1.5", false, 0},
      {"pl_PL", "1 000", false, 0},     {"pl_PL", "abc", false, 0},         {"pl_PL", "", false, 0},
      {"pl_PL", "1,5,0", false, 0},     {"pl_PL", "1E", false, 0},          {"en_US", "1.5", true, 1.5L},
      {"en_US", "1,5", false, 0},       {"C", "4410,00", true, 4410},
  };
  for (const auto& c : cases) {
    Use(c.locale);
    // None of the expected values is -1, so a call that answers true without storing its result
    // fails the check below.
    Extended v = -1;
    EXPECT_EQ(TryStrToFloat(c.text, v), c.ok) << c.locale << " '" << c.text << "'";
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
      EXPECT_EQ(StrToFloat(c.text), c.value);
    } else {
      // The three functions must agree on what is no number: one answers false, one throws and one
      // returns its default.
      EXPECT_THROW(StrToFloat(c.text), EConvertError) << c.text;
      EXPECT_EQ(StrToFloatDef(c.text, 9), 9);
    }
  }
}

TEST_F(Regional, DateAndTimeTextsFollowTheFormats) {
  // An afternoon hour, one-digit parts and 45 milliseconds make the 12-hour clock and the zero
  // padding visible.
  const TDateTime t = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
  Use("pl_PL");
  EXPECT_EQ(DateToStr(t), "5.03.2024");
  EXPECT_EQ(TimeToStr(t), "14:07:09");
  EXPECT_EQ(DateTimeToStr(t), "5.03.2024 14:07:09");
  // At midnight the time is left out altogether.
  EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), "5.03.2024");
  EXPECT_EQ(FormatDateTime("dddddd", t), "wtorek, 5 marca 2024");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", t), "2024-03-05 14:07:09.045");
  // The slash stands for the locale's date separator, a dot here, and mm right after an hour means
  // minutes instead of the month.
  EXPECT_EQ(FormatDateTime("dd/mm/yy h:mm", t), "05.03.24 14:07");
  EXPECT_EQ(FormatDateTime("\"dnia\" d mmm", t), "dnia 5 mar");
  Use("en_US");
  EXPECT_EQ(DateToStr(t), "3/5/24");
  EXPECT_EQ(TimeToStr(t), "2:07:09 PM");
  // The am/pm mark turns hh into the 12-hour clock, 14 to 02, and gives its text in small letters,
  // unlike ampm in the long time format above.
  EXPECT_EQ(FormatDateTime("hh:nn am/pm", t), "02:07 pm");
}

TEST_F(Regional, StrToDateReadsTheShortFormatsOrder) {
  // The order of day, month and year comes from the locale's short format. Two-digit years land in
  // the nearer century: 24 is 2024 and 99 is 1999. Another separator, a day the month lacks, a
  // missing year or trailing text is refused.
  const struct {
    const char* locale;
    const char* text;
    bool ok;
    int y, m, d;
  } cases[] = {
      {"pl_PL", "15.03.2024", true, 2024, 3, 15}, {"pl_PL", "5.3.24", true, 2024, 3, 5},
      {"pl_PL", " 1.12.99 ", true, 1999, 12, 1},  {"pl_PL", "2024-03-15", false, 0, 0, 0},
      {"pl_PL", "31.02.2024", false, 0, 0, 0},    {"pl_PL", "15.03", false, 0, 0, 0},
      {"pl_PL", "15.03.2024x", false, 0, 0, 0},   {"en_US", "3/15/2024", true, 2024, 3, 15},
  };
  for (const auto& c : cases) {
    Use(c.locale);
    TDateTime v = 0;
    EXPECT_EQ(TryStrToDate(c.text, v), c.ok) << c.text;
    if (c.ok)
      EXPECT_EQ(v, EncodeDate(c.y, c.m, c.d)) << c.text;
    else
      EXPECT_THROW(StrToDate(c.text), EConvertError) << c.text;
  }
}

}  // namespace
