// Check-digit completion and test, and code kinds, as tables of cases.
#include "goods/barcodes/Dtrvlikw.h"
#include "goods/barcodes/Utrvean.h"

#include <gtest/gtest.h>

namespace {

// Runs the barcode functions over tables of inputs and expected results. The functions under test
// change the code passed to them, so the loops hand over a copy and print the original input when
// a case fails. Completion is checked for three code lengths, then the check-digit test, then the
// recognition of a code's kind.
struct Uzupelnienie {
  void (*funkcja)(AnsiString&);
  const char* nazwa;
  AnsiString wejscie;
  AnsiString wynik;
};

// For 590123412345 the digits in odd places add up to 17 and those in even places to 22; 17 + 3*22
// = 83, so the check digit is 7. EAN codes are filled with zeros at the end, UPC in front.
TEST(Utrvean, CompletionKeepsDigitsAndAppendsTheCheckDigit) {
  const Uzupelnienie przypadki[] = {
      {UzupelnijEAN13, "EAN13", "590123412345", "5901234123457"},
      {UzupelnijEAN13, "EAN13", "5901234123450", "5901234123457"},  // wrong digit mended
      {UzupelnijEAN13, "EAN13", "5901234123457", "5901234123457"},  // right one kept
      {UzupelnijEAN13, "EAN13", "12", "1200000000003"},             // zeros appended
      {UzupelnijEAN13, "EAN13", "2000000000", "2000000000008"},
      {UzupelnijEAN8, "EAN8", "96-385-07", "96385074"},  // non-digits removed
      {UzupelnijEAN8, "EAN8", "12", "12000005"},
      {UzupelnijEAN8, "EAN8", "963850712345", "96385074"},  // cut to 7
      {UzupelnijEAN8, "EAN8", "", "00000000"},
      {UzupelnijEAN8, "EAN8", "2000000", "20000004"},
      {UzupelnijUPC, "UPC", "12", "00000000123"},             // zeros in front
      {UzupelnijUPC, "UPC", "036000291450", "036000291452"},  // 12 digits: 11 kept
      {UzupelnijUPC, "UPC", "36000291450", "36000291452"},    // 11 digits: 10 kept, leading zero
      {UzupelnijUPC, "UPC", "0360002914501", "036000291452"},
      {UzupelnijUPC, "UPC", " 3600-0291-45 ", "36000291452"},
  };
  for (const auto& p : przypadki) {
    AnsiString kod = p.wejscie;
    p.funkcja(kod);
    EXPECT_EQ(kod, p.wynik) << p.nazwa << " of \"" << p.wejscie << "\"";
  }
}

// 0 and 1 mean eight digits with a right or wrong check digit, 2 and 3 the same for thirteen, and
// 4 anything else. Blanks are not trimmed here, so " 96385074" gives 4.
TEST(Utrvean, SprawdzEANTellsTheKindAndTheCheckDigit) {
  const std::pair<AnsiString, int> przypadki[] = {
      {"96385074", 0},      {"96385070", 1},       {"5901234123457", 2}, {"5901234123450", 3},
      {"01234560", 1},      {"01234565", 0},       {" 96385074", 4},     {"590123412345", 4},
      {"9638507A", 4},      {"", 4},               {"96385074 ", 4},     {"59012341234570", 4},
  };
  for (const auto& [kod, wynik] : przypadki) EXPECT_EQ(SprawdzEAN(kod), wynik) << "\"" << kod << "\"";
}

// UPC codes are told by length and leading zero, not by the check digit: 36000291450 gains a zero
// and is kind 3 although its last digit should be 2. For a weighed pattern the question marks go;
// with obetnij the two-digit prefix and leading zeros go too, so 2100012 leaves 12.
TEST(Utrvean, RozpoznajRodzajKoduGivesTheKindAndTheChangedCode) {
  struct Przypadek {
    AnsiString kod;
    bool obetnij;
    int rodzaj;
    AnsiString wynik;
  };
  const Przypadek przypadki[] = {
      {"1234567", false, 4, "01234567"},
      {"01234567", false, 4, "01234567"},
      {"96385074", false, 1, "96385074"},
      {"36000291450", false, 3, "036000291450"},
      {"036000291452", false, 3, "036000291452"},
      {"5901234123457", false, 2, "5901234123457"},
      {" 5901234123457 ", false, 2, "5901234123457"},
      {"2100012??????", true, 5, "12"},
      {"2100012??????", false, 5, "2100012"},
      {"2100000??????", true, 5, "00000"},  // only zeros left: kept
      {"271502???????", true, 5, "1502"},
      {"21???????????", true, 0, "21???????????"},  // first "?" at position 2
      {"3100012??????", true, 0, "3100012??????"},  // no "2" in front
      {"2100012?????", false, 0, "2100012?????"},
      {"12345", false, 0, "12345"},
      {"AB-12", false, 0, "AB-12"},
      {"", false, 0, ""},
  };
  for (const auto& p : przypadki) {
    AnsiString kod = p.kod;
    EXPECT_EQ(RozpoznajRodzajKodu(kod, p.obetnij), p.rodzaj) << "\"" << p.kod << "\" cut " << p.obetnij;
    EXPECT_EQ(kod, p.wynik) << "\"" << p.kod << "\" cut " << p.obetnij;
  }
}

}  // namespace
