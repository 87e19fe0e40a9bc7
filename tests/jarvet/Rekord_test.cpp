// The MiniBank record: account split, control sum, line and writer.
#include "editions/jarvet/Fkrozne.h"
#include "editions/jarvet/FmainMiniBank.h"
#include "framework/Utrvipcw.h"
#include "qx7files/Mfile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace trvtest;

namespace {

// What the splitters said, and the answer the test gives to questions.
struct Rozmowa {
  std::vector<std::pair<std::string, std::string>> teksty;
  bool odpowiedz = true;
  // Both callbacks hold the address of this object, so it must stay in place while they may be
  // called. The answer is read when the question comes, not here.
  TKomunikatyKonta Komunikaty() {
    TKomunikatyKonta k;
    k.Pokaz = [this](const AnsiString& t, const AnsiString& tytul) { teksty.push_back({t, tytul}); };
    k.PytajOkAnuluj = [this](const AnsiString& t, const AnsiString& tytul) {
      teksty.push_back({t, tytul});
      return odpowiedz;
    };
    return k;
  }
  // What a case expects said: the one text, captioned "UWAGA", or nothing
  // when tekst is empty.
  void Sprawdz(const std::string& tekst) const {
    if (tekst.empty()) {
      EXPECT_TRUE(teksty.empty());
      return;
    }
    ASSERT_EQ(teksty.size(), 1u);
    EXPECT_EQ(teksty[0].first, tekst);
    EXPECT_EQ(teksty[0].second, "UWAGA");
  }
};

// Reads five neighbouring fields from od on: 3 to 7 for the payer, 8 to 12 for the payee. The
// fifth of them is expected empty in all cases.
std::vector<std::string> Pola(const TRekordMiniBank& r, int od) {
  std::vector<std::string> p;
  for (int i = od; i < od + 5; ++i) p.push_back(r.Pole(i));
  return p;
}

const std::vector<std::string> kPuste{"", "", "", "", ""};
// The digits 61 10901014 000007121981 2874 in the record's order: digits 3 to 10 come first, then
// the two check digits behind PL, then the next twelve and the last four.
const std::vector<std::string> kKonto{"10901014", "PL61", "000007121981", "2874", ""};

}  // namespace

TEST(MiniBankKonto, PayerAccountsAreSplitOrWarnedAbout) {
  struct Przypadek {
    std::string konto;
    std::vector<std::string> pola;
    std::string komunikat;  // empty: none
  };
  const std::vector<Przypadek> przypadki{
      {"PL61 1090 1014 0000 0712 1981 2874", kKonto, ""},
      {"61109010140000071219812874", kKonto, ""},
      // 30 digits: the first 26, without a word.
      {"61-1090-1014-0000-0712-1981-2874-9999", kKonto, ""},
      {"6110901014000007121981287", kPuste, "Konto własne nie zawiera 26 cyfr (6110901014000007121981287)."},
      {"  ", kPuste, "Brak konta własnego"},
      {"", kPuste, "Brak konta własnego"},
      // 26 digits whose check digits are wrong: written, but warned about.
      {"62109010140000071219812874",
       {"10901014", "PL62", "000007121981", "2874", ""},
       "Konto własne ma błędne cyfry kontrolne (62109010140000071219812874)."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.konto);
    Rozmowa rozmowa;
    TRekordMiniBank r;
    // Leftover text in the last of the five fields: the empty string expected there shows that the
    // splitter overwrites it, also when no account could be split.
    r.Ustaw(7, "stare");
    RozbijKontoWlasne(p.konto, r, rozmowa.Komunikaty());
    EXPECT_EQ(Pola(r, 3), p.pola);
    rozmowa.Sprawdz(p.komunikat);
  }
}

TEST(MiniBankKonto, PayeeAccountsAreSplitOrAskedAbout) {
  struct Przypadek {
    std::string konto;
    bool odpowiedz;
    bool wynik;
    std::vector<std::string> pola;
    std::string pytanie;  // empty: none
  };
  // A good account returns true although the prepared answer is Cancel, so no question decided it.
  // In the other cases the result is the answer, which has no effect on the fields: a short
  // account leaves them empty even after OK, wrong check digits fill them even after Cancel.
  const std::vector<Przypadek> przypadki{
      {"PL61 1090 1014 0000 0712 1981 2874", false, true, kKonto, ""},
      {"611090101400000712198128749999", false, true, kKonto, ""},
      {"6110901014000007121981287", true, true, kPuste,
       "Konto kontrahenta:\rHurtownia Łąka\rnie zawiera 26 cyfr (6110901014000007121981287). Czy kontynować?"},
      {"6110901014000007121981287", false, false, kPuste,
       "Konto kontrahenta:\rHurtownia Łąka\rnie zawiera 26 cyfr (6110901014000007121981287). Czy kontynować?"},
      {" ", true, true, kPuste, "Brak konta kontrahenta\rHurtownia Łąka"},
      {"", false, false, kPuste, "Brak konta kontrahenta\rHurtownia Łąka"},
      {"62 1090 1014 0000 0712 1981 2874", false, false,
       {"10901014", "PL62", "000007121981", "2874", ""},
       "Konto kontrahenta:\rHurtownia Łąka\rma błędne cyfry kontrolne (62 1090 1014 0000 0712 1981 2874). "
       "Czy kontynować?"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.konto + (p.odpowiedz ? " OK" : " Cancel"));
    Rozmowa rozmowa;
    rozmowa.odpowiedz = p.odpowiedz;
    TRekordMiniBank r;
    r.Ustaw(12, "stare");
    EXPECT_EQ(RozbijKontoKontrahenta("Hurtownia Łąka", p.konto, r, rozmowa.Komunikaty()), p.wynik);
    EXPECT_EQ(Pola(r, 8), p.pola);
    rozmowa.Sprawdz(p.pytanie);
  }
}

TEST(MiniBankSuma, EachTextAddsItsTrimmedByteSumAtItsWeight) {
  struct Przypadek {
    std::string tekst;
    int waga;
    double suma;
    double wynik;
    int nastepnaWaga;
  };
  // Worked for the first case: 97 + 98 + 99 = 294, times 2^13. Blanks inside a text count, those
  // at its ends do not. An empty text adds nothing but still uses up its weight, and after 16 the
  // weight starts again at 1. In the last case 9999999000 + 97 · 16 = 10000000552 passes the limit
  // and is divided by ten.
  const std::vector<Przypadek> przypadki{
      {"abc", 13, 0, 294.0 * 8192, 14},
      {" \tabc \r\n", 13, 0, 294.0 * 8192, 14},
      {"a b", 1, 10, 10 + (97 + 32 + 98) * 2.0, 2},
      {"", 5, 7, 7, 6},
      {"   ", 5, 7, 7, 6},
      {"x", 16, 0, 120.0 * 65536, 1},
      // "Łódź" in Latin II: 0x9D + 0xA2 + 0x64 + 0xAB = 157 + 162 + 100 + 171.
      {"\x9D\xA2\x64\xAB", 16, 0, 590.0 * 65536, 1},
      // Above 9999999999 the sum is taken by tenths.
      {"a", 4, 9999999000.0, 1000000055.2, 5},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    double suma = p.suma;
    int waga = p.waga;
    DodajDoSumyKontrolnej(p.tekst, suma, waga);
    EXPECT_DOUBLE_EQ(suma, p.wynik);
    EXPECT_EQ(waga, p.nastepnaWaga);
  }
}

TEST(MiniBankSuma, AmountTextRoundsHalfAwayFromZero) {
  // 2.50 giving 3 and 1234.50 giving 1235 rule out rounding halves to the even neighbour, which
  // would give 2 and 1234 and so another control sum.
  const std::vector<std::pair<std::string, std::string>> przypadki{
      {"0.00", "0"},         {"1234.50", "1235"},         {"1234.49", "1234"}, {"1234.51", "1235"},
      {"0.50", "1"},         {"2.50", "3"},               {"3.50", "4"},       {"12345678.50", "12345679"},
      {"999999.99", "1000000"},
  };
  for (const auto& [kwota, tekst] : przypadki) EXPECT_EQ(KwotaSumyKontrolnej(kwota), tekst) << kwota;
}

TEST(MiniBankSuma, DecimalSeparatorIsMadeTheSystemOne) {
  struct Przypadek {
    char32_t separator;
    std::string tekst, wynik;
  };
  // Just the first separator found is replaced, and later ones stay: "1,2,3" becomes "1.2,3". A
  // text without one is unchanged.
  const std::vector<Przypadek> przypadki{
      {U'.', "1234.50", "1234.50"}, {U',', "1234.50", "1234,50"}, {U'.', "1234,50", "1234.50"},
      {U',', "1.234.50", "1,234.50"}, {U'.', "1,2,3", "1.2,3"},   {U',', "1234", "1234"},
  };
  for (const auto& p : przypadki) {
    AnsiString t = p.tekst;
    ZamienSeparatorDziesietny(t, p.separator);
    EXPECT_EQ(t, p.wynik) << p.tekst;
  }
  // With a comma as the system separator the amount text is still read.
  UstawSystemoweSeparatory(U' ', U',');
  EXPECT_EQ(KwotaSumyKontrolnej("1234.50"), "1235");
  UstawSystemoweSeparatory(0, 0);
}

namespace {

// Fields 3 to 12 stay empty. They add nothing to the sum, yet their weights pass, which is why
// field 13 is weighted with 2^13.
TRekordMiniBank RekordZPrzykladu() {
  TRekordMiniBank r;
  r.Ustaw(1, "1");
  r.Ustaw(2, "1");
  r.Ustaw(13, "abc");
  r.Ustaw(14, "0.00");
  r.Ustaw(15, "PLN");
  r.Ustaw(16, "abc");
  return r;
}

}  // namespace

TEST(MiniBankSuma, RecordSumCarriesWeightsOneToSixteen) {
  // 49·2 + 49·4 + 294·2^13 + 48·2^14 + 234·2^15 + 294·2^16.
  TRekordMiniBank r = RekordZPrzykladu();
  // Sixteen steps bring the weight from 1 back to 1, so the same variable serves the later calls
  // without being reset.
  int waga = 1;
  ObliczSumeKontrolna(r, waga);
  EXPECT_EQ(r.Pole(17), "30130470");
  EXPECT_EQ(waga, 1);

  // 1234.50 enters as "1235" at 2^14: (49 + 50 + 51 + 53 - 48) · 16384 more.
  r.Ustaw(14, "1234.50");
  // The sum is built anew from the fields: the total left in field 17 by the first call is not
  // added in.
  ObliczSumeKontrolna(r, waga);
  EXPECT_EQ(r.Pole(17), std::to_string(30130470 + (49 + 50 + 51 + 53 - 48) * 16384));

  // A name ending in a blank is summed trimmed and kept untrimmed.
  TRekordMiniBank z = RekordZPrzykladu();
  z.Ustaw(16, "abc ");
  ObliczSumeKontrolna(z, waga);
  EXPECT_EQ(z.Pole(17), "30130470");
  // Fields 1, 2, 14 and 17 stand bare and the others between bars, so the ten empty fields 3 to 12
  // appear as "||".
  EXPECT_EQ(LiniaPrzelewu(z), "1,1,||,||,||,||,||,||,||,||,||,||,|abc|,0.00,|PLN|,|abc |,30130470");

  // Polish letters count with their Latin II bytes: "Łódź" (590) instead of
  // "abc" (294) at 2^16.
  TRekordMiniBank p = RekordZPrzykladu();
  // The conversion has to come before the sum, which counts the bytes the field holds; in UTF-8
  // these letters would give other bytes and another total.
  p.Ustaw(16, TekstRekordu("Łódź", 0, 1, 140));
  ObliczSumeKontrolna(p, waga);
  EXPECT_EQ(p.Pole(17), std::to_string(30130470 + (590 - 294) * 65536));
}

TEST(MiniBankRekord, FieldsKeepTheirCapacity) {
  TRekordMiniBank r;
  // Field 2 holds three characters and the surplus is dropped from the end without an error. A
  // number of 1000 would be kept there as 100.
  r.Ustaw(2, "12345");
  r.Ustaw(13, std::string(150, 'T'));
  r.Ustaw(16, std::string(141, 'N'));
  EXPECT_EQ(r.Pole(2), "123");
  EXPECT_EQ(r.Pole(13), std::string(140, 'T'));
  EXPECT_EQ(r.Pole(16), std::string(140, 'N'));
}

TEST(MiniBankRekord, RunningNumberStopsBeforeTheThousandthTransfer) {
  EXPECT_EQ(NastepnyNumerPrzelewu(0), 1);
  EXPECT_EQ(NastepnyNumerPrzelewu(998), 999);
  try {
    NastepnyNumerPrzelewu(999);
    // Reached when the call returns instead of throwing; without it such a run would pass, since
    // the check on the message sits in the handler.
    ADD_FAILURE() << "the 1000th transfer was numbered";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Plik MiniBanku mieści najwyżej 999 przelewów; eksport przerwano przed przelewem nr 1000.");
  }
}

TEST(MiniBankRekord, TextsAreCleanedConvertedAndCut) {
  // The bar encloses text fields in the finished line, so one inside a text becomes a slash. The
  // line end gives two blanks, one per character, and quotes stay.
  EXPECT_EQ(TekstRekordu("FV|1\r\n2 \"x\"", 0, 1, 140), "FV/1  2 \"x\"");
  // Every control character becomes a blank.
  EXPECT_EQ(TekstRekordu(std::string("A\tB\x01" "C\x1A" "D\x7F") + '\0' + "E", 0, 1, 140), "A B C D  E");
  EXPECT_EQ(TekstRekordu("Żółć", 0, 1, 140), "\xBD\xA2\x88\x86");
  EXPECT_EQ(TekstRekordu("Żółć", 0, 0, 140), "\xAF\xF3\xB3\xE6");
  // Cut by characters: 150 letters "ż" are 140 bytes 0xBE.
  std::string z;
  for (int i = 0; i < 150; ++i) z += "ż";
  EXPECT_EQ(TekstRekordu(z, 0, 1, 140), std::string(140, '\xBE'));
}

TEST(MiniBankRekord, LineAndWriterGoToBothFiles) {
  TempDir dir;
  TRekordMiniBank r;
  r.Ustaw(1, "1");
  r.Ustaw(2, "7");
  int waga = 1;
  // No callbacks are set here, so both accounts below have to pass the splitters without a notice
  // or a question.
  TKomunikatyKonta cicho;
  RozbijKontoWlasne("61109010140000071219812874", r, cicho);
  ASSERT_TRUE(RozbijKontoKontrahenta("x", "65102055610000310200012345", r, cicho));
  r.Ustaw(13, "FV 1/2026");
  r.Ustaw(14, "1234.50");
  r.Ustaw(15, "PLN");
  r.Ustaw(16, "Hurtownia Polna 1 00-950 Warszawa");
  ObliczSumeKontrolna(r, waga);
  const std::string linia =
      "1,7,|10901014|,|PL61|,|000007121981|,|2874|,||,|10205561|,|PL65|,|000031020001|,|2345|,||,|FV 1/2026|,"
      "1234.50,|PLN|,|Hurtownia Polna 1 00-950 Warszawa|," +
      r.Pole(17);
  EXPECT_EQ(LiniaPrzelewu(r), linia);

  TMFile eksport, archiwum;
  eksport.SetPath(dir.File("Przelewy.unl"));
  eksport.Open();
  archiwum.SetPath(dir.File("minibank.arc"));
  archiwum.Open();
  // The heading is the caller's to write; ZapiszPrzelew adds just the record's line, which is why
  // the two calls below leave one heading and two lines.
  archiwum.WriteLine(NaglowekArchiwum, "\r\n");
  ASSERT_TRUE(ZapiszPrzelew(&eksport, &archiwum, r));
  ASSERT_TRUE(ZapiszPrzelew(&eksport, &archiwum, r));
  eksport.Close();
  archiwum.Close();
  EXPECT_EQ(ReadFile(dir.File("Przelewy.unl")), linia + "\r\n" + linia + "\r\n");
  EXPECT_EQ(ReadFile(dir.File("minibank.arc")),
            "### Archiwum danych eksportowanych do Minibanku\r\n" + linia + "\r\n" + linia + "\r\n");

  // A closed file cannot take the line: false, with the reason.
  AnsiString blad;
  EXPECT_FALSE(ZapiszPrzelew(&eksport, &archiwum, r, &blad));
  EXPECT_FALSE(blad.empty());
}
