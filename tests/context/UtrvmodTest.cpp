// The price modifiers: fractions from prices, prices from fractions, the
// form change, percent texts and their parse, the price-change bounds.
#include "context/Utrvmod.h"
#include "framework/Utrvwder.h"

#include <gtest/gtest.h>

#define EXPECT_LICZBA(a, b) EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), 1e-9)

namespace {

TEST(Modyfikatory, FractionsFromTwoPricesAndPricesFromFractions) {
  struct Przypadek {
    const char* opis;
    int rodzaj;  // 0 margin, 1 wholesale discount, 2 night surcharge
    unsigned char opcja;
    Extended cena1, cena2;  // the prices as UstalZCen takes them
    Extended v;
    bool ok;
    Extended podstawa, wynik;  // ObliczCene(podstawa)
  };
  // With option 1 the gain is divided by the first price, 2.50 / 10 = 0.25; with option 0 by the
  // second, 2.50 / 12.50 = 0.2. A sale price of 0 is counted as 0.01, so the markup is 0.01 / 10 -
  // 1 = -0.999 and the call returns false.
  const Przypadek przypadki[] = {
      {"markup", 0, 1, 10.00L, 12.50L, 0.25L, true, 10.00L, 12.50L},
      {"margin", 0, 0, 10.00L, 12.50L, 0.2L, true, 10.00L, 12.50L},
      {"wholesale", 1, 0, 100.00L, 90.00L, 0.1L, true, 100.00L, 90.00L},
      {"night", 2, 1, 10.00L, 12.00L, 0.2L, true, 10.00L, 12.00L},
      {"sale price 0", 0, 1, 10.00L, 0, -0.999L, false, 10.00L, 0.01L},
  };
  for (const auto& p : przypadki) {
    bool ok = false;
    Extended wynik = 0;
    if (p.rodzaj == 0) {
      TTRVMarza m(p.opcja);
      ok = m.UstalZCen(nullptr, p.cena1, p.cena2);
      EXPECT_LICZBA(m.GetWartosc(), p.v) << p.opis;
      wynik = m.ObliczCene(p.podstawa);
    } else if (p.rodzaj == 1) {
      TTRVRabatHurtowy r(p.opcja);
      ok = r.UstalZCen(nullptr, p.cena1, p.cena2);
      EXPECT_LICZBA(r.GetWartosc(), p.v) << p.opis;
      wynik = r.ObliczCene(p.podstawa);
    } else {
      TTRVNarzutNocny n(p.opcja);
      ok = n.UstalZCen(nullptr, p.cena1, p.cena2);
      EXPECT_LICZBA(n.GetWartosc(), p.v) << p.opis;
      wynik = n.ObliczCene(p.podstawa);
    }
    EXPECT_EQ(ok, p.ok) << p.opis;
    EXPECT_LICZBA(wynik, p.wynik) << p.opis;
  }
  // The fraction before fitting reaches the caller.
  TTRVMarza m(0);
  // The price 0.004 is also raised to 0.01, so the raw margin is 1 - 1000 = -999, far outside what
  // the object can hold.
  Extended surowy = 0;
  EXPECT_FALSE(m.UstalZCen(&surowy, 10.00L, 0.004L));
  EXPECT_LICZBA(surowy, 1 - 10.00L / 0.01L);
}

TEST(Modyfikatory, BoundsFormChangeAndDiscounts) {
  TTRVRabatIlosciowy ilosciowy;
  // The quantity discount is held between 0 and 0.9999 and rounded to four places.
  ilosciowy.SetWartosc(1.5L);
  EXPECT_LICZBA(ilosciowy.GetWartosc(), 0.9999L);
  ilosciowy.SetWartosc(0.123456L);
  EXPECT_LICZBA(ilosciowy.GetWartosc(), 0.1235L);
  ilosciowy.SetWartosc(-0.2L);
  EXPECT_LICZBA(ilosciowy.GetWartosc(), 0);

  TTRVMarza m(1);
  m.SetWartosc(0.25L);
  // Changing the form keeps the price relation: 0.25 / 1.25 = 0.2, and back 0.2 / 0.8 = 0.25.
  m.UstawOpcje(false);
  EXPECT_EQ(m.Opcja, 0);
  EXPECT_LICZBA(m.GetWartosc(), 0.2L);
  m.UstawOpcje(true);
  EXPECT_LICZBA(m.GetWartosc(), 0.25L);
  // Setting the form already in force must convert nothing; a second conversion would give 0.25 /
  // 0.75.
  m.UstawOpcje(true);
  EXPECT_LICZBA(m.GetWartosc(), 0.25L);
  TTRVMarza duza(0);
  // The largest margin still converts to a finite markup: 0.9999 / 0.0001 = 9999.
  duza.SetWartosc(0.9999L);
  duza.UstawOpcje(true);
  EXPECT_LICZBA(duza.GetWartosc(), 9999);

  TTRVRabatKontrahenta rabat;
  rabat.SetWartosc(0.2L);
  EXPECT_LICZBA(rabat.CenaPoRabacie(100), 80);
  EXPECT_LICZBA(rabat.CenaPrzedRabatem(80), 100);
}

TEST(Modyfikatory, PercentTexts) {
  struct Przypadek {
    Extended v;
    int miejsca;
    bool zawsze, zProcentem;
    const char* tekst;
  };
  // 0.00004 rounds to zero when stored, so its text is empty unless zawsze asks for it. The places
  // are held between 0 and 2: 5 gives 12,50 and -1 gives 13.
  const Przypadek przypadki[] = {
      {0.00004L, 2, false, true, ""},   {0.00004L, 2, true, true, "0,00 %"}, {0.125L, 5, true, false, "12,50"},
      {0.125L, 0, true, true, "13 %"},  {0.125L, -1, false, false, "13"},    {0, 1, false, false, ""},
  };
  for (const auto& p : przypadki) {
    TTRVRabatKontrahenta r;
    r.SetWartosc(p.v);
    EXPECT_EQ(r.FormatujTekst(p.miejsca, p.zawsze, p.zProcentem), p.tekst) << static_cast<double>(p.v);
  }
  TTRVRabatKontrahenta r;
  r.SetWartosc(0.125L);
  // The texts shown have the user's separator; the text to edit keeps the point.
  EXPECT_EQ(r.GetTekst(), "12.5");
  EXPECT_EQ(r.GetTekstZProcentem(), "12,5 %");
  EXPECT_EQ(r.GetTekstDwaMiejsca(), "12,50");
}

TEST(Modyfikatory, SetTekstParsesAPercentOrRaises2402KeepingTheValue) {
  for (const char* tekst : {"12,5", "12.5", " 12.5 "}) {
    TTRVRabatKontrahenta r;
    r.SetTekst(tekst);
    EXPECT_LICZBA(r.GetWartosc(), 0.125L) << tekst;
  }
  TTRVRabatKontrahenta r;
  // A known value set first, to show that neither refused text changes it.
  r.SetWartosc(0.05L);
  try {
    // This text is a proper number outside the range, so the error has no inner exception; "abc"
    // fails in parsing and carries one.
    r.SetTekst("100");
    FAIL() << "100 % accepted";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2402);
    EXPECT_EQ(e.TekstDodatkowy, "Dopuszczalny zakres:\r\n0 % .. 99,99 %");
    EXPECT_EQ(e.Inner(), nullptr);
  }
  EXPECT_LICZBA(r.GetWartosc(), 0.05L);
  try {
    r.SetTekst("abc");
    FAIL() << "abc accepted";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2402);
    EXPECT_NE(e.Inner(), nullptr);
  }
  EXPECT_LICZBA(r.GetWartosc(), 0.05L);
  TTRVMarza m(1);
  try {
    // The range in the message follows the class and its option: a markup may be negative and go
    // far above 100 %.
    m.ZglosBladZakresu(nullptr);
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.TekstDodatkowy, "Dopuszczalny zakres:\r\n-99,99 % .. 99999999,99 %");
  }
}

TEST(Modyfikatory, PriceChangeBounds) {
  TTRVMarginesZmianyCen margines;
  margines.SetWartosc(0.1L);
  margines.SetKwota(-3);
  EXPECT_LICZBA(margines.Kwota, 0);
  struct Przypadek {
    Extended cena;
    bool dol, gora;
    Extended kwota;
    bool zmieniona;
    Extended po;
  };
  // Around 100.00 a margin of 0.1 gives bounds of 90 and 110, each applied only if its switch is
  // on. The amount widens them after rounding to 2.00: 86 is raised to 88, and 111 passes under
  // 112.
  const Przypadek przypadki[] = {
      {85.00L, true, false, 0, true, 90.00L},   {95.00L, true, false, 0, false, 95.00L},
      {85.00L, false, true, 0, false, 85.00L},  {115.00L, false, true, 0, true, 110.00L},
      {86.00L, true, true, 2.004L, true, 88.00L}, {111.00L, true, true, 2, false, 111.00L},
  };
  for (const auto& p : przypadki) {
    margines.SetKwota(p.kwota);
    // Ogranicz overwrites its argument, so it works on a copy and CzyWMarginesie below is asked
    // about the original price.
    Extended cena = p.cena;
    EXPECT_EQ(margines.Ogranicz(cena, p.dol, 100.00L, p.gora, 2300, false), p.zmieniona)
        << static_cast<double>(p.cena);
    EXPECT_LICZBA(cena, p.po);
    EXPECT_EQ(margines.CzyWMarginesie(p.dol, p.gora, 100.00L, p.cena, 2300, false), !p.zmieniona);
  }
  // Compared gross: net 70.00 at 23 % is 86.10 against a bound of 110.70.
  margines.SetKwota(0);
  Extended cena = 70.00L;
  EXPECT_TRUE(margines.Ogranicz(cena, true, 100.00L, false, 2300, true));
  // The price comes back net, 110.70 / 1.23 = 90.00, with a tolerance of half a hundredth for
  // rounding on the way.
  EXPECT_NEAR(static_cast<double>(cena), 90.00, 0.005);
}

}  // namespace
