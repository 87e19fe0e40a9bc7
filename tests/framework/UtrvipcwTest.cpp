/*
 * Checks how numbers travel between typed text, values, shown text, SQL literals and database
 * fields. Typed or device input outside its range is refused with an error code, whereas reading a
 * field clamps the value silently. Rounding goes half away from zero and comes before the range
 * check or the comparison. The separators for shown text are state shared by the formatting
 * functions, so the fixture sets them around each text test. The database fixture below works on
 * single rows selected without a table.
 */
#include "framework/Utrvipcw.h"

#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "tests/support/KodBledu.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using trvtest::KodBledu;

// Grouped texts in these tests use a blank and a comma, as a Polish system does.
class UtrvipcwTest : public ::testing::Test {
protected:
  // The formatting functions take no separator argument and read what was set here. Some tests
  // change it midway, so each one starts by setting it again.
  void SetUp() override { UstawSystemoweSeparatory(' ', ','); }
  void TearDown() override { UstawSystemoweSeparatory(0, 0); }
};

// One reading case: with blad 0 the value is compared, otherwise the error code is expected and
// wartosc is ignored.
struct ZTekstu {
  const char* opis;
  std::function<Extended(const AnsiString&)> czytaj;
  const char* tekst;
  Extended wartosc;
  int blad;
};

TEST_F(UtrvipcwTest, CzytanieZTekstu) {
  // Binds the number of places and the sign flag, so that quantities fit the one-argument
  // signature of the table. The capture is by value because d and ujemne are gone once the outer
  // lambda returns.
  auto ilosc = [](int d, bool ujemne) {
    return [=](const AnsiString& t) { return IloscZTekstu(t, d, ujemne); };
  };
  // Comma and point both read as the decimal separator, and outer blanks are dropped. 2405 stands
  // for text that is no number, 2406 for a value out of range. A quantity has at most three
  // places, so 0.0004 read with 4 places gives 0. A rate must be above zero, while a price may be
  // 0.
  const ZTekstu przypadki[] = {
      {"kwota", KwotaZTekstu, "9999999999.99", 9999999999.99L, 0},
      {"kwota", KwotaZTekstu, "-9999999999,99", -9999999999.99L, 0},
      {"kwota", KwotaZTekstu, "10000000000", 0, 2406},
      {"kwota", KwotaZTekstu, "-10000000000", 0, 2406},
      {"kwota", KwotaZTekstu, "  12,345  ", 12.35L, 0},
      {"kwota", KwotaZTekstu, "abc", 0, 2405},
      {"kwota", KwotaZTekstu, "", 0, 2405},
      {"cena", CenaZTekstu, "-1", 0, 2406},
      {"cena", CenaZTekstu, "0", 0, 0},
      {"cena", CenaZTekstu, "4.999", 5, 0},
      {"ilość ze znakiem", ilosc(3, true), "-1", -1, 0},
      {"ilość bez znaku", ilosc(3, false), "-1", 0, 2406},
      {"ilość 0 miejsc", ilosc(0, false), "2,5", 3, 0},
      {"ilość 4 miejsca", ilosc(4, false), "0.0004", 0, 0},
      {"ilość", ilosc(3, false), "9999999999.999", 9999999999.999L, 0},
      {"kurs", KursZTekstu, "0", 0, 2406},
      {"kurs", KursZTekstu, "0,0001", 0.0001L, 0},
      {"kurs", KursZTekstu, "4.12345", 4.1235L, 0},
  };
  for (const ZTekstu& p : przypadki) {
    if (p.blad == 0) {
      EXPECT_EQ(p.czytaj(p.tekst), p.wartosc) << p.opis << " " << p.tekst;
    } else {
      EXPECT_EQ(KodBledu([&] { p.czytaj(p.tekst); }), p.blad) << p.opis << " " << p.tekst;
    }
  }
}

TEST_F(UtrvipcwTest, BladFormatuNiesieBladParsera) {
  bool inner = false;
  EXPECT_EQ(KodBledu([] { KwotaZTekstu("12 zł"); }, &inner), 2405);
  EXPECT_TRUE(inner);
  // Preset to true because a range refusal has no parser error beneath it and must turn the flag
  // off. Before that, 1e10 fails as a format and not as a range, since exponents are not read.
  inner = true;
  EXPECT_EQ(KodBledu([] { KwotaZTekstu("1e10"); }, &inner), 2405);
  // The limit passed in is itself refused: the text equals 1e10.
  EXPECT_EQ(KodBledu([] { LiczbaZTekstu("10000000000", 2, 0, 1e10L); }, &inner), 2406);
  EXPECT_FALSE(inner);
}

// Numbers from outside: each kind's range, the field named in the refusal,
// no exponent in a typed text.
TEST_F(UtrvipcwTest, LiczbyZZewnatrzMajaZakresRodzaju) {
  using R = TTRVRodzajLiczby;
  // Here 2415 means unreadable text and 2416 a value out of range, so 1e15 gives the first and the
  // same number in digits the second. The weight limit of 2147483,647 is the largest signed 32-bit
  // integer counted in thousandths; one thousandth more is refused.
  struct Przypadek {
    R rodzaj;
    const char* tekst;
    Extended wartosc;
    int blad;
  } przypadki[] = {
      {R::Procent, "3000000000", 0, 2416}, {R::Procent, "-1000", -1000, 0},  {R::Procent, "12,345", 12.35L, 0},
      {R::Waga, "2147483,647", 2147483.647L, 0}, {R::Waga, "2147483,648", 0, 2416}, {R::Waga, "-1", 0, 2416},
      {R::Ilosc, "1e15", 0, 2415},       {R::Ilosc, "1000000000000000", 0, 2416}, {R::Cena, "-5", 0, 2416},
      {R::Punkty, "1e3", 0, 2415},       {R::Punkty, "-5000", -5000, 0},   {R::Punkty, "1e20", 0, 2415},
      {R::Licznik, "2147483648", 0, 2416}, {R::PunktyBazowe, "10001", 0, 2416}, {R::PunktyBazowe, "-1", -1, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    AnsiString opis;
    if (p.blad == 0) {
      EXPECT_EQ(LiczbaZZakresu(p.tekst, p.rodzaj, "Strata"), p.wartosc);
      continue;
    }
    EXPECT_EQ(KodBledu([&] { LiczbaZZakresu(p.tekst, p.rodzaj, "Strata"); }, &opis), p.blad);
    // The code alone is not enough: the message has to carry the field name in Polish quotation
    // marks so that the user can find the field.
    EXPECT_NE(opis.find("„Strata”"), AnsiString::npos) << opis;
  }
  AnsiString opis;
  EXPECT_EQ(KodBledu([] { LiczbaZZakresu("1001", R::Procent, "Strata"); }, &opis), 2416);
  // The limits in the message go through the separators of the fixture, hence the blank between
  // thousands and the comma.
  EXPECT_EQ(opis, "Pole „Strata” przyjmuje wartości od -1 000,00 do 1 000,00.");
}

TEST_F(UtrvipcwTest, WartosciOdUrzadzenSprawdzaZakresPrzedZawezeniem) {
  using R = TTRVRodzajLiczby;
  AnsiString opis;
  // The check has to see the full value: cut to 16 bits, 70000 would become 4464 and pass as lying
  // between -1 and 10000.
  EXPECT_EQ(KodBledu([] { CalkowitaZZakresu(70000, R::PunktyBazowe, "Stawka 1"); }, &opis), 2058);
  EXPECT_EQ(opis, "Stawka 1: 70 000 (dopuszczalne wartości od -1 do 10 000).");
  EXPECT_EQ(KodBledu([] { CalkowitaZZakresu(-5, R::PunktyBazowe, "Stawka 1"); }), 2058);
  EXPECT_EQ(KodBledu([] { WartoscZZakresu(std::numeric_limits<Extended>::infinity(), R::Cena, "Cena"); }), 2058);
  // Comparisons with NaN are false, so a check asking just "below the minimum or above the
  // maximum" would let it through.
  EXPECT_EQ(KodBledu([] { WartoscZZakresu(NAN, R::Cena, "Cena"); }), 2058);
  EXPECT_EQ(CalkowitaZZakresu(2300, R::PunktyBazowe, "Stawka 1"), 2300);
  EXPECT_EQ(CalkowitaZZakresu(-1, R::PunktyBazowe, "Stawka 1"), -1);
  EXPECT_EQ(KodBledu([] { PrzekroczonyLimitOdpowiedzi("Sterownik podał ponad 1000 parametrów."); }, &opis), 2059);
  EXPECT_EQ(opis, "Sterownik podał ponad 1000 parametrów.");
}

// SQL text has a point whatever the user's separator, up to four places and at least one, so 3
// becomes 3.0 and reads as a real number. A negative value that rounds to zero loses its minus.
TEST_F(UtrvipcwTest, LiczbaDoSQL) {
  EXPECT_EQ(LiczbaDoSQL(12.5L), "12.5");
  EXPECT_EQ(LiczbaDoSQL(3), "3.0");
  EXPECT_EQ(LiczbaDoSQL(-0.12345L), "-0.1235");
  EXPECT_EQ(LiczbaDoSQL(-0.00001L), "0.0");
  EXPECT_EQ(KwotaDoSQL(99999999999.9999L), "99999999999.9999");
  EXPECT_EQ(KodBledu([] { LiczbaDoSQL(1e11L); }), 2006);
  EXPECT_EQ(KodBledu([] { CenaDoSQL(-1e11L); }), 2006);
  // Rounding to four places comes before the check: 99999999999.99996 becomes 100000000000 and is
  // refused, while 99999999999.9999 above still fits.
  EXPECT_EQ(KodBledu([] { IloscDoSQL(99999999999.99996L); }), 2006);
}

// Shared by two tests. For LiczbaNaTekstZSeparatorami the flag grupy turns on the system
// separators; for LiczbaNaTekst it is passed as the flag that pads with zeros to the given places.
struct Tekst {
  bool grupy;
  int miejsca;
  Extended wartosc;
  const char* tekst;
};

TEST_F(UtrvipcwTest, LiczbaNaTekstZSeparatorami) {
  // Places are held between 0 and 4, so 9 acts as 4 and -3 as 0. The minus is decided after
  // rounding: -0.004999 shows as 0,00 but -0.005 as -0,01. Without the flag the text has a point
  // and no groups.
  const Tekst przypadki[] = {
      {true, 2, 1234567.891L, "1 234 567,89"},
      {true, 2, -1234.5L, "-1 234,50"},
      {true, 2, 0, "0,00"},
      {true, 2, -0.001L, "0,00"},
      {true, 2, -0.004999L, "0,00"},
      {true, 2, -0.005L, "-0,01"},
      {true, 2, 999.995L, "1 000,00"},
      {true, 2, 123, "123,00"},
      {true, 0, 1000, "1 000"},
      {true, 0, -999999.5L, "-1 000 000"},
      {true, 4, 12345.67891L, "12 345,6789"},
      {true, 9, 1.234567L, "1,2346"},
      {true, 2, 99999999999.99L, "99 999 999 999,99"},
      {false, 2, 1234.5L, "1234.50"},
      {false, 2, -0.001L, "0.00"},
      {false, 0, 2.5L, "3"},
      {false, -3, 2.5L, "3"},
  };
  for (const Tekst& p : przypadki)
    EXPECT_EQ(LiczbaNaTekstZSeparatorami(p.grupy, p.miejsca, p.wartosc), p.tekst)
        << p.grupy << " " << p.miejsca << " " << static_cast<double>(p.wartosc);
}

TEST_F(UtrvipcwTest, TekstyRodzin) {
  EXPECT_EQ(KwotaNaTekst(true, -1234.567L), "-1 234,57");
  EXPECT_EQ(CenaNaTekst(false, 5), "5.00");
  EXPECT_EQ(WartoscNaTekst(true, 1000.001L), "1 000,00");
  EXPECT_EQ(KursNaTekst(true, 4.12345L), "4,1235");
  // The rate counts hundredths of a percent: 2300 is 23 %, so 1000 becomes 1230. A rate of -1 adds
  // no tax.
  EXPECT_EQ(CenaBruttoNaTekst(2300, true, 1000), "1 230,00");
  EXPECT_EQ(CenaBruttoNaTekst(-1, false, 1000), "1000.00");
}

TEST_F(UtrvipcwTest, SeparatorTysiecySpozaAsciiToSpacja) {
  // A no-break space as the thousands separator comes out as a plain blank, and so does 0x202F
  // below. An ASCII separator such as the point is kept, and the decimal separator is kept even
  // outside ASCII.
  UstawSystemoweSeparatory(0xA0, ',');
  EXPECT_EQ(KwotaNaTekst(true, 1234.5L), "1 234,50");
  UstawSystemoweSeparatory('.', ',');
  EXPECT_EQ(KwotaNaTekst(true, 1234.5L), "1.234,50");
  UstawSystemoweSeparatory(0x202F, 0x00B7);
  EXPECT_EQ(KwotaNaTekst(true, 1234.5L), "1 234\u00B750");
}

TEST_F(UtrvipcwTest, LiczbaNaTekst) {
  // Without padding, 0 places does not mean a whole number: 1.23456 still shows three places, as
  // 1.235. More than 4 places count as 4, and IloscNaTekst stops at 3.
  const Tekst przypadki[] = {
      {true, 3, 1.5L, "1.500"},       {false, 3, 1.5L, "1.5"},     {false, 0, 1.23456L, "1.235"},
      {true, 0, 2, "2"},              {true, 4, 1.23456L, "1.2346"}, {false, 4, 1.00001L, "1"},
      {true, 7, 1, "1.0000"},
  };
  for (const Tekst& p : przypadki)
    EXPECT_EQ(LiczbaNaTekst(p.miejsca, p.grupy, p.wartosc), p.tekst) << p.miejsca << " " << static_cast<double>(p.wartosc);
  EXPECT_EQ(IloscNaTekst(4, true, 1.23456L), "1.235");
  EXPECT_EQ(IloscNaTekst(2, true, 1.5L), "1.50");
}

// What a window shows of a point form has the user's separator, and the
// text typed back reads; a text that is no number stays as it is.
TEST_F(UtrvipcwTest, LiczbaDlaUzytkownikaIZPowrotem) {
  // The point is replaced when it is the single one, has digits on both sides and the text begins
  // as a number. A tail such as the percent sign or blanks between thousands do no harm, but
  // "v1.5" and "0.1.2" stay as they are.
  const std::pair<const char*, const char*> przypadki[] = {
      {"1.500", "1,500"}, {"-23.50", "-23,50"}, {"12.5 %", "12,5 %"}, {"2", "2"},     {"", ""},
      {"0.1.2", "0.1.2"}, {"v1.5", "v1.5"},     {".5", ".5"},         {"5.", "5."}, {"1 234.5", "1 234,5"},
  };
  for (const auto& [z, na] : przypadki) EXPECT_EQ(LiczbaDlaUzytkownika(z), na) << z;
  // The way there and back: 1.5 is written as 1.500, shown as 1,500 and read again as 1.5.
  EXPECT_DOUBLE_EQ(static_cast<double>(IloscZTekstu(LiczbaDlaUzytkownika(IloscNaTekst(3, true, 1.5L)), 3, false)), 1.5);
  // A separator the parser does not know reads too.
  UstawSystemoweSeparatory(0x202F, 0x00B7);
  EXPECT_EQ(LiczbaDlaUzytkownika("23.50"), "23\u00B750");
  EXPECT_DOUBLE_EQ(static_cast<double>(KwotaZTekstu("23\u00B750")), 23.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(KwotaZTekstu("23.50")), 23.5);
  UstawSystemoweSeparatory(',', '.');
  EXPECT_EQ(LiczbaDlaUzytkownika("23.50"), "23.50");
}

TEST_F(UtrvipcwTest, Kursy) {
  // Operands are rounded to four places first: 4.12345 becomes 4.1235, and twice that is 8.247
  // rather than 8.2469. A first rate of 0 counts as 0.0001, giving 0.0005 for 5, but the second
  // factor has no such floor. A spread of 1.5 is cut to 0.9999, so 4 becomes 4 times 1.9999, or
  // 7.9996. Division by zero gives 0.
  struct {
    Extended (*f)(Extended, Extended);
    Extended a, b, wynik;
  } const dwa[] = {
      {IloczynKursow, 0, 5, 0.0005L},
      {IloczynKursow, 4.12345L, 2, 8.247L},
      {IloczynKursow, 2, 0.00004L, 0},
      {KursZeSpreadem, 4, 0.01L, 4.04L},
      {KursBezSpreadu, 4.04L, 0.01L, 4},
      {KursZeSpreadem, 4, 1.5L, 7.9996L},
      {KursBezSpreadu, 1, -5, 10000},
      {Iloraz, 5, 0, 0},
      {Iloraz, 5, 2, 2.5L},
      {Iloczyn, 1.5L, 3, 4.5L},
  };
  for (const auto& p : dwa) EXPECT_EQ(p.f(p.a, p.b), p.wynik) << static_cast<double>(p.a);
  // A rate of zero or less counts as 0.0001, whose inverse is 10000. At the other end 1/100000
  // would round to 0, so the result is raised to 0.0001.
  EXPECT_EQ(KursOdwrotny(0), 10000);
  EXPECT_EQ(KursOdwrotny(-3), 10000);
  EXPECT_EQ(KursOdwrotny(3.9876L), 0.2508L);
  EXPECT_EQ(KursOdwrotny(100000), 0.0001L);
}

TEST_F(UtrvipcwTest, Spread) {
  struct {
    Extended spread, wynik;
    bool pozaZakresem;
  } const przypadki[] = {
      {0.125L, 0.125L, false}, {1.5L, 0.9999L, true},     {-1.5L, -0.9999L, true},
      {0.9999L, 0.9999L, false}, {-0.99994L, -0.9999L, false}, {0.123456L, 0.1235L, false},
  };
  // PoprawSpread changes its argument in place, so each mode gets its own copy: false clamps to
  // ±0.9999, true throws 2414 instead. -0.99994 rounds to -0.9999 before the check and is
  // therefore within range.
  for (const auto& p : przypadki) {
    Extended s = p.spread;
    PoprawSpread(s, false);
    EXPECT_EQ(s, p.wynik) << static_cast<double>(p.spread);
    Extended t = p.spread;
    EXPECT_EQ(KodBledu([&] { PoprawSpread(t, true); }), p.pozaZakresem ? 2414 : 0);
  }
  // The text is in percent and the result a fraction, so -100 means -1 and falls outside the limit
  // of -0.9999.
  EXPECT_EQ(SpreadZTekstu("12,5"), 0.125L);
  EXPECT_EQ(SpreadZTekstu("-99.99"), -0.9999L);
  EXPECT_EQ(KodBledu([] { SpreadZTekstu("150"); }), 2414);
  EXPECT_EQ(KodBledu([] { SpreadZTekstu("-100"); }), 2414);
  // The parser's own error passes unchanged.
  try {
    SpreadZTekstu("abc");
    ADD_FAILURE() << "no error";
  } catch (const ETRVWDError&) {
    ADD_FAILURE() << "wrapped";
  } catch (const Exception&) {
  }
  EXPECT_EQ(SpreadNaTekst(2, 0.125L), "12.50");
  EXPECT_EQ(SpreadNaTekst(0, 0.125L), "12.5");
  // The spread is clamped before it is shown, so 1.5 gives 99.99, and the places stop at two.
  EXPECT_EQ(SpreadNaTekst(5, 1.5L), "99.99");
}

TEST_F(UtrvipcwTest, Porownania) {
  // Both sides are rounded before they are compared: 1.004 equals 1.00, but 1.005 becomes 1.01.
  // Quantities stop at three places even when 5 are asked for, so 1.0004 equals 1 there and is
  // greater with PorownajZaokraglone at 4.
  EXPECT_EQ(PorownajKwoty(1.004L, 1.0L), 0);
  EXPECT_EQ(PorownajKwoty(1.005L, 1.0L), 1);
  EXPECT_EQ(PorownajKwoty(-1.005L, -1.0L), -1);
  EXPECT_EQ(PorownajIlosci(5, 1.0004L, 1.0L), 0);
  EXPECT_EQ(PorownajZaokraglone(4, 1.0004L, 1.0L), 1);
  // Net prices are compared by their rounded gross: 1.004 at 23 % is 1.23492, or 1.23, the same as
  // for 1.00, while 1.01 gives 1.24.
  EXPECT_EQ(PorownajCenyBrutto(2300, 1.0L, 1.004L), 0);
  EXPECT_EQ(PorownajCenyBrutto(2300, 1.0L, 1.01L), -1);
}

TEST_F(UtrvipcwTest, CenaNettoZTekstuBrutto) {
  EXPECT_NEAR(static_cast<double>(CenaNettoZTekstuBrutto("123", 2300)), 100.0, 1e-12);
  EXPECT_EQ(CenaNettoZTekstuBrutto("12,30", -1), 12.3L);
  EXPECT_EQ(KodBledu([] { CenaNettoZTekstuBrutto("-1", 2300); }), 2406);
}

class UtrvipcwDbTest : public trvtest::DbTest {
protected:
  // One row of the database with the given columns.
  TKMQuery* Wiersz(const std::string& kolumny) {
    trvtest::Otworz(q, *baza, "select " + kolumny);
    return &q;
  }
  TKMQuery q;
};

TEST_F(UtrvipcwDbTest, CzytaniePolaPrzycinaBezBledu) {
  // Nothing here throws: null reads as 0, a value too large as the largest one allowed, and a
  // negative one as 0 where no sign is accepted. The last argument but one of LiczbaZPola being 2
  // raises zero to the smallest step, which at 0 places is 1. A rate of 0 stays 0, although typed
  // text refuses it.
  struct {
    const char* wyrazenie;
    std::function<Extended(TMField*)> czytaj;
    Extended wartosc;
  } const przypadki[] = {
      {"null", [](TMField* p) { return IloscZPola(p, false); }, 0},
      {"2e11", [](TMField* p) { return IloscZPola(p, true); }, 99999999999.999L},
      {"-2e11", [](TMField* p) { return IloscZPola(p, true); }, -99999999999.999L},
      {"-5", [](TMField* p) { return IloscZPola(p, false); }, 0},
      {"1.23456", [](TMField* p) { return IloscZPola(p, false); }, 1.235L},
      {"-1.005", KwotaZPola, -1.01L},
      {"2e11", KwotaZPola, 99999999999.99L},
      {"-2e11", KwotaZPola, -99999999999.99L},
      {"1.23456", CenaZPola, 1.2346L},
      {"-3", CenaZPola, 0},
      {"-3.00004", [](TMField* p) { return WartoscZPola(p, true); }, -3},
      {"-3", [](TMField* p) { return WartoscZPola(p, false); }, 0},
      {"0", KursZPola, 0},
      {"4.12345", KursZPola, 4.1235L},
      {"-0.5", SpreadZPola, -0.5L},
      {"2e11", SpreadZPola, 99999999999.9999L},
      {"7.5", [](TMField* p) { return LiczbaZPola(p, 9, 2, 1e11L); }, 7.5L},
      {"0", [](TMField* p) { return LiczbaZPola(p, 0, 2, 1e11L); }, 1},
      // An infinite REAL (the database keeps 1e999 as one) is clamped too.
      {"1e999", KwotaZPola, 99999999999.99L},
      {"-1e999", [](TMField* p) { return IloscZPola(p, true); }, -99999999999.999L},
      {"-1e999", CenaZPola, 0},
  };
  for (const auto& p : przypadki) {
    TKMQuery* zapytanie = Wiersz(std::string(p.wyrazenie) + " as X");
    EXPECT_EQ(p.czytaj(zapytanie->FieldByName("X")), p.wartosc) << p.wyrazenie;
    zapytanie->Close();
  }
}

TEST_F(UtrvipcwDbTest, ZapisDoPola) {
  // Fields hold REAL values, as the database does.
  TMField* pole = Wiersz("12.345 as K")->FieldByName("K");
  // Writing keeps four places even for an amount, while reading rounds to two: -1.23456 is stored
  // as -1.2346 and read as -1.23. The previous amount is still the loaded 12.345, rounded to
  // 12.35, after both writes.
  UstawKwote(pole, 99999999999.9999L);
  EXPECT_DOUBLE_EQ(pole->GetAsFloat(), 99999999999.9999);
  UstawKwote(pole, -1.23456L);
  EXPECT_DOUBLE_EQ(pole->GetAsFloat(), -1.2346);
  EXPECT_EQ(KwotaZPola(pole), -1.23L);
  EXPECT_EQ(PoprzedniaKwotaZPola(pole), 12.35L);

  // A refused value leaves the field as it was.
  const struct {
    Extended wartosc;
  } odrzucone[] = {{1e11L}, {-1e11L}, {99999999999.99996L}, {1e300L}};
  for (const auto& o : odrzucone) {
    EXPECT_EQ(KodBledu([&] { UstawLiczbeWPolu(pole, o.wartosc); }), 2006) << static_cast<double>(o.wartosc);
    EXPECT_DOUBLE_EQ(pole->GetAsFloat(), -1.2346);
  }
}

TEST_F(UtrvipcwDbTest, DodajIlosc) {
  TMField* pole = Wiersz("1.5 as I, null as N")->FieldByName("I");
  // The sum is kept to three places, so adding 0.0004 leaves 1.5 unchanged. A null field counts as
  // 0, which is why adding 2 to it below gives 2.
  DodajIlosc(pole, 0.0004L);
  EXPECT_DOUBLE_EQ(pole->GetAsFloat(), 1.5);
  DodajIlosc(pole, -2.25L);
  EXPECT_DOUBLE_EQ(pole->GetAsFloat(), -0.75);
  TMField* pusta = q.FieldByName("N");
  DodajIlosc(pusta, 2);
  EXPECT_EQ(IloscZPola(pusta, true), 2);
}

}  // namespace
