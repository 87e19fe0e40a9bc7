// Saved goods filters on a database built from schema/: the goods their
// parameter conditions exclude, the saves with their conditions and category
// chunks, reading back, copying, the description and the delete.
#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Dtrvpara.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/support/KodBledu.h"
#include "tests/goods/TowaryDbTestSupport.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using trvtest::KodBledu;

namespace {

void Zbior(TVelSetOfIntegers& z, std::initializer_list<int> wartosci) {
  z.Clear();
  for (int w : wartosci) z.Add(w);
}

std::vector<int> Wektor(const TVelSetOfIntegers& z) {
  std::vector<int> v;
  for (int i = 0; i < z.GetCount(); ++i) v.push_back(z.GetValues(i));
  return v;
}

// Kolor (list 1 czerwony, 2 zielony, 4 niebieski), Rozmiar (range 30..50),
// Obcas (range 0..10); Obuwie holds Kolor (default 2) and Rozmiar (default
// 40), Odzież holds Kolor (default 1) only.
class Filtry : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Kolor', 0, 0, 0),"
                  " (5, 'Rozmiar', 1, 30, 50), (8, 'Obcas', 1, 0, 10)");
    baza->ExecSQL("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (3, 2, 1, 'zielony'),"
                  " (3, 1, 2, 'czerwony'), (3, 4, 3, 'niebieski')");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Obuwie'), (6, 'Odzież')");
    baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 3, 1, 2), (4, 5, 2, 40),"
                  " (6, 3, 1, 1)");
    UtworzWykazy();
    g = MakeDataModule<TDmTRVGrupa>(nullptr, wykazy.get());
  }
  void TearDown() override {
    g.reset();
    WykazyDbTest::TearDown();
  }
  void Warunek(int parId, std::initializer_list<int> wartosci) {
    TVelSetOfIntegers z;
    Zbior(z, wartosci);
    g->UstawWarunek(&z, parId);
  }
  std::vector<int> Wykluczone() {
    wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
    TVelSetOfIntegers z;
    const int ile = g->WyznaczTowary(&z);
    EXPECT_EQ(ile, z.GetCount());
    return Wektor(z);
  }
  std::string Opis() {
    AnsiString opis;
    g->OpisFiltru(opis);
    return opis;
  }

  TDataModulePtr<TDmTRVGrupa> g;
};

// Goods: 20 Obuwie red 42; 21 Obuwie without values (defaults green, 40);
// 22 Obuwie blue 35; 23 Odzież red (Rozmiar stored although Odzież lacks
// it); 24 without a category; 25 Odzież without values (default red).
class Rozwiazanie : public Filtry {
protected:
  void SetUp() override {
    Filtry::SetUp();
    baza->ExecSQL("insert into Towar (TowId, Nazwa, KatId, Zmiana) values (20, 'Półbuty męskie', 4, getdate()),"
                  " (21, 'Kozaki damskie', 4, getdate()), (22, 'Trampki', 4, getdate()),"
                  " (23, 'Kurtka zimowa', 6, getdate()), (24, 'Sznurówki', NULL, getdate()),"
                  " (25, 'Płaszcz', 6, getdate())");
    baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (20, 3, 1), (20, 5, 42), (22, 3, 4),"
                  " (22, 5, 35), (23, 3, 1), (23, 5, 42), (24, 3, 1)");
  }
};

TEST_F(Rozwiazanie, ConditionsExcludeGoodsByStoredValuesAndCategoryDefaults) {
  EXPECT_EQ(Wykluczone(), (std::vector<int>{}));  // no conditions: nothing excluded

  struct Przypadek {
    std::vector<std::pair<int, std::vector<int>>> warunki;
    std::vector<int> wykluczone;
  };
  const Przypadek przypadki[] = {
      // Red: 21 by its default green, 22 blue; 24 has no category; 23, 25 pass.
      {{{3, {1}}}, {21, 22, 24}},
      // Red or green.
      {{{3, {1, 2}}}, {22, 24}},
      // A size: Odzież lacks Rozmiar, so 23 is out despite its stored 42.
      {{{5, {40, 45}}}, {22, 23, 24, 25}},
      // Both: only 20 passes.
      {{{3, {1, 2}}, {5, {41, 50}}}, {21, 22, 23, 24, 25}},
      // Values no longer on the list leave nothing: no node, nothing excluded.
      {{{3, {7, 9}}}, {}},
      // A range outside the parameter's bounds normalises to nothing.
      {{{5, {60, 70}}}, {}},
      // A condition on a parameter no category holds excludes every item.
      {{{8, {2, 3}}}, {20, 21, 22, 23, 24, 25}},
      // A deleted parameter restricts nothing.
      {{{99, {1}}}, {}},
  };
  for (const auto& p : przypadki) {
    g->WyczyscWarunki();
    std::string opis;
    for (const auto& [parId, wartosci] : p.warunki) {
      TVelSetOfIntegers z;
      for (int w : wartosci) z.Add(w);
      g->UstawWarunek(&z, parId);
      opis += std::to_string(parId) + ":" + std::to_string(wartosci.size()) + " ";
    }
    EXPECT_EQ(Wykluczone(), p.wykluczone) << opis;
  }
}

TEST_F(Rozwiazanie, ManyConditionParametersReadEveryValue) {
  // 255 parameters with conditions: the query reads the values of all of them.
  baza->ExecSQL("with recursive n(x) as (select 100 union all select x + 1 from n where x < 353)"
                " insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) select x, 'P' || x, 1, 0, 9 from n");
  for (int p = 100; p < 354; ++p) Warunek(p, {0, 9});
  Warunek(3, {1});
  EXPECT_EQ(Wykluczone(), (std::vector<int>{20, 21, 22, 23, 24, 25}));
  baza->ExecSQL("delete from Parametr where ParId >= 100");
  EXPECT_EQ(Wykluczone(), (std::vector<int>{21, 22, 24}));
}

TEST_F(Filtry, SavingWritesNormalisedConditionsAndCategoryChunks) {
  baza->ExecSQL("with recursive n(x) as (select 100 union all select x + 1 from n where x < 129)"
                " insert into Kategoria (KatId, Nazwa) select x, 'Kategoria ' || x from n");
  g->UstawNazwe("   ");
  AnsiString brak;
  EXPECT_EQ(KodBledu([&] { g->Zapisz(); }, &brak), 2880);
  EXPECT_EQ(brak, "Należy wprowadzić unikalną nazwę dla grupy");
  g->UstawNazwe(" Buty czerwone ");
  g->UstawOpis(" na zimę ");
  Warunek(3, {1, 9});   // 9 is not on the list
  Warunek(5, {5, 5});   // below the range: 30..5 is empty
  Warunek(8, {5});      // one row
  Warunek(99, {1});     // a deleted parameter
  TVelSetOfIntegers kategorie;
  for (int k = 100; k < 125; ++k) kategorie.Add(k);
  kategorie.Add(77);  // no such category
  g->UstawKategorie(&kategorie);
  EXPECT_EQ(g->IleKategorii(), 25);
  g->Zapisz();
  const std::string id = std::to_string(g->GetId());
  EXPECT_EQ(Tekst("select Nazwa || '|' || Opis from GrupaTow where GrId = " + id), "Buty czerwone|na zimę");
  EXPECT_EQ(Tekst("select group_concat(ParId || '=' || Wartosc, ' ') from (select * from GrWartosc where GrId = " + id +
                  " order by ParId, Wartosc)"),
            "3=1 8=5");
  EXPECT_EQ(Tekst("select group_concat(Typ, ' ') from (select Typ from Zasob where Tabela = 1011 and Id = " + id +
                  " order by Typ)"),
            "Kategorie000000000 TowaryBezKategorii");
  EXPECT_EQ(Tekst("select count(*) from RejestrZmian"), "0");

  // 26 categories: two chunks, the second with one id.
  kategorie.Add(125);
  g->UstawKategorie(&kategorie);
  g->Zapisz();
  EXPECT_EQ(Tekst("select group_concat(Typ || '=' || Sciezka, ' ') from (select * from Zasob where Tabela = 1011"
                  " and Typ like 'Kat%' order by Typ)"),
            "Kategorie000000000=100;101;102;103;104;105;106;107;108;109;110;111;112;113;114;115;116;117;118;119;120;"
            "121;122;123;124 Kategorie000000001=125");

  // Read back.
  auto wczytany = MakeDataModule<TDmTRVGrupa>(nullptr, wykazy.get());
  wczytany->Wczytaj(g->GetId());
  EXPECT_EQ(wczytany->IleKategorii(), 26);
  EXPECT_EQ(wczytany->GetKategoria(25), 125);
  EXPECT_EQ(wczytany->GetKategoria(26), -1);
  EXPECT_FALSE(wczytany->TowaryBezKategorii);
  TVelSetOfIntegers z;
  EXPECT_EQ(wczytany->GetParametry(&z), 2);
  EXPECT_EQ(wczytany->GetWarunek(&z, 8), 1);

  // Goods without a category: no chunk written; stored chunks are ignored.
  g->TowaryBezKategorii = true;
  g->Zapisz();
  EXPECT_EQ(Tekst("select group_concat(Typ || '=' || Sciezka, ' ') from Zasob where Tabela = 1011"),
            "TowaryBezKategorii=1");
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1011, " + id + ", 'Kategorie000000000', '4;6')");
  wczytany->Wczytaj(g->GetId());
  EXPECT_TRUE(wczytany->TowaryBezKategorii);
  EXPECT_EQ(wczytany->IleKategorii(), 0);
  baza->ExecSQL("update Zasob set Sciezka = '0' where Typ = 'TowaryBezKategorii'");
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1011, " + id +
                ", 'Kategorie000000001', 'x;6;77'), (1011, " + id + ", 'KategorieX', '100')");
  wczytany->Wczytaj(g->GetId());
  EXPECT_EQ(Wektor(wczytany->Kategorie), (std::vector<int>{4, 6}));

  // A reused name.
  auto drugi = MakeDataModule<TDmTRVGrupa>(nullptr, wykazy.get());
  drugi->UstawNazwe("buty czerwone");
  AnsiString opis;
  EXPECT_EQ(KodBledu([&] { drugi->Zapisz(); }, &opis), 2881);
  EXPECT_EQ(opis, "Któraś z innych grup towarowych w konfiguracji już ma taką nazwę. Id = " + id);
  EXPECT_TRUE(drugi->CzyNowy());
}

TEST_F(Filtry, CopyDeleteAndTheConditionsOfTheElement) {
  baza->ExecSQL("insert into GrupaTow (GrId, Nazwa, Opis) values (7, 'Zimowe', '')");
  baza->ExecSQL("insert into GrWartosc (GrId, ParId, Wartosc) values (7, 3, 1), (7, 3, 2), (7, 5, 35), (7, 5, 40)");
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1011, 7, 'TowaryBezKategorii', '0'),"
                " (1011, 7, 'Kategorie000000000', '4;6')");
  g->Wczytaj(7);
  TVelSetOfIntegers z;
  EXPECT_EQ(g->GetParametry(&z), 2);
  EXPECT_TRUE(g->CzyWarunkiParametrow());
  TVelSetOfIntegers inne;
  Zbior(inne, {8, 9});
  EXPECT_FALSE(g->CzyWarunkiWsrodParametrow(&inne));
  TVelSetOfIntegers puste;
  EXPECT_FALSE(g->CzyWarunkiWsrodParametrow(&puste));

  auto kopia = MakeDataModule<TDmTRVGrupa>(nullptr, wykazy.get());
  kopia->KopiujZ(g.get());
  EXPECT_EQ(kopia->GetId(), 7);
  EXPECT_FALSE(kopia->CzyNowy());
  EXPECT_EQ(kopia->GetNazwa(), "Zimowe");
  EXPECT_EQ(kopia->GetWarunek(&z, 5), 2);
  EXPECT_EQ(Wektor(kopia->Kategorie), (std::vector<int>{4, 6}));
  g->TowaryBezKategorii = true;
  kopia->KopiujZ(g.get());
  EXPECT_TRUE(kopia->TowaryBezKategorii);
  EXPECT_EQ(kopia->IleKategorii(), 0);

  TVelSetOfIntegers tylkoKolor;
  Zbior(tylkoKolor, {3});
  kopia->UsunWarunkiSpoza(&tylkoKolor);
  EXPECT_EQ(kopia->GetParametry(&z), 1);
  EXPECT_TRUE(kopia->CzyWarunkiWsrodParametrow(&tylkoKolor));
  kopia->WyczyscWarunki();
  EXPECT_FALSE(kopia->CzyWarunkiParametrow());
  EXPECT_EQ(g->GetParametry(&z), 2);  // the copy is a copy

  UsunFiltr(baza.get(), 7);
  EXPECT_EQ(Tekst("select (select count(*) from GrupaTow) || '/' || (select count(*) from GrWartosc) || '/' ||"
                  " (select count(*) from Zasob where Tabela = 1011)"),
            "0/0/2");
  // Inside a caller's transaction the caller commits.
  baza->StartTransakcji();
  UsunFiltr(baza.get(), 8);
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  baza->WycofTransakcji();
}

TEST_F(Filtry, TheDescriptionOfAFilter) {
  baza->ExecSQL("with recursive n(x) as (select 100 union all select x + 1 from n where x < 129)"
                " insert into Kategoria (KatId, Nazwa) select x, 'Kategoria ' || x from n");
  auto kategorie = [&](int n) {
    TVelSetOfIntegers z;
    for (int k = 100; k < 100 + n; ++k) z.Add(k);
    g->UstawKategorie(&z);
  };
  EXPECT_EQ(Opis(), "");
  for (const auto& [n, opis] : {std::pair<int, std::string>{2, "2 kategorie"},
                                {5, "5 kategorii"},
                                {12, "12 kategorii"},
                                {14, "14 kategorii"},
                                {22, "22 kategorie"},
                                {25, "25 kategorii"}}) {
    kategorie(n);
    EXPECT_EQ(Opis(), opis) << n;
  }
  TVelSetOfIntegers obuwie;
  Zbior(obuwie, {4});
  g->UstawKategorie(&obuwie);
  Warunek(3, {2, 1});
  EXPECT_EQ(Opis(), "Obuwie; Kolor: czerwony, zielony");
  Warunek(5, {5, 5});
  EXPECT_EQ(Opis(), "Obuwie; Kolor: czerwony, zielony; Rozmiar: 5");
  Warunek(5, {3, 8});
  EXPECT_EQ(Opis(), "Obuwie; Kolor: czerwony, zielony; Rozmiar: od 3 do 8");
  Warunek(4, {1});  // a deleted parameter: marked, and the rest skipped
  EXPECT_EQ(Opis(), "Obuwie; Kolor: czerwony, zielony, <p?\?\?>");
  g->TowaryBezKategorii = true;
  g->WyczyscWarunki();
  EXPECT_EQ(Opis(), "towary bez kategorii");
  g->UstawOpis("  Moje ulubione ");
  EXPECT_EQ(Opis(), "Moje ulubione");
  // A category deleted after it was chosen.
  g->UstawOpis("");
  g->TowaryBezKategorii = false;
  g->Kategorie.Clear();
  g->Kategorie.Add(55);
  EXPECT_EQ(Opis(), "<k?\?\?>");
}

}  // namespace
