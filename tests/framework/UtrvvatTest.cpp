/*
 * Checks VAT rates as text, arithmetic, a sorted set and database values. A rate is an integer in
 * hundredths of a percent from 0 to 10000, and -1 marks the exempt rate shown as ZW. Text outside
 * that range is refused with 2401, while the arithmetic, the set and field reading clamp it.
 * Loading a set from the table Vat differs again: it skips such rates.
 */
#include "framework/Utrvvat.h"

#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "tests/support/KodBledu.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvexcep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using trvtest::KodBledu;

// One text case; ulamkowe says whether fractions of a percent are kept.
struct TekstStawki {
  const char* tekst;
  bool ulamkowe;
  int stawka;
  int blad;  // the error code expected instead
};

TEST(UtrvvatTest, StawkaVatZTekstu) {
  // Any text starting with "zw" in either letter case is the exempt rate, yet "-1" is refused
  // although -1 is its code. The sign is judged before rounding: "-0,004" fails while "0,004"
  // gives 0. Without fractions the percent is rounded to a whole one, so "0,6" gives 100; with
  // them "5,555" gives 556.
  const TekstStawki przypadki[] = {
      {"23%", false, 2300, 0},   {"23 %", false, 2300, 0},  {" 23 ", false, 2300, 0},
      {"8", false, 800, 0},      {"0", false, 0, 0},        {"100", false, 10000, 0},
      {"5,5", true, 550, 0},     {"5.5 %", true, 550, 0},   {"0,01", true, 1, 0},
      {"zw", false, -1, 0},      {"ZW", true, -1, 0},       {"Zw 8", false, -1, 0},
      {"zW%", false, -1, 0},     {"101", false, 0, 2401},   {"-5", false, 0, 2401},
      {"-0,01", true, 0, 2401},  {"-1", false, 0, 2401},    {"100,01", true, 0, 2401},
      {"abc", false, 0, 2401},   {"", false, 0, 2401},      {"%", false, 0, 2401},
      {"-0,01", false, 0, 2401}, {"-0,4", false, 0, 2401},  {"-0,004", true, 0, 2401},
      {"-0", false, 0, 0},       {"0,4", false, 0, 0},      {"0,6", false, 100, 0},
      {"5,555", true, 556, 0},   {"0,004", true, 0, 0},
  };
  for (const TekstStawki& p : przypadki) {
    if (p.blad == 0) {
      EXPECT_EQ(StawkaVatZTekstu(p.tekst, p.ulamkowe), p.stawka) << p.tekst;
    } else {
      EXPECT_EQ(KodBledu([&] { StawkaVatZTekstu(p.tekst, p.ulamkowe); }), p.blad) << p.tekst;
    }
  }
}

TEST(UtrvvatTest, StawkaVatZTekstuNieLiczbyNiesieBladParsera) {
  bool inner = false;
  EXPECT_EQ(KodBledu([] { StawkaVatZTekstu("dwadzieścia", true); }, &inner), 2401);
  EXPECT_TRUE(inner);
  // Preset to true: 120 is a readable number out of range, so there is no parser error to carry
  // and the flag must be turned off.
  inner = true;
  EXPECT_EQ(KodBledu([] { StawkaVatZTekstu("120", true); }, &inner), 2401);
  EXPECT_FALSE(inner);
}

TEST(UtrvvatTest, StawkaVatNaTekst) {
  // Any negative rate shows as ZW and one above 10000 as 100 %. Trailing zeros go, so 550 is 5.5.
  struct {
    int stawka;
    bool zProcentem;
    const char* tekst;
  } const przypadki[] = {
      {2300, false, "23"}, {2300, true, "23 %"}, {550, false, "5.5"}, {5, true, "0.05 %"},
      {0, true, "0 %"},    {-1, true, "ZW"},     {-7, false, "ZW"},   {12000, true, "100 %"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(StawkaVatNaTekst(static_cast<StawkaVat>(p.stawka), p.zProcentem), p.tekst) << p.stawka;
}

TEST(UtrvvatTest, ArytmetykaVat) {
  // A rate of 20000 counts as 10000, so 100 net gives 200 gross, and a negative one adds no tax.
  // The tax within a gross of 123 at 23 % is 123 * 23 / 123 = 23.
  struct {
    Extended (*f)(StawkaVat, Extended);
    int stawka;
    Extended x, wynik;
  } const przypadki[] = {
      {BruttoZNetto, 2300, 100, 123}, {BruttoZNetto, -1, 100, 100},  {BruttoZNetto, 0, 100, 100},
      {BruttoZNetto, 20000, 100, 200}, {NettoZBrutto, 2300, 123, 100}, {NettoZBrutto, -1, 123, 123},
      {VatZNetto, 2300, 100, 23},     {VatZNetto, -1, 100, 0},       {VatZNetto, 550, 200, 11},
      {VatZBrutto, 2300, 123, 23},    {VatZBrutto, 0, 123, 0},       {VatZBrutto, -9, 123, 0},
  };
  for (const auto& p : przypadki)
    EXPECT_NEAR(static_cast<double>(p.f(static_cast<StawkaVat>(p.stawka), p.x)), static_cast<double>(p.wynik), 1e-12)
        << p.stawka << " " << static_cast<double>(p.x);
}

TEST(UtrvvatTest, ObliczWartosciVat) {
  // dwaMiejsca rounds the unit price and the unit VAT to two places, otherwise to six: 1.234567891
  // becomes 1.234568, and twice that is 2.469136. With zBrutto the unit gross is rounded first:
  // 0.999 gives 1.23, so ten units are 12.30 gross less 2.30 VAT, a net of 10 and not 9.99.
  struct {
    int stawka;
    Extended cena, ilosc;
    bool zBrutto, dwaMiejsca;
    Extended netto, vat;
  } const przypadki[] = {
      {2300, 0.99L, 3, false, true, 2.97L, 0.69L},
      // VAT per unit: 0.2277 rounds to 0.23 before the multiplication.
      {2300, 0.99L, 100, false, true, 99, 23},
      {2300, 10, 3, true, true, 30, 6.9L},
      // Gross 1.23 per unit, VAT 0.23 per unit, net total what is left.
      {2300, 0.999L, 10, true, true, 10, 2.3L},
      {-1, 5, 2, false, true, 10, 0},
      {800, 1.234567891L, 2, false, false, 2.469136L, 0.19753L},
  };
  for (const auto& p : przypadki) {
    // No expected result is -1, so an output left unset would show.
    Extended netto = -1, vat = -1;
    ObliczWartosciVat(static_cast<StawkaVat>(p.stawka), p.cena, p.ilosc, p.zBrutto, p.dwaMiejsca, netto, vat);
    EXPECT_NEAR(static_cast<double>(netto), static_cast<double>(p.netto), 1e-9) << static_cast<double>(p.cena);
    EXPECT_NEAR(static_cast<double>(vat), static_cast<double>(p.vat), 1e-9) << static_cast<double>(p.cena);
  }
}

TEST(UtrvvatTest, ZbiorStawekOdNajwyzszej) {
  // Ascending order is needed at the start: next_permutation stops after the last ordering, so
  // from here the loop goes through all 24 orders of adding.
  std::vector<StawkaVat> wejscie = {-1, 0, 800, 2300};
  do {
    TTRVStawkiVat stawki;
    for (StawkaVat s : wejscie) stawki.Dodaj(s);
    ASSERT_EQ(stawki.GetIlosc(), 4);
    EXPECT_EQ(stawki.GetStawka(0), 2300);
    EXPECT_EQ(stawki.GetStawka(1), 800);
    EXPECT_EQ(stawki.GetStawka(2), 0);
    EXPECT_EQ(stawki.GetStawka(3), -1);
    EXPECT_EQ(stawki.Indeks(800), 1);
  } while (std::next_permutation(wejscie.begin(), wejscie.end()));
}

TEST(UtrvvatTest, ZbiorStawekDodajUsunPorownaj) {
  TTRVStawkiVat a, b;
  a.Dodaj(2300);
  a.Dodaj(2300);
  a.Dodaj(12000);
  a.Dodaj(-7);
  // The repeated 2300 is not added twice, 12000 is stored as 10000 and -7 as -1, which leaves
  // 10000, 2300 and -1.
  EXPECT_EQ(a.GetIlosc(), 3);
  EXPECT_TRUE(a.CzyZawiera(10000));
  EXPECT_TRUE(a.CzyZawiera(-1));
  EXPECT_FALSE(a.CzyZawiera(800));
  EXPECT_EQ(a.Indeks(800), -1);

  b.Dodaj(-1);
  b.Dodaj(10000);
  // The set b still lacks 2300, and a subset is not equal. Once it is added the sets match,
  // although their rates came in a different order.
  EXPECT_FALSE(a.CzyRowne(&b));
  b.Dodaj(2300);
  EXPECT_TRUE(a.CzyRowne(&b));
  EXPECT_FALSE(a.CzyRowne(nullptr));

  // The argument is an index and not a rate: index 0 removes 10000, and 2300 moves up into its
  // place.
  a.Usun(0);  // the highest
  EXPECT_EQ(a.GetStawka(0), 2300);
  EXPECT_FALSE(a.CzyRowne(&b));
  a.Wyczysc();
  EXPECT_EQ(a.GetIlosc(), 0);
}

class UtrvvatDbTest : public trvtest::DbTest {};

TEST_F(UtrvvatDbTest, WczytajDodajeStawkiTabeliVat) {
  baza->ExecSQL("insert into Vat (Stawka) values (800), (2300), (-1), (0), (12000), (-7), (2300)");
  TTRVStawkiVat stawki;
  // This rate is not in the table and must survive, because Wczytaj adds to the set instead of
  // replacing it. With 2300 counted once and 12000 and -7 skipped, five rates remain.
  stawki.Dodaj(500);
  stawki.Wczytaj(baza.get());
  ASSERT_EQ(stawki.GetIlosc(), 5);
  const int oczekiwane[] = {2300, 800, 500, 0, -1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stawki.GetStawka(i), oczekiwane[i]) << i;
  EXPECT_FALSE(stawki.CzyZawiera(10000));  // rates outside -1..10000 are skipped
}

TEST_F(UtrvvatDbTest, WczytajPrzepuszczaBladBazy) {
  baza->ExecSQL("drop table Vat");
  TTRVStawkiVat stawki;
  stawki.Dodaj(2300);
  EXPECT_THROW(stawki.Wczytaj(baza.get()), ETRVBladBazy);
  // The failed load leaves the rate added before it in place.
  EXPECT_EQ(stawki.GetIlosc(), 1);
}

TEST_F(UtrvvatDbTest, StawkaVatZPola) {
  TKMQuery q;
  trvtest::Otworz(q, *baza, "select null as N, 12000 as Duza, -7 as Ujemna, 800 as Osiem");
  // Null reads as 0 and not as exempt, and values beyond the range are clamped to 10000 or -1
  // without an error.
  EXPECT_EQ(StawkaVatZPola(q.FieldByName("N")), 0);
  EXPECT_EQ(StawkaVatZPola(q.FieldByName("Duza")), 10000);
  EXPECT_EQ(StawkaVatZPola(q.FieldByName("Ujemna")), -1);
  EXPECT_EQ(StawkaVatZPola(q.FieldByName("Osiem")), 800);

  // The previous value is the value as loaded, before the current edit.
  TMField* pole = q.FieldByName("Osiem");
  pole->SetAsInteger(2300);
  EXPECT_EQ(StawkaVatZPola(pole), 2300);
  EXPECT_EQ(PoprzedniaStawkaVatZPola(pole), 800);
  TMField* pusta = q.FieldByName("N");
  pusta->SetAsInteger(12000);
  EXPECT_EQ(StawkaVatZPola(pusta), 10000);
  // The field was null when loaded, so its previous rate is 0 even though the current one is now
  // 10000.
  EXPECT_EQ(PoprzedniaStawkaVatZPola(pusta), 0);
}

}  // namespace
