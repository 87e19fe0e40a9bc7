/*
 * Fixes how decimal numbers are rounded, written and read, for Extended values through TxfTools
 * and for doubles through TfTools. The rule behind all of it is that rounding follows the decimal
 * digits a person sees, with halves going away from zero, not the binary value stored. Rounding,
 * display text and database text are therefore checked against the same expected results. The last
 * test ties them together over thousands of generated amounts, so a change to one path that the
 * others do not follow fails here.
 */
#include "qx7tools/Txftools.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>


namespace {

// 2.675 has no exact binary form, and the nearest double lies just below it, so plain binary
// rounding to two places would give 2.67; the expected 2.68 comes from the decimal digits.
TEST(TxfTools, HalvesRoundAwayFromZeroEverywhere) {
  struct Case {
    Extended v;
    int dec;
    Extended rounded;
    const char* text;
  } cases[] = {
      {2.5L, 0, 3, "3"},          {-2.5L, 0, -3, "-3"},       {0.125L, 2, 0.13L, "0.13"},
      {-0.125L, 2, -0.13L, "-0.13"}, {2.675L, 2, 2.68L, "2.68"}, {1.005L, 2, 1.01L, "1.01"},
      {0.0049L, 2, 0, "0"},       {-0.0049L, 2, 0, "0"},     {9.995L, 2, 10, "10"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TxfTools::Round(c.v, c.dec), c.rounded) << c.text;
    // With a minimum of 0 decimals the trailing zeros go: 9.995 rounds to 10.00 and is written
    // "10". A negative value that rounds to zero loses its minus, as -0.0049 shows.
    EXPECT_EQ(TxfTools(c.v).ToString(0, c.dec), c.text);
    EXPECT_EQ(TxfTools::ToDBField(c.v, 0, c.dec), c.text);
  }
  // Values that reached us as doubles (the database's REAL) round the same.
  EXPECT_EQ(TxfTools::Round(static_cast<double>(2.675), 2), 2.68L);
  EXPECT_EQ(TfTools::Round(2.675, 2), 2.68);
  EXPECT_EQ(TfTools::Round(-2.5, 0), -3.0);
  EXPECT_EQ(TfTools(2.5).ToString(0, 0), "3");
  // A negative count rounds to tens, hundreds and so on.
  const struct {
    Extended v;
    int dec;
    Extended rounded;
  } dziesiatki[] = {{23.45L, -1, 20}, {25, -1, 30}, {-25, -1, -30}, {4.99L, -1, 0},
                    {149.99L, -2, 100}, {150, -2, 200}, {12345678, -6, 12000000}, {0, -3, 0}};
  // With -2 the half lies at 50: 149.99 goes down to 100 and 150 goes up to 200. Below half of the
  // unit the result is 0, as for 4.99 with -1.
  for (const auto& c : dziesiatki) EXPECT_EQ(TxfTools::Round(c.v, c.dec), c.rounded) << (double)c.v << " " << c.dec;
  EXPECT_EQ(TfTools::Round(23.45, -1), 20.0);
  TxfTools x(1.23456L);
  // Called on an object, Round also stores the result, as the next line checks; the static form
  // only returns it.
  EXPECT_EQ(x.Round(3), 1.235L);
  EXPECT_EQ(x.Value(), 1.235L);
}

TEST(TxfTools, ToStringKeepsMinAndMaxDecimals) {
  // The second argument is the fewest decimals and the third the most: 1.5 is filled up to "1.50",
  // while 1.23456 is rounded to four places.
  EXPECT_EQ(TxfTools::ToString(1.5L, 2, 4), "1.50");
  EXPECT_EQ(TxfTools::ToString(1.23456L, 2, 4), "1.2346");
  EXPECT_EQ(TxfTools::ToString(12, 0, 4), "12");
  EXPECT_EQ(TxfTools::ToString(12, 4, 4), "12.0000");
  EXPECT_EQ(TxfTools::ToString(-0.00001L, 0, 4), "0");
  EXPECT_EQ(TxfTools::ToDBField(-1234567.891L, 1, 10), "-1234567.891");
  // Eleven digits before the point and four after it make 15 significant digits, the number that
  // the rounding reads.
  EXPECT_EQ(TxfTools::ToDBField(99999999999.9999L, 0, 4), "99999999999.9999");
  EXPECT_THROW(TxfTools::ToString(std::numeric_limits<Extended>::infinity(), 0, 2), EConvertError);
}

// Texts of values far from a half (rounded without their digits' text) and
// near one, as amounts and quantities are written to the database.
TEST(TxfTools, ToDBFieldOfAmountsAndQuantities) {
  // In 99999999.99999 the carry runs through every digit and adds one in front. The sum 0.1 + 0.2
  // is slightly above 0.3 as a double, and eight decimals hide that. 12.345678901 rounds to
  // 12.34567890, whose last zero is dropped. -0.00004 becomes zero without a sign, but keeps the
  // one decimal asked for.
  const struct {
    Extended v;
    int minDec, maxDec;
    const char* text;
  } cases[] = {
      {0.05L, 1, 4, "0.05"},          {-0.05L, 1, 4, "-0.05"},         {static_cast<double>(123.45), 1, 4, "123.45"},
      {-0.00004L, 1, 4, "0.0"},       {-0.0001L, 0, 4, "-0.0001"},     {1234567.8901L, 2, 2, "1234567.89"},
      {99999999.99999L, 0, 4, "100000000"}, {7, 2, 2, "7.00"},         {static_cast<double>(0.1 + 0.2), 0, 8, "0.3"},
      {1.00005L, 0, 4, "1.0001"},     {-1.00005L, 0, 4, "-1.0001"},    {12.345678901L, 0, 8, "12.3456789"},
      {5e11L, 0, 0, "500000000000"},  {2e12L + 0.5L, 0, 0, "2000000000001"},
  };
  for (const auto& c : cases) EXPECT_EQ(TxfTools::ToDBField(c.v, c.minDec, c.maxDec), c.text) << c.text;
}

TEST(TxfTools, ToStringReadsBackExactly) {
  for (double v : {0.1, 0.2, 1.0 / 3.0, -7.25, 123456.789, 1e-12}) {
    std::string s = TfTools(v).ToString(0, 12);
    // The expected value is the rounded one because 1/3 has more than 12 decimals and cannot come
    // back whole from its text.
    EXPECT_EQ(TfTools().FromString(s, 12, true).Value(), TfTools::Round(v, 12)) << s;
  }
  EXPECT_EQ(TfTools(0.1).ToString(0, 12), "0.1");
  EXPECT_EQ(TfTools().FromString(TfTools(0.1).ToString(0, 12), 12, true).Value(), 0.1);
  // Where Extended is wider than double, this fails if the text is read through a double, since
  // 0.1 widened from a double is not 0.1L.
  EXPECT_EQ(TxfTools().FromString(TxfTools(0.1L).ToString(0, 12), 12, true).Value(), 0.1L);
  // None of these has more than four decimals, so the text loses nothing and the value read must
  // be exactly equal.
  for (Extended v : {0.1L, 12.3456L, -0.0001L, 150.0L}) {
    EXPECT_EQ(TxfTools().FromDBField(TxfTools::ToDBField(v, 0, 4)).Value(), v);
    EXPECT_EQ(TxfTools().FromDBField(TxfTools::ToDBField(v, 1, 10)).Value(), v);
  }
}

TEST(TxfTools, FromStringRaisesOnNoNumber) {
  // Exponents, a second separator, inner blanks and a lone sign or point are refused; a number
  // followed by other characters is not read up to them.
  for (const char* bad : {"", "   ", "1,2,3", "1.2.3", "abc", "1e5", "12a", ".", "-", "1 2"}) {
    EXPECT_THROW(TxfTools().FromString(bad, 4, true), EConvertError) << bad;
    EXPECT_THROW(TfTools().FromString(bad, 4, true), EConvertError) << bad;
    EXPECT_THROW(TxfTools().FromDBField(bad), EConvertError) << bad;
  }
  // A failed read keeps the value.
  TxfTools t(5);
  EXPECT_THROW(t.FromString("x", 2, true), EConvertError);
  EXPECT_EQ(t.Value(), 5);
}

TEST(TxfTools, FromStringReads) {
  // Blanks around the number are skipped, and the value is rounded while it is read: -12.345 with
  // two decimals becomes -12.35.
  EXPECT_EQ(TxfTools().FromString(" -12.345 ", 2, false).Value(), -12.35L);
  EXPECT_EQ(TxfTools().FromString("+3", 2, false).Value(), 3);
  // The last argument admits a comma as the decimal separator. Without it the comma raises, and
  // FromDBField takes only the point.
  EXPECT_EQ(TxfTools().FromString("0,5", 3, true).Value(), 0.5L);
  EXPECT_THROW(TxfTools().FromString("0,5", 3, false), EConvertError);
  EXPECT_THROW(TxfTools().FromDBField("0,5"), EConvertError);
  EXPECT_EQ(TxfTools().FromString("1.0005", 3, false).Value(), 1.001L);
  EXPECT_EQ(TxfTools().FromString("-1.0005", 3, false).Value(), -1.001L);
}

}  // namespace

namespace {

// Round gives exactly the value of its own decimal text (ToString reads
// the 15 significant digits and rounds them), for values near and far from
// the halves, both signs, every count of decimals a field uses.
TEST(TxfTools, RoundIsTheValueOfTheRoundedText) {
  std::vector<long double> wartosci = {0,       0.5L,     -0.5L,   1.005L,   2.675L,  -2.675L,  0.125L,  1e-9L,
                                       -1e-9L,  100.5L,   -45.5L,  0.0049L,  9.995L,  123456789.125L,
                                       999999999.995L,   1e11L - 0.0001L,  0.1L + 0.2L, 1.0L / 3, -2.0L / 3};
  // Amounts as the database gives them back (doubles), and sums of them.
  std::uint64_t x = 88172645463325252ull;
  for (int i = 0; i < 4000; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // The remainder is 0 to 2000000000, so this lies between -1000000000 and 1000000000, both ends
    // included.
    const double grosze = static_cast<double>(static_cast<std::int64_t>(x % 2000000001ull) - 1000000000);
    // Odd turns give hundredths as doubles. Even turns give thousandths, plus 0.0005 whenever i %
    // 3 is 1, as for i = 4, which puts the value on a half at the third decimal.
    wartosci.push_back(i % 2 ? grosze / 100 : static_cast<long double>(grosze) / 1000 + 0.0005L * (i % 3));
  }
  for (long double v : wartosci)
    for (int n = 0; n <= 4; ++n) {
      const long double r = TxfTools::Round(v, n);
      EXPECT_EQ(r, TxfTools::ParseDBField(TxfTools::ToString(v, n, n))) << static_cast<double>(v) << " " << n;
      // The double is written anew, not taken from the text of v, because narrowing v can change
      // the digits; the check for doubles must start from the value that TfTools::Round gets.
      const std::string tekst = TxfTools::ToString(static_cast<double>(v), n, n);
      EXPECT_EQ(TfTools::Round(static_cast<double>(v), n), std::strtod(tekst.c_str(), nullptr))
          << static_cast<double>(v) << " " << n;
    }
}

}  // namespace
