/*
 * Checks the table layout model: a list of offered values, and a list of columns that each hold
 * values, a width and an optional sum. Values are copied by name from the offer into columns, and
 * a column without a name of its own shows the caption of its first value. The column list keeps
 * the widths within a hundred in total, can drop what a new offer lacks, and can be copied whole.
 */
#include "framework/Utrvkolt.h"
#include "qx7data/Mdataerr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reads the widths in column order so that a whole layout is compared at once.
std::vector<int> Szerokosci(const TTRVListaKolumnTabeli& lista) {
  std::vector<int> w;
  for (int i = 0; i < lista.GetIlosc(); ++i) w.push_back(lista.GetKolumne(i)->GetSzerokosc());
  return w;
}

TEST(Utrvkolt, ValuesKeepNormalisedNamesAndCaptions) {
  TTRVListaDanychKolumnyTabeli dane;
  // Dodaj returns the index of the new value and trims both texts; a blank caption is replaced by
  // the name. Lookups trim too and ignore letter case.
  EXPECT_EQ(dane.Dodaj(" Kwota ", "  Kwota brutto ", 4, 1, nullptr), 0);
  EXPECT_EQ(dane.Dodaj("Nazwa", "   ", 0, 0, &dane), 1);
  EXPECT_EQ(dane.GetDane(0)->GetNazwa(), "Kwota");
  EXPECT_EQ(dane.GetDane(0)->GetTytul(), "Kwota brutto");
  EXPECT_EQ(dane.GetDane(1)->GetTytul(), "Nazwa");
  // Pole is just carried along: the address of the list serves here as a recognisable pointer.
  EXPECT_EQ(dane.GetDane(1)->Pole, &dane);
  EXPECT_EQ(dane.Znajdz("KWOTA"), 0);
  EXPECT_EQ(dane.Znajdz(" nazwa"), 1);
  EXPECT_EQ(dane.Znajdz("Brak"), -1);
  EXPECT_EQ(dane.GetDane(2), nullptr);
  EXPECT_EQ(dane.GetDane(-1), nullptr);
  EXPECT_THROW(dane.Dodaj("Zła nazwa", "", 0, 0, nullptr), EMDataError);
  dane.Usun(5);
  dane.Usun(0);
  // One value is left of the two added: the refused name was not stored, and removing the absent
  // index 5 did nothing.
  EXPECT_EQ(dane.GetIlosc(), 1);
  dane.Wyczysc();
  EXPECT_EQ(dane.GetIlosc(), 0);
}

TEST(Utrvkolt, ColumnTakesTheCaptionOfItsFirstValueAndCopiesFromTheOffer) {
  TTRVListaDanychKolumnyTabeli oferta;
  oferta.Dodaj("Nazwa", "Kontrahent", 0, 0, nullptr);
  oferta.Dodaj("Kwota", "Kwota", 4, 1, &oferta);
  oferta.Dodaj("Suma", "Razem", 4, 1, nullptr);

  TTRVListaKolumnTabeli lista;
  // A name of blanks counts as none, so the column stays nameless until its first value brings the
  // caption "Kontrahent". The second value does not change it, and a name set later replaces it.
  TTRVKolumnaTabeli* k = lista.GetKolumne(lista.DodajKolumne("  "));
  EXPECT_EQ(k->GetNazwa(), "");
  EXPECT_EQ(k->DodajZListy("nazwa", &oferta), 0);
  EXPECT_EQ(k->GetNazwa(), "Kontrahent");
  EXPECT_EQ(k->DodajZListy("Brak", &oferta), -1);
  EXPECT_EQ(k->DodajZListy("Kwota", &oferta), 1);
  EXPECT_EQ(k->GetDane(1)->Typ, 4);
  EXPECT_EQ(k->GetDane(1)->Wyrownanie, 1);
  EXPECT_EQ(k->GetDane(1)->Pole, &oferta);
  EXPECT_EQ(k->GetNazwa(), "Kontrahent");
  k->UstawNazwe(" Odbiorca ");
  EXPECT_EQ(k->GetNazwa(), "Odbiorca");

  k->UstawSumeZListy("Brak", &oferta);
  EXPECT_EQ(k->GetSuma(), nullptr);
  k->UstawSumeZListy("Suma", &oferta);
  ASSERT_NE(k->GetSuma(), nullptr);
  EXPECT_EQ(k->GetSuma()->GetTytul(), "Razem");
  k->UsunSume();
  EXPECT_EQ(k->GetSuma(), nullptr);
  EXPECT_EQ(lista.GetKolumne(1), nullptr);
}

TEST(Utrvkolt, WidthsNeverAddUpToMoreThanAHundred) {
  // The width set last wins, and the excess comes off the column before it. With 50, 30 and then
  // 40 the total would be 120, so 30 shrinks to 10 and the first column stays at 50. A single
  // width is first held between 0 and 100: 120 becomes 100, then gives up 10 to its neighbour.
  const struct {
    std::vector<int> dane;
    std::vector<int> wynik;
  } przypadki[] = {
      {{50, 30, 40}, {50, 10, 40}},
      {{25, 25, 25, 25}, {25, 25, 25, 25}},
      {{120, 10}, {90, 10}},
      {{-5, 70, 40}, {0, 60, 40}},
      {{100, 100, 100}, {0, 0, 100}},
  };
  for (const auto& p : przypadki) {
    TTRVListaKolumnTabeli lista;
    for (size_t i = 0; i < p.dane.size(); ++i) lista.DodajKolumne("K" + std::to_string(i));
    for (size_t i = 0; i < p.dane.size(); ++i) lista.GetKolumne(static_cast<int>(i))->UstawSzerokosc(p.dane[i]);
    EXPECT_EQ(Szerokosci(lista), p.wynik) << ::testing::PrintToString(p.dane);
  }
}

TEST(Utrvkolt, AgreeingWithTheOfferDropsWhatItLacks) {
  TTRVListaDanychKolumnyTabeli oferta;
  oferta.Dodaj("A", "Alfa", 0, 0, nullptr);
  oferta.Dodaj("B", "Beta", 0, 0, nullptr);

  TTRVListaKolumnTabeli lista;
  TTRVKolumnaTabeli* k0 = lista.GetKolumne(lista.DodajKolumne(""));
  k0->Dodaj("X", "Iks", 0, 0, nullptr);
  k0->Dodaj("B", "Beta", 0, 0, nullptr);
  TTRVKolumnaTabeli* k1 = lista.GetKolumne(lista.DodajKolumne("Druga"));
  k1->Dodaj("Y", "Igrek", 0, 0, nullptr);
  TTRVKolumnaTabeli* k2 = lista.GetKolumne(lista.DodajKolumne("Trzecia"));
  k2->Dodaj("A", "Alfa", 0, 0, nullptr);
  k2->UstawSume("Z", "Zet", 4, 1, nullptr);
  EXPECT_EQ(k0->GetNazwa(), "Iks");

  // X and Y are missing from the offer. The first column keeps B, and also the name it took from
  // X; the second loses its single value and goes away; the third loses just its sum. The result
  // tells whether columns are left, so the empty offer below gives false. Columns are fetched from
  // the list again afterwards, because a removed one leaves its old pointer dangling.
  EXPECT_TRUE(lista.UzgodnijZDanymi(&oferta));
  ASSERT_EQ(lista.GetIlosc(), 2);
  EXPECT_EQ(lista.GetKolumne(0)->GetIlosc(), 1);
  EXPECT_EQ(lista.GetKolumne(0)->GetDane(0)->GetNazwa(), "B");
  EXPECT_EQ(lista.GetKolumne(0)->GetNazwa(), "Iks");
  EXPECT_EQ(lista.GetKolumne(1)->GetNazwa(), "Trzecia");
  EXPECT_EQ(lista.GetKolumne(1)->GetSuma(), nullptr);

  TTRVListaDanychKolumnyTabeli pusta;
  EXPECT_FALSE(lista.UzgodnijZDanymi(&pusta));
  EXPECT_EQ(lista.GetIlosc(), 0);
}

TEST(Utrvkolt, CopyKeepsValuesWidthsAndSumsAndLeavesEmptyColumnsOut) {
  TTRVListaKolumnTabeli zrodlo;
  TTRVKolumnaTabeli* a = zrodlo.GetKolumne(zrodlo.DodajKolumne("A"));
  a->Dodaj("A1", "", 1, 1, nullptr);
  a->Dodaj("A2", "", 0, 0, nullptr);
  a->UstawSume("SA", "Suma", 4, 1, nullptr);
  zrodlo.DodajKolumne("Pusta");
  TTRVKolumnaTabeli* b = zrodlo.GetKolumne(zrodlo.DodajKolumne("B"));
  b->Dodaj("B1", "", 0, 0, nullptr);
  a->UstawSzerokosc(70);
  b->UstawSzerokosc(30);

  TTRVListaKolumnTabeli kopia;
  // This column must be gone after copying, since Kopiuj replaces the contents instead of adding
  // to them.
  kopia.DodajKolumne("Stara");
  kopia.Kopiuj(&zrodlo);
  ASSERT_EQ(kopia.GetIlosc(), 2);
  EXPECT_EQ(kopia.GetKolumne(0)->GetNazwa(), "A");
  EXPECT_EQ(kopia.GetKolumne(0)->GetIlosc(), 2);
  EXPECT_EQ(kopia.GetKolumne(0)->GetDane(1)->GetNazwa(), "A2");
  ASSERT_NE(kopia.GetKolumne(0)->GetSuma(), nullptr);
  // The copy has a sum object of its own, so changing or removing one does not touch the other.
  EXPECT_NE(kopia.GetKolumne(0)->GetSuma(), a->GetSuma());
  EXPECT_EQ(kopia.GetKolumne(0)->GetSuma()->GetNazwa(), "SA");
  EXPECT_EQ(kopia.GetKolumne(1)->GetNazwa(), "B");
  EXPECT_EQ(kopia.GetKolumne(1)->GetSuma(), nullptr);
  // A copied column has to name the new list as its owner, not the source.
  EXPECT_EQ(kopia.GetKolumne(1)->GetLista(), &kopia);
  EXPECT_EQ(Szerokosci(kopia), (std::vector<int>{70, 30}));
}

}  // namespace
