// The HomeCash line: payer name from "Firma", payee, title and the fields.
#include "controls/Cfgparam.h"
#include "editions/lutmar/FmainHomeCash.h"
#include "export/Cpelt1Platnik.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Codepage.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace trvtest;

TEST(HomeCashFirma, PayerNameJoinsItsParts) {
  struct Przypadek {
    std::string nazwa, ulica, kod, miasto, wynik;
  };
  // The postcode brings its own blank behind it: a city after it makes two blanks, no city leaves
  // one at the end, and without a postcode the city follows after one. The literals are broken
  // after \xA9 because the next letter, b, would be read as part of the hex number.
  const std::vector<Przypadek> przypadki{
      {"Sklep Alfa", "Polna 1", "00-950", "Radom", "Sklep Alfa Polna 1 00-950  Radom"},
      // Only a name and a postcode: a trailing blank.
      {"Sklep Alfa", "", "00-950", "", "Sklep Alfa 00-950 "},
      {"Sklep Alfa", "", "", "Radom", "Sklep Alfa Radom"},
      {"Sklep Alfa", "", "", "", "Sklep Alfa"},
      // Longer than a line of 35: the name and the address on two lines.
      {"Przedsiębiorstwo Handlowe Alfa", "ul. Długa 12", "00-950", "Warszawa",
       "Przedsi\xA9" "biorstwo Handlowe Alfa|ul. D\x88uga 12 00-950  Warszawa"},
      {"Przedsiębiorstwo Handlowe „Sezam”", "ul. Floriańska 15", "31-019", "Kraków",
       "Przedsi\xA9" "biorstwo Handlowe 'Sezam'|ul. Floria\xE4ska 15 31-019  Krak\xA2w"},
      // Each line is cut to 35 characters.
      {std::string(40, 'N'), "", "", "", std::string(35, 'N')},
      {std::string(30, 'N'), std::string(40, 'U'), "", "", std::string(30, 'N') + "|" + std::string(35, 'U')},
      // Cleaned: quotes, bars and line ends.
      {"\"Alfa\"|Beta\r\n", "", "", "", "'Alfa' Beta  "},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wynik);
    EXPECT_EQ(NazwaFirmyLutmar(p.nazwa, p.ulica, p.kod, p.miasto, 0, 1), p.wynik);
  }
  EXPECT_EQ(NazwaFirmyLutmar("Łódź", "", "", "", 0, 0), "\xA3\xF3\x64\x9F");
}

TEST(HomeCashTytul, TitleIsOneOrTwoLinesOfThirtyFive) {
  const std::string a35(35, 'a'), b35(35, 'b');
  const std::string nr50 = "FV/" + std::string(32, '1') + "/ABCDEFGHIJKLMN";  // 50 characters
  // The case with nr50 and the substr(36) below count on this length: 35 characters, the bar, then
  // 15.
  ASSERT_EQ(nr50.size(), 50u);
  // Exactly 35 characters make no bar, the 36th opens the second line and what follows the 70th is
  // dropped. Bars in the text become blanks, so the one left in the result is the line break.
  const std::vector<std::pair<std::string, std::string>> przypadki{
      {"FV 1/2026", "FV 1/2026"},
      {a35, a35},
      {a35 + "b", a35 + "|b"},
      {nr50, nr50.substr(0, 35) + "|" + nr50.substr(35)},
      {a35 + b35 + "cccc", a35 + "|" + b35},
      {"FV \"1\"|2", "FV '1' 2"},
  };
  for (const auto& [tekst, wynik] : przypadki) EXPECT_EQ(TytulLinii(tekst), wynik) << tekst;
  // The last 15 characters of a 50-character number follow the bar.
  EXPECT_EQ(TytulLinii(nr50).substr(36), "/ABCDEFGHIJKLMN");
  // Characters, not bytes: 36 letters "ż" make 35 and one.
  std::string z;
  for (int i = 0; i < 36; ++i) z += "ż";
  // Called without a code page, the result stays UTF-8, so the first 35 letters are 70 bytes.
  EXPECT_EQ(TytulLinii(z), z.substr(0, 70) + "|ż");
}

TEST(HomeCashOdbiorca, NameAndAddressEachCutToThirtyFive) {
  // The 35th character is the blank before "Spółk"; it stays at the end of the line, as the cut
  // does not trim. Page 3 puts plain letters for the Polish ones.
  const std::string nazwa40 = "Hurtownia Spożywcza Łąka i Synowie Spółk";
  EXPECT_EQ(OdbiorcaLinii(nazwa40, "Polna 1, 00-950 Radom", 0, 3),
            "Hurtownia Spozywcza Laka i Synowie |Polna 1, 00-950 Radom");
  EXPECT_EQ(OdbiorcaLinii("A|B \"C\"", "x\r\ny", 0, 1), "A B 'C'|x  y");
}

TEST(HomeCashLinia, FifteenFieldsInTheirOrder) {
  TPrzelewHomeCash p;
  p.DataPlatnosci = EncodeDate(2026, 3, 5);
  p.Grosze = 12345;
  p.BankFirmy = "10901014";
  p.KontoFirmy = "61109010140000071219812874";
  // The texts are converted here, before the line is built; LiniaHomeCash puts them in as they
  // are, so \xBD and \xBE reach the expected line unchanged.
  p.NazwaFirmy = NazwaFirmyLutmar("Sklep Żak", "", "", "", 0, 1);
  p.KontoOdbiorcy = "65102055610000310200012345";
  p.BankOdbiorcy = "10205561";
  p.Odbiorca = OdbiorcaLinii("Łąka", "Radom", 0, 1);
  // The title in the file's code page like the names.
  p.Tytul = TytulLinii("FV ż/1", 0, 1);
  EXPECT_EQ(LiniaHomeCash(p, 0, 1),
            "110,20260305,12345,10901014,0,\"61109010140000071219812874\",\"65102055610000310200012345\","
            "\"Sklep \xBD" "ak\",\"\x9D\xA5ka|Radom\",0,10205561,\"FV \xBE/1\",\"\",\"\",\"51\"");
  p.Grosze = 0;
  EXPECT_EQ(LiniaHomeCash(p, 0, 1).substr(0, 16), "110,20260305,0,1");
  // Far beyond any 64-bit count of grosze: such an amount raises and no line is returned.
  p.Grosze = 1e110L;
  EXPECT_THROW(LiniaHomeCash(p, 0, 1), Exception);
}

class HomeCashFirmaDb : public DbTest {
protected:
  // Saving replaces the group as a whole: in the test below the second call leaves "Konto" out,
  // and the account saved by the first is then no longer found.
  void Firma(const std::vector<std::pair<std::string, std::string>>& pary) {
    TTRVParametryKonfiguracji zbior;
    for (const auto& [k, v] : pary) zbior.DodajParametr(k, v, 0);
    baza->ZapiszKonfiguracje(&zbior, "Firma");
  }
};

TEST_F(HomeCashFirmaDb, PayerDataComesFromTheGroupFirma) {
  Firma({{"Nazwa1", "Sklep Alfa"}, {"Ulica", "Polna 1"}, {"Kod", "00-950"}, {"Miasto", "Radom"},
         {"Konto", " PL61 1090 1014 0000 0712 1981 2874 "}});
  AnsiString nazwa, bank, konto;
  WczytajDaneFirmyLutmar(baza.get(), 0, 1, RozbijKonto, nazwa, bank, konto);
  EXPECT_EQ(nazwa, "Sklep Alfa Polna 1 00-950  Radom");
  EXPECT_EQ(bank, "10901014");
  EXPECT_EQ(konto, "61109010140000071219812874");

  // Missing parts are empty; a missing "Konto" raises and keeps the account.
  Firma({{"Nazwa1", "Sklep Alfa"}, {"Kod", "00-950"}});
  // The variables still hold the first load's values. The name is already the new one when the
  // missing account raises, so a caller that catches the error has the new name beside the old
  // bank and account.
  EXPECT_ANY_THROW(WczytajDaneFirmyLutmar(baza.get(), 0, 1, RozbijKonto, nazwa, bank, konto));
  EXPECT_EQ(nazwa, "Sklep Alfa 00-950 ");
  EXPECT_EQ(bank, "10901014");
  EXPECT_EQ(konto, "61109010140000071219812874");
}

TEST(HomeCashLinia, WriterEndsTheLineWithCrLf) {
  TempDir dir;
  TMFile plik;
  plik.SetPath(dir.File("HomeCash.pli"));
  plik.Open();
  TPrzelewHomeCash p;
  p.DataPlatnosci = EncodeDate(2026, 1, 31);
  p.Grosze = 1;
  ZapiszPrzelewHomeCash(&plik, p, 0, 0);
  plik.Close();
  EXPECT_EQ(ReadFile(dir.File("HomeCash.pli")), "110,20260131,1,,0,\"\",\"\",\"\",\"\",0,,\"\",\"\",\"\",\"51\"\r\n");
}

TEST(HomeCashLinia, EachCodePageHoldsTheWholeLine) {
  // Written and read back in its page: every byte is the page's, the title
  // converted like the names and cut where the page's stand-ins end.
  const std::string tytul = "KOR/1342/Gołębiewski € " + std::string(12, 'x') + "Żółć…";
  // The title is cut after conversion. In page 0 the euro sign is one character and 20 + 1 + 1 + 1
  // + 12 = 35 ends the first line behind the last x; in the other pages EUR takes three, so two x
  // move to the second line.
  struct Przypadek {
    std::uint8_t cel;
    std::string odbiorca, tytul;
  } przypadki[] = {
      {0, "Łąka|Łódź", "KOR/1342/Gołębiewski € xxxxxxxxxxxx|Żółć…"},
      {1, "Łąka|Łódź", "KOR/1342/Gołębiewski EUR xxxxxxxxxx|xxŻółć..."},
      {2, "Łąka|Łódź", "KOR/1342/Gołębiewski EUR xxxxxxxxxx|xxŻółć..."},
      {3, "Laka|Lodz", "KOR/1342/Golebiewski EUR xxxxxxxxxx|xxZolc..."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(int(p.cel));
    TempDir dir;
    TMFile plik;
    plik.SetPath(dir.File("HomeCash.pli"));
    plik.Open();
    TPrzelewHomeCash przelew;
    przelew.DataPlatnosci = EncodeDate(2026, 1, 31);
    przelew.Grosze = 1;
    przelew.Odbiorca = OdbiorcaLinii("Łąka", "Łódź", 0, p.cel);
    przelew.Tytul = TytulLinii(tytul, 0, p.cel);
    ZapiszPrzelewHomeCash(&plik, przelew, 0, p.cel);
    plik.Close();
    const std::string bajty = ReadFile(dir.File("HomeCash.pli"));
    // Read with the page's table, a field written in a different page would show wrong letters in
    // the comparison below.
    const std::string tekst = CodePageToUtf8(bajty, static_cast<TMCodePage>(p.cel));
    EXPECT_EQ(Utf8ToCodePage(tekst, static_cast<TMCodePage>(p.cel)), bajty);
    EXPECT_EQ(tekst, "110,20260131,1,,0,\"\",\"\",\"\",\"" + p.odbiorca + "\",0,,\"" + p.tytul +
                         "\",\"\",\"\",\"51\"\r\n");
  }
}
