// Goods-description parameters on a database built from schema/: the value
// rules in memory, the saves with the repair of category defaults, the
// disallowed goods values, filter conditions and the delete.
#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "goods/classification/Dtrvlipa.h"
#include "goods/classification/Dtrvpara.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

int KodBledu(const std::function<void()>& f, AnsiString* opis = nullptr) {
  try {
    f();
  } catch (const ETRVWDError& e) {
    if (opis) {
      AnsiString komunikat;
      e.GetTekstyBledu(komunikat, *opis);
    }
    return e.GetKod();
  }
  return 0;
}

class Parametry : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Kolor', 0, 0, 0),"
                  " (5, 'Rozmiar buta', 1, 30, 50)");
    baza->ExecSQL("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (3, 4, 1, 'zielony'),"
                  " (3, 1, 2, 'czerwony'), (3, 2, 3, 'niebieski')");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Obuwie'), (6, 'Odzież')");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  void TearDown() override {
    p.reset();
    wykazy.reset();
    DbTest::TearDown();
  }
  TDmTRVParametr* Parametr(int parId) {
    p.reset();
    p = MakeDataModule<TDmTRVParametr>(nullptr, wykazy.get());
    if (parId >= 0) p->Wczytaj(parId);
    return p.get();
  }
  std::string Tekst(const std::string& sql) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    q.First();
    return q.GetIsEmpty() ? "<brak>" : q.GetField(0)->GetAsString();
  }
  std::vector<int> Zbior(const TVelSetOfIntegers& z) {
    std::vector<int> v;
    for (int i = 0; i < z.GetCount(); ++i) v.push_back(z.GetValues(i));
    return v;
  }

  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVParametr> p;
};

TEST_F(Parametry, NewValuesTakeTheSmallestFreeNumber) {
  Parametr(-1)->DodajWartosc("  czarny  ");
  p->DodajWartosc("biały");
  p->DodajWartosc("szary");
  EXPECT_EQ(p->GetWartosc(0), 0);
  EXPECT_EQ(p->GetWartosc(1), 1);
  EXPECT_EQ(p->GetTekstWartosci(0), "czarny");
  p->UsunWartosc(1);
  p->DodajWartosc("beżowy");
  EXPECT_EQ(p->GetWartosc(2), 1);
  // The same text is accepted when added.
  p->DodajWartosc("szary");
  EXPECT_EQ(p->IleWartosci(), 4);
  p->UstawZakres(true);
  EXPECT_EQ(p->IleWartosci(), 0);
}

TEST_F(Parametry, RepeatedValueOrTextIsRefusedAndKeepsTheRow) {
  Parametr(3);
  ASSERT_EQ(p->IleWartosci(), 3);
  EXPECT_EQ(KodBledu([&] { p->UstawTekstWartosci(0, " CZERWONY "); }), 2872);
  EXPECT_EQ(p->GetTekstWartosci(0), "zielony");
  EXPECT_EQ(KodBledu([&] { p->UstawWartosc(0, 2); }), 2871);
  EXPECT_EQ(p->GetWartosc(0), 4);
  p->UstawTekstWartosci(0, "ZIELONY");
  EXPECT_EQ(p->GetTekstWartosci(0), "ZIELONY");
  AnsiString tekst;
  EXPECT_EQ(p->ZnajdzWartosc(tekst, 2), 2);
  EXPECT_EQ(tekst, "niebieski");
  p->ZamienWartosci(0, 2);
  EXPECT_EQ(p->GetWartosc(0), 2);
  EXPECT_EQ(p->GetWartosc(2), 4);
}

TEST_F(Parametry, BoundsDragEachOther) {
  Parametr(-1)->UstawZakres(true);
  p->UstawWartMax(10);
  p->UstawWartMin(50);
  EXPECT_EQ(p->GetWartMin(), 50);
  EXPECT_EQ(p->GetWartMax(), 50);
  p->UstawWartMax(5);
  EXPECT_EQ(p->GetWartMin(), 5);
  EXPECT_EQ(p->GetWartMax(), 5);
}

TEST_F(Parametry, SaveChecksNameAndValues) {
  AnsiString opis;
  Parametr(-1)->UstawNazwe("   ");
  p->DodajWartosc("lniany");
  EXPECT_EQ(KodBledu([&] { p->Zapisz(); }), 2873);
  p->UstawNazwe("Kolor ");
  EXPECT_EQ(KodBledu([&] { p->Zapisz(); }, &opis), 2874);
  EXPECT_EQ(opis, "Któryś z innych parametrów w konfiguracji już ma taką nazwę. Id = 3");
  Parametr(-1)->UstawNazwe("Materiał");
  EXPECT_EQ(KodBledu([&] { p->Zapisz(); }), 2875);
  p->DodajWartosc("bawełna");
  p->DodajWartosc("len");
  p->ZamienWartosci(0, 1);
  p->Zapisz();
  const int id = p->GetId();
  EXPECT_EQ(Tekst("select group_concat(Wartosc || ':' || KolejnoscListy || ':' || Tekst, ' ') from (select * from"
                  " ParWartosc where ParId = " +
                  std::to_string(id) + " order by KolejnoscListy)"),
            "1:1:len 0:2:bawełna");
  EXPECT_NE(Tekst("select ParWartosc from Konfig where ParGrupa = 'ZmianyKonfiguracji' and"
                  " ParNazwa = 'KategorieIParametry'"),
            "<brak>");
  // The parameter's own name is no clash.
  Parametr(3)->UstawNazwe(" Kolor");
  p->Zapisz();
}

TEST_F(Parametry, SavingRepairsCategoryDefaults) {
  baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 5, 1, 120), (6, 5, 1, -5),"
                " (4, 3, 2, 1), (6, 3, 2, 2)");
  Parametr(5)->UstawWartMin(0);
  p->UstawWartMax(100);
  p->Zapisz();
  EXPECT_EQ(Tekst("select group_concat(WartDom, ',') from (select WartDom from KatParam where ParId = 5 order by KatId)"),
            "100,0");
  // Value 1 goes: its default becomes the lowest number left (2), not the first in the list (4).
  Parametr(3);
  AnsiString tekst;
  p->UsunWartosc(p->ZnajdzWartosc(tekst, 1));
  p->Zapisz();
  EXPECT_EQ(Tekst("select group_concat(WartDom, ',') from (select WartDom from KatParam where ParId = 3 order by KatId)"),
            "2,2");
}

TEST_F(Parametry, DisallowedGoodsValuesBeyondTheListInSql) {
  baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar) values (7, 'Wzór', 0)");
  baza->ExecSQL("with recursive n(x) as (select 1 union all select x + 1 from n where x < 300)"
                " insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) select 7, x, x, 'wzór ' || x from n");
  baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 7, 1, 1), (4, 5, 2, 30)");
  baza->ExecSQL("insert into Towar (TowId, Nazwa, KatId) values (20, 'Półbuty męskie', 4), (21, 'Kurtka', 6),"
                " (22, 'Bez kategorii', NULL), (23, 'Kozaki damskie', 4)");
  baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (20, 7, 290), (21, 7, 999), (22, 7, 999),"
                " (20, 5, 40), (21, 5, 99), (22, 5, 99)");
  int towId = -1, wartosc = -1;
  EXPECT_FALSE(Parametr(7)->ZnajdzWartoscNiedozwolona(towId, wartosc));
  EXPECT_FALSE(Parametr(5)->ZnajdzWartoscNiedozwolona(towId, wartosc));
  baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (23, 7, 301), (23, 5, 51)");
  EXPECT_TRUE(Parametr(7)->ZnajdzWartoscNiedozwolona(towId, wartosc));
  EXPECT_EQ(towId, 23);
  EXPECT_EQ(wartosc, 301);
  EXPECT_TRUE(Parametr(5)->ZnajdzWartoscNiedozwolona(towId, wartosc));
  EXPECT_EQ(wartosc, 51);
  TVelIntegerIndex domyslne;
  EXPECT_EQ(p->PobierzWartosciDomyslne(&domyslne), 1);
  EXPECT_FALSE(Parametr(-1)->ZnajdzWartoscNiedozwolona(towId, wartosc));
}

TEST_F(Parametry, FilterConditionsFollowTheParameter) {
  struct Przypadek {
    int parId;
    std::vector<int> warunek, wynik;
  };
  baza->ExecSQL("update Parametr set WartMin = 0, WartMax = 100 where ParId = 5");
  const Przypadek przypadki[] = {
      {5, {}, {0, 100}}, {5, {150, 200}, {}}, {5, {30}, {30}}, {5, {-20, 30, 60}, {0, 60}}, {3, {1, 3, 4, 9}, {1, 4}},
  };
  for (const auto& c : przypadki) {
    TVelSetOfIntegers w;
    for (int x : c.warunek) w.Add(x);
    Parametr(c.parId)->NormalizujWarunek(&w);
    EXPECT_EQ(Zbior(w), c.wynik) << c.parId << " " << c.warunek.size();
  }
}

TEST_F(Parametry, DeleteOnlyWhatNoCategoryHolds) {
  baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 3, 1, 1)");
  baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (20, 3, 1), (20, 5, 40)");
  baza->ExecSQL("insert into GrupaTow (GrId, Nazwa) values (1, 'Buty zimowe')");
  baza->ExecSQL("insert into GrWartosc (GrId, ParId, Wartosc) values (1, 3, 1), (1, 5, 30), (1, 5, 40)");
  int katId = -1;
  AnsiString nazwa;
  EXPECT_TRUE(ZnajdzKategorieParametru(baza.get(), 3, katId, nazwa));
  EXPECT_EQ(katId, 4);
  AnsiString opis;
  EXPECT_EQ(KodBledu([&] { UsunParametr(baza.get(), 3); }, &opis), 2876);
  EXPECT_EQ(opis, "Nie można usunąć parametru wykorzystanego w którejś kategorii.\r\nKategoria: [4] Obuwie");
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Tekst("select count(*) from ParWartosc where ParId = 3"), "3");
  EXPECT_EQ(Tekst("select count(*) from TowWartosc where ParId = 3"), "1");

  EXPECT_FALSE(ZnajdzKategorieParametru(baza.get(), 5, katId, nazwa));
  EXPECT_EQ(katId, -1);
  UsunParametr(baza.get(), 5);
  EXPECT_EQ(Tekst("select (select count(*) from Parametr where ParId = 5) + (select count(*) from TowWartosc where"
                  " ParId = 5) + (select count(*) from GrWartosc where ParId = 5)"),
            "0");
  EXPECT_EQ(Tekst("select count(*) from GrWartosc"), "1");
  // Inside a caller's transaction the caller commits.
  baza->StartTransakcji();
  UsunParametr(baza.get(), 99);
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  baza->WycofTransakcji();
}

TEST_F(Parametry, NoFormYet) {
  EXPECT_EQ(KodBledu([&] { Parametr(3)->Edytuj(); }), 2029);
  TDataModulePtr<TDmTRVListaParametrow> lista = MakeDataModule<TDmTRVListaParametrow>(nullptr, wykazy.get(), false);
  EXPECT_EQ(KodBledu([&] { lista->UtworzWykaz(0); }), 2010);
}

TEST_F(Parametry, ListOfAllOrOfOneCategoryInItsOrder) {
  baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar) values (1, 'Fason', 0)");
  baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 5, 1, 38), (4, 3, 2, 1)");
  TDataModulePtr<TDmTRVListaParametrow> lista = MakeDataModule<TDmTRVListaParametrow>(nullptr, wykazy.get(), false);
  auto wiersze = [&] {
    lista->Odswiez();
    std::string w;
    TKMQuery* q = lista->Query;
    for (q->First(); !q->GetEof(); q->Next())
      w += (w.empty() ? "" : " ") + q->FieldByName("Nazwa")->GetAsString() + "/" +
           q->FieldByName("TypPar")->GetDisplayText() + "/" + q->FieldByName("WartDom")->GetAsString();
    return w;
  };
  EXPECT_EQ(wiersze(), "Fason/Lista/ Kolor/Lista/ Rozmiar buta/Zakres/");
  lista->FiltrKatId = 4;
  EXPECT_EQ(wiersze(), "Rozmiar buta/Zakres/38 Kolor/Lista/1");
  lista->UstawSortowanie("nazwa");
  EXPECT_EQ(wiersze(), "Kolor/Lista/1 Rozmiar buta/Zakres/38");

  // A copied element's default: the lower bound, the first list value, or none.
  for (const auto& [parId, wartDom] : {std::pair<int, std::string>{5, "30"}, {3, "4"}, {-1, ""}}) {
    lista->Query->First();
    lista->KopiujZElementu(Parametr(parId));
    EXPECT_EQ(lista->Query->FieldByName("WartDom")->GetAsString(), wartDom) << parId;
  }
}

}  // namespace
