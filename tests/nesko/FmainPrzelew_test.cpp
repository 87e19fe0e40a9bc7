// Nesko's transfer line: the fields, their cleaning and cuts, the amount and
// date texts, and the whole line converted to the file's code page, compared
// byte by byte with lines written by hand from the format.
#include "editions/nesko/FmainPrzelew.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace nesko;

namespace {

TPrzelew Przelew() {
  TPrzelew p;
  p.KontoFirmy = "95102010260000050201234567";
  p.KontoOdbiorcy = "61109010140000071219812874";
  p.Nazwa = "Hurtownia Żak";
  p.Miasto = "Łódź";
  p.Ulica = "Polna 1";
  p.Kod = "90-950";
  p.Kwota = 1234.5;
  p.TypPrzelewu = 1;
  p.Tytul = "FV/1/2024";
  p.Data = EncodeDate(2024, 3, 19);
  return p;
}

}  // namespace

TEST(NeskoPrzelew, AmountAndDateTexts) {
  const struct {
    Extended kwota;
    const char* tekst;
  } kwoty[] = {{1234.5L, "1234,50"}, {69.5L, "69,50"}, {0, "0,00"}, {0.005L, "0,01"}, {1234567.891L, "1234567,89"}};
  for (const auto& c : kwoty) EXPECT_EQ(TekstKwoty(c.kwota), c.tekst) << c.tekst;
  EXPECT_EQ(TekstDaty(EncodeDate(2024, 3, 19)), "19-03-2024");
  EXPECT_EQ(TekstDaty(EncodeDate(2005, 11, 1)), "01-11-2005");
}

TEST(NeskoPrzelew, TitlesAndFieldsAreCleanedAndCut) {
  const std::string n140(140, 'N');
  const struct {
    std::string nrDok, tytul;
  } tytuly[] = {
      {"FV/1", "FV/1"},
      {n140, n140},
      // Longer numbers are cut, never split by "|".
      {n140 + "XYZ", n140},
      {"FV|12|2024", "FV/12/2024"},
      {"FV\r\n1", "FV  1"},
      // Characters, not bytes.
      {std::string(139, 'a') + "żó", std::string(139, 'a') + "ż"},
  };
  for (const auto& c : tytuly) EXPECT_EQ(TytulDokumentu(c.nrDok), c.tytul) << c.nrDok;
  EXPECT_EQ(OczyscPole("A|B\rC\nD\"E"), "A/B C D\"E");
}

TEST(NeskoPrzelew, PayeeAccountIsTheAccountPartOfTheSplit) {
  const struct {
    const char* konto;
    const char* wynik;
  } konta[] = {
      {"61 1090 1014 0000 0712 1981 2874", "61109010140000071219812874"},
      {"PL61 1090 1014 0000 0712 1981 2874", "61109010140000071219812874"},
      {"  61-1090-1014-0000-0712-1981-2874 ", "61109010140000071219812874"},
      {"", ""},
      {"123", "123"},
  };
  for (const auto& c : konta) EXPECT_EQ(KontoZTekstu(c.konto), c.wynik) << c.konto;
}

TEST(NeskoPrzelew, LineInWindowsAndLatinII) {
  TPrzelew p = Przelew();
  const std::string windows =
      "1|95102010260000050201234567|61109010140000071219812874|Hurtownia \xAF" "ak|\xA3\xF3" "d\x9F|Polna 1|90-950|"
      "1234,50|1|FV/1/2024|19-03-2024|";
  EXPECT_EQ(LiniaPrzelewu(p, 0, 0), windows);
  const std::string latin2 =
      "1|95102010260000050201234567|61109010140000071219812874|Hurtownia \xBD" "ak|\x9D\xA2" "d\xAB|Polna 1|90-950|"
      "1234,50|1|FV/1/2024|19-03-2024|";
  EXPECT_EQ(LiniaPrzelewu(p, 0, 1), latin2);
  // The title's letters are converted too, and "Elixir" is 2.
  p.Tytul = "Zażółć";
  p.TypPrzelewu = 2;
  EXPECT_NE(LiniaPrzelewu(p, 0, 1).find("|1234,50|2|Za\xBE\xA2\x88\x86|19-03-2024|"), std::string::npos);
}

TEST(NeskoPrzelew, PayeeFieldsAreTrimmedCutAndCleaned) {
  TPrzelew p = Przelew();
  p.Nazwa = "  Przedsiębiorstwo Handlowo|Usługowe \"Dąb\" Kowalski  ";
  p.Miasto = "Kędzierzyn-Koźle Śródmieście Północ Wschód";
  p.Ulica = "ul. Księcia Józefa Poniatowskiego 123/45";
  p.Kod = " 47-200 ";
  p.KontoOdbiorcy = "";
  p.KontoFirmy = "";
  const std::string linia = LiniaPrzelewu(p, 0, 0);
  // 40, 32, 32 and 6 characters; an empty account leaves an empty field.
  const std::string oczekiwana =
      "1|||Przedsi\xEA" "biorstwo Handlowo/Us\xB3ugowe \"D\xB9" "b\"|K\xEA" "dzierzyn-Ko\x9F" "le \x8Cr\xF3"
      "dmie\x9C" "cie P\xF3\xB3|ul. Ksi\xEA" "cia J\xF3" "zefa Poniatowskieg|47-200|1234,50|1|FV/1/2024|19-03-2024|";
  EXPECT_EQ(linia, oczekiwana);
}

TEST(NeskoPrzelew, AnAmountBeyondTheFieldAndControlCharacters) {
  TPrzelew p = Przelew();
  p.Kwota = 9999999999999.99L;
  EXPECT_NE(LiniaPrzelewu(p, 0, 0).find("|9999999999999,99|"), std::string::npos);
  p.Kwota = 1e108L;
  EXPECT_THROW(LiniaPrzelewu(p, 0, 0), Exception);
  p = Przelew();
  p.Nazwa = std::string("Hurtownia\tŻak\x1A") + '\0' + "Sp";
  p.Tytul = "FV\x01/1";
  const std::string linia = LiniaPrzelewu(p, 0, 0);
  EXPECT_NE(linia.find("|Hurtownia \xAF" "ak  Sp|"), std::string::npos) << linia;
  EXPECT_NE(linia.find("|FV /1|"), std::string::npos) << linia;
}

// A character the code page lacks may take more than one byte in its plain
// form ("ß" is "ss" in ASCII): every field is cut as the file holds it.
TEST(NeskoPrzelew, EveryFieldFitsItsWidthAfterTheConversion) {
  TPrzelew p = Przelew();
  p.Nazwa = std::string(39, 'N') + "ßß";
  p.Miasto = std::string(31, 'M') + "ß";
  p.Ulica = std::string(31, 'U') + "ßx";
  p.Kod = "00-95ß";
  p.Tytul = std::string(139, 'T') + "ß";
  const std::string linia = LiniaPrzelewu(p, 0, 3);
  std::vector<std::string> pola;
  size_t od = 0;
  for (size_t k = linia.find('|'); k != std::string::npos; od = k + 1, k = linia.find('|', od))
    pola.push_back(linia.substr(od, k - od));
  ASSERT_EQ(pola.size(), 11u) << linia;
  EXPECT_EQ(pola[3], std::string(39, 'N') + "s");
  EXPECT_EQ(pola[4], std::string(31, 'M') + "s");
  EXPECT_EQ(pola[5], std::string(31, 'U') + "s");
  EXPECT_EQ(pola[6], "00-95s");
  EXPECT_EQ(pola[9], std::string(139, 'T') + "s");
}
