// Pirrow's order line: the account split, the title area laid out by the
// title's length, the date and amount texts, and the line with its title
// area in Latin II, byte by byte.
#include "editions/pirrow/FmainZlecenie.h"

#include "vcl/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace pirrow;

namespace {

// A title of n characters in which every position is told apart.
std::string Tytul(size_t n) {
  const std::string znaki = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string t;
  for (size_t i = 0; i < n; ++i) t += znaki[i % znaki.size()];
  return t;
}
// Characters a to b of t, counted from 1.
std::string Znaki(const std::string& t, size_t a, size_t b) { return t.substr(a - 1, b - a + 1); }

}  // namespace

TEST(PirrowZlecenie, TitleAreaByTheTitlesLength) {
  // No part holds more than 35 characters: the 71st and the 106th start
  // the next part.
  for (size_t n : {4, 35, 36, 70, 71, 72, 105, 106, 107, 141, 200}) {
    SCOPED_TRACE(n);
    const std::string t = Tytul(n);
    std::string obszar;
    if (n <= 35)
      obszar = t + "| ";
    else if (n <= 70)
      obszar = Znaki(t, 1, 35) + "|" + Znaki(t, 36, n);
    else if (n <= 105)
      obszar = Znaki(t, 1, 35) + "|" + Znaki(t, 36, 70) + "| | |" + Znaki(t, 71, n);
    else
      obszar = Znaki(t, 1, 35) + "|" + Znaki(t, 36, 70) + "| | |" + Znaki(t, 71, 105) + "|" +
               Znaki(t, 106, std::min<size_t>(n, 140));
    EXPECT_EQ(ObszarTytulu(t), obszar);
  }
  // The bars of a title become slashes before it is laid out; letters count
  // as characters.
  EXPECT_EQ(ObszarTytulu("FV|1|2024"), "FV/1/2024| ");
  const std::string polskie = "Zażółć gęślą jaźń " + Tytul(18);  // 36 characters
  EXPECT_EQ(ObszarTytulu(polskie), vcl::utf8::Left(polskie, 35) + "|" + vcl::utf8::Mid(polskie, 35));
}

TEST(PirrowZlecenie, AccountSplitKeepsUpTo26Digits) {
  const struct {
    const char* konto;
    const char* cyfry;
  } konta[] = {
      {"PL 61 1090 1014 0000 0712 1981 2874", "61109010140000071219812874"},
      {"  61-1090-1014-0000-0712-1981-2874  ", "61109010140000071219812874"},
      {"6110901014000007121981287499", "61109010140000071219812874"},  // 28 digits: the first 26
      {"1090 1014 0000 0712 1981", "10901014000007121981"},           // 20 digits
      {"", ""},
      {"   ", ""},
      {"brak", ""},
  };
  for (const auto& c : konta) {
    AnsiString pierwszy = "x", drugi = "y";
    RozbijKonto(c.konto, pierwszy, drugi);
    EXPECT_EQ(pierwszy, c.cyfry) << c.konto;
    EXPECT_EQ(drugi, "") << c.konto;
  }
}

TEST(PirrowZlecenie, DateAndAmountTexts) {
  EXPECT_EQ(TekstDaty(EncodeDate(2005, 3, 7)), "05/03/07");
  EXPECT_EQ(TekstDaty(EncodeDate(2024, 12, 31)), "24/12/31");
  EXPECT_EQ(TekstKwoty(130), "130.00");
  EXPECT_EQ(TekstKwoty(1234.5L), "1234.50");
  EXPECT_EQ(TekstKwoty(0), "0.00");
}

TEST(PirrowZlecenie, OnlyTheTitleAreaIsConverted) {
  const std::string linia = LiniaZlecenia(EncodeDate(2005, 3, 7), 1234.5L, "95102010260000050201234567",
                                          "61109010140000071219812874", "Faktura źródłowa", 0, 1);
  EXPECT_EQ(linia,
            "05/03/07|1234.50|95102010260000050201234567|61109010140000071219812874|Faktura \xAB" "r\xA2" "d\x88"
            "owa| ");
}

TEST(PirrowZlecenie, AnAmountBeyondTheFieldIsRefused) {
  EXPECT_EQ(TekstKwoty(9999999999999.99L), "9999999999999.99");
  EXPECT_THROW(TekstKwoty(1e108L), Exception);
  EXPECT_THROW(LiniaZlecenia(EncodeDate(2005, 3, 7), -1e108L, "1", "2", "FV", 0, 0), Exception);
}

// A document number holding a line break or a tab must not split the order
// line: every control character becomes a blank, and the layout of the
// title area counts it as one character.
TEST(PirrowZlecenie, ControlCharactersInTheTitleBecomeBlanks) {
  const std::string linia = LiniaZlecenia(EncodeDate(2005, 3, 7), 10.0L, "95102010260000050201234567",
                                          "61109010140000071219812874", "FV\r\n1\t2\x7F", 0, 1);
  EXPECT_EQ(linia, "05/03/07|10.00|95102010260000050201234567|61109010140000071219812874|FV  1 2 | ");
}
