// Goods-description parameters on a database built from schema/: the value
// rules in memory, the saves with the repair of category defaults, the
// disallowed goods values, filter conditions and the delete.
#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "controls/Cfgparam.h"
#include "goods/Dtrvtow.h"
#include "goods/classification/Dtrvkatg.h"
#include "tests/support/KodBledu.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/ui/Forms.h"
#include "goods/classification/Dtrvlipa.h"
#include "goods/classification/Dtrvpara.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/goods/TowaryDbTestSupport.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using trvtest::KodBledu;

namespace {

// Runs parameter and category operations on a database seeded for each test, then checks the
// result through getters or by reading the tables back with SQL. The usual path is to insert rows,
// load a module with Parametr or Kategoria, change it in memory, save, and compare. Parametr keeps
// a single module in p and replaces it on each call, so edits that were not saved are lost at the
// next load. Kategorie further down extends the same seed, adds its own module k and scripts the
// answers to message boxes.
class Parametry : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    // This calls DbTest directly and leaves UtworzWykazy to the end, so the seed rows are already
    // in the tables when wykazy is created.
    DbTest::SetUp();
    // TypPar 0 is a list of values and 1 is a range. For the range the bounds are WartMin and
    // WartMax, here 30 to 50.
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Kolor', 0, 0, 0),"
                  " (5, 'Rozmiar buta', 1, 30, 50)");
    // Number, position and index differ: number 4 stands first at index 0, number 1 at index 1 and
    // number 2 at index 2. A mix-up of number and index therefore shows in the results.
    baza->ExecSQL("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (3, 4, 1, 'zielony'),"
                  " (3, 1, 2, 'czerwony'), (3, 2, 3, 'niebieski')");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Obuwie'), (6, 'Odzież')");
    UtworzWykazy();
  }
  void TearDown() override {
    // The module was built on wykazy, so it has to go before the base class tears down.
    p.reset();
    WykazyDbTest::TearDown();
  }
  // Destroys the module held so far, so a pointer from an earlier call is dead afterwards. A
  // negative id skips the load and gives a new parameter that has no row yet.
  TDmTRVParametr* Parametr(int parId) {
    p.reset();
    p = MakeDataModule<TDmTRVParametr>(nullptr, wykazy.get());
    if (parId >= 0) p->Wczytaj(parId);
    return p.get();
  }
  // Copies the set in its own index order, so expected vectors must list the numbers in that
  // order.
  std::vector<int> Zbior(const TVelSetOfIntegers& z) {
    std::vector<int> v;
    for (int i = 0; i < z.GetCount(); ++i) v.push_back(z.GetValues(i));
    return v;
  }

  TDataModulePtr<TDmTRVParametr> p;
};

TEST_F(Parametry, NewValuesTakeTheSmallestFreeNumber) {
  Parametr(-1)->DodajWartosc("  czarny  ");
  p->DodajWartosc("biały");
  p->DodajWartosc("szary");
  EXPECT_EQ(p->GetWartosc(0), 0);
  EXPECT_EQ(p->GetWartosc(1), 1);
  EXPECT_EQ(p->GetTekstWartosci(0), "czarny");
  // Numbers 0, 1 and 2 are in use. Removing index 1 frees number 1, and the next value gets it but
  // goes to the end of the list, at index 2.
  p->UsunWartosc(1);
  p->DodajWartosc("beżowy");
  EXPECT_EQ(p->GetWartosc(2), 1);
  // The same text is accepted when added.
  p->DodajWartosc("szary");
  EXPECT_EQ(p->IleWartosci(), 4);
  // Turning the parameter into a range drops its whole list of values.
  p->UstawZakres(true);
  EXPECT_EQ(p->IleWartosci(), 0);
}

// Parameter 3 holds 4 "zielony", 1 "czerwony", 2 "niebieski". A value removed
// while a goods item, a category default or a saved filter still names its
// number must not hand that number to a new value: the goods item would take
// the new text silently, and the check of disallowed values would not see it.
TEST_F(Parametry, ANewValueNeverTakesANumberStillNamedElsewhere) {
  baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar) values (8, 'Materiał', 0)");
  baza->ExecSQL("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (8, 0, 1, 'bawełna'),"
                " (8, 1, 2, 'len'), (8, 2, 3, 'wełna')");
  baza->ExecSQL("insert into GrupaTow (GrId, Nazwa) values (1, 'Lniane')");
  baza->ExecSQL("insert into Towar (TowId, Nazwa, KatId) values (20, 'Obrus lniany', 4)");
  // Each case makes one table name number 1 of parameter 8, so each of the three sources is tested
  // alone.
  const struct {
    const char* gdzie;
    const char* sql;
  } przypadki[] = {
      {"goods item", "insert into TowWartosc (TowId, ParId, Wartosc) values (20, 8, 1)"},
      {"category default", "insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (6, 8, 1, 1)"},
      {"saved filter", "insert into GrWartosc (GrId, ParId, Wartosc) values (1, 8, 1)"},
  };
  for (const auto& c : przypadki) {
    // Clears what the previous case inserted; otherwise number 1 could stay reserved because of
    // the wrong table.
    for (const char* t : {"TowWartosc", "KatParam", "GrWartosc"})
      baza->ExecSQL(AnsiString("delete from ") + t + " where ParId = 8");
    baza->ExecSQL(c.sql);
    AnsiString tekst;
    // The argument reads p, so Parametr(8) must have replaced the module first. C++17 guarantees
    // this by evaluating the object expression before the arguments. Nothing is saved in this
    // loop, so each pass loads the stored values 0, 1 and 2 again.
    Parametr(8)->UsunWartosc(p->ZnajdzWartosc(tekst, 1));
    p->DodajWartosc("jedwab");
    AnsiString nowy;
    EXPECT_EQ(p->ZnajdzWartosc(nowy, 1), -1) << c.gdzie;
    // After the removal the list holds 0 and 2. Number 1 is still named elsewhere, so the new
    // value gets 3.
    EXPECT_EQ(p->GetWartosc(2), 3) << c.gdzie;
    EXPECT_EQ(p->GetTekstWartosci(2), "jedwab") << c.gdzie;
  }
  // The goods item's value is now one the list no longer allows, and the check says so.
  baza->ExecSQL("delete from GrWartosc where ParId = 8");
  // The check looks only at parameters that belong to the item's category, so category 4 of item
  // 20 needs parameter 8. The default is 0, which leaves number 1 named by the goods item alone.
  baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 8, 1, 0)");
  baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (20, 8, 1)");
  AnsiString tekst;
  Parametr(8)->UsunWartosc(p->ZnajdzWartosc(tekst, 1));
  p->DodajWartosc("jedwab");
  int towId = -1, wartosc = -1;
  // The removal has not been saved and ParWartosc still holds number 1, so a positive answer shows
  // that the check goes by the list in memory.
  EXPECT_TRUE(p->ZnajdzWartoscNiedozwolona(towId, wartosc));
  EXPECT_EQ(towId, 20);
  EXPECT_EQ(wartosc, 1);
  // A number nothing names any more is free again.
  baza->ExecSQL("delete from TowWartosc where ParId = 8");
  Parametr(8)->UsunWartosc(p->ZnajdzWartosc(tekst, 1));
  p->DodajWartosc("jedwab");
  EXPECT_EQ(p->GetWartosc(2), 1);
}

TEST_F(Parametry, RepeatedValueOrTextIsRefusedAndKeepsTheRow) {
  Parametr(3);
  ASSERT_EQ(p->IleWartosci(), 3);
  // Texts are compared without regard to case or outer spaces, so this clashes with "czerwony" at
  // index 1.
  EXPECT_EQ(KodBledu([&] { p->UstawTekstWartosci(0, " CZERWONY "); }), 2872);
  EXPECT_EQ(p->GetTekstWartosci(0), "zielony");
  EXPECT_EQ(KodBledu([&] { p->UstawWartosc(0, 2); }), 2871);
  EXPECT_EQ(p->GetWartosc(0), 4);
  // A row does not clash with itself, so changing only the case of its own text is allowed.
  p->UstawTekstWartosci(0, "ZIELONY");
  EXPECT_EQ(p->GetTekstWartosci(0), "ZIELONY");
  AnsiString tekst;
  // Returns the index of the value with the given number, or -1 if there is none, and fills in its
  // text. Here number 2 happens to sit at index 2.
  EXPECT_EQ(p->ZnajdzWartosc(tekst, 2), 2);
  EXPECT_EQ(tekst, "niebieski");
  // The numbers move along with their rows, so goods that refer to them are not affected by a new
  // order.
  p->ZamienWartosci(0, 2);
  EXPECT_EQ(p->GetWartosc(0), 2);
  EXPECT_EQ(p->GetWartosc(2), 4);
}

TEST_F(Parametry, BoundsDragEachOther) {
  Parametr(-1)->UstawZakres(true);
  p->UstawWartMax(10);
  // The bound set last wins and pulls the other one along: a minimum of 50 over a maximum of 10
  // raises the maximum to 50. Below, a maximum of 5 lowers the minimum to 5.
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
  // With one value in the list, the blank name is the only thing left for the save to refuse.
  p->DodajWartosc("lniany");
  EXPECT_EQ(KodBledu([&] { p->Zapisz(); }), 2873);
  p->UstawNazwe("Kolor ");
  EXPECT_EQ(KodBledu([&] { p->Zapisz(); }, &opis), 2874);
  EXPECT_EQ(opis, "Któryś z innych parametrów w konfiguracji już ma taką nazwę. Id = 3");
  Parametr(-1)->UstawNazwe("Materiał");
  // The name is fine now, but a list parameter without any value cannot be saved.
  EXPECT_EQ(KodBledu([&] { p->Zapisz(); }), 2875);
  p->DodajWartosc("bawełna");
  p->DodajWartosc("len");
  p->ZamienWartosci(0, 1);
  p->Zapisz();
  const int id = p->GetId();
  // KolejnoscListy is written from the current order, while Wartosc keeps the number given on
  // adding. After the swap "len" is number 1 in position 1 and "bawełna" number 0 in position 2.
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
  // Defaults outside the new range 0 to 100 move to the nearest bound: 120 in category 4 becomes
  // 100 and -5 in category 6 becomes 0.
  EXPECT_EQ(Tekst("select group_concat(WartDom, ',') from (select WartDom from KatParam where ParId = 5 order by KatId)"),
            "100,0");
  // Value 1 goes: its default becomes the lowest number left (2), not the first in the list (4).
  Parametr(3);
  AnsiString tekst;
  p->UsunWartosc(p->ZnajdzWartosc(tekst, 1));
  p->Zapisz();
  // Category 4 had the removed value 1 and now gets 2. Category 6 already had 2 and keeps it.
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
  // Values 290 and 40 are allowed. The 999 and 99 entries belong to item 21, whose category has
  // neither parameter, and to item 22, which has no category, so they must not be reported.
  baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (20, 7, 290), (21, 7, 999), (22, 7, 999),"
                " (20, 5, 40), (21, 5, 99), (22, 5, 99)");
  int towId = -1, wartosc = -1;
  EXPECT_FALSE(Parametr(7)->ZnajdzWartoscNiedozwolona(towId, wartosc));
  EXPECT_FALSE(Parametr(5)->ZnajdzWartoscNiedozwolona(towId, wartosc));
  // Both values lie just past the limit: the list ends at 300 and the range at 50.
  baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (23, 7, 301), (23, 5, 51)");
  EXPECT_TRUE(Parametr(7)->ZnajdzWartoscNiedozwolona(towId, wartosc));
  EXPECT_EQ(towId, 23);
  EXPECT_EQ(wartosc, 301);
  EXPECT_TRUE(Parametr(5)->ZnajdzWartoscNiedozwolona(towId, wartosc));
  EXPECT_EQ(wartosc, 51);
  TVelIntegerIndex domyslne;
  // Here p is parameter 5, loaded a few lines above. Only category 4 uses it, so there is one
  // default.
  EXPECT_EQ(p->PobierzWartosciDomyslne(&domyslne), 1);
  // A parameter that was never saved finds nothing, even though the table now holds disallowed
  // values of others.
  EXPECT_FALSE(Parametr(-1)->ZnajdzWartoscNiedozwolona(towId, wartosc));
}

TEST_F(Parametry, FilterConditionsFollowTheParameter) {
  struct Przypadek {
    int parId;
    std::vector<int> warunek, wynik;
  };
  baza->ExecSQL("update Parametr set WartMin = 0, WartMax = 100 where ParId = 5");
  // For the range 0 to 100, an empty condition becomes the full range, while one wholly outside it
  // becomes empty. Several numbers shrink to the lowest and highest, cut to the bounds, so -20,
  // 30, 60 gives 0 and 60. For a list, numbers it does not contain are dropped, so 1, 3, 4, 9
  // gives 1 and 4.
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
  // Parameter 5 is used by goods and a saved filter but by no category. Such uses do not block the
  // delete; their rows are removed with the parameter.
  baza->ExecSQL("insert into GrWartosc (GrId, ParId, Wartosc) values (1, 3, 1), (1, 5, 30), (1, 5, 40)");
  int katId = -1;
  AnsiString nazwa;
  EXPECT_TRUE(ZnajdzKategorieParametru(baza.get(), 3, katId, nazwa));
  EXPECT_EQ(katId, 4);
  AnsiString opis;
  EXPECT_EQ(KodBledu([&] { UsunParametr(baza.get(), 3); }, &opis), 2876);
  EXPECT_EQ(opis, "Nie można usunąć parametru wykorzystanego w którejś kategorii.\r\nKategoria: [4] Obuwie");
  // A refused delete must not leave its own transaction open, and the rows below must still be
  // there.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Tekst("select count(*) from ParWartosc where ParId = 3"), "3");
  EXPECT_EQ(Tekst("select count(*) from TowWartosc where ParId = 3"), "1");

  EXPECT_FALSE(ZnajdzKategorieParametru(baza.get(), 5, katId, nazwa));
  // When no category is found the id is reset to -1, so the 4 from the earlier call does not
  // linger.
  EXPECT_EQ(katId, -1);
  UsunParametr(baza.get(), 5);
  EXPECT_EQ(Tekst("select (select count(*) from Parametr where ParId = 5) + (select count(*) from TowWartosc where"
                  " ParId = 5) + (select count(*) from GrWartosc where ParId = 5)"),
            "0");
  // The row of parameter 3 in the same filter stays.
  EXPECT_EQ(Tekst("select count(*) from GrWartosc"), "1");
  // Inside a caller's transaction the caller commits.
  baza->StartTransakcji();
  // No parameter has the id 99, and deleting it raises no error.
  UsunParametr(baza.get(), 99);
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  // The delete left the transaction to the caller, so the test has to close it itself.
  baza->WycofTransakcji();
}

TEST_F(Parametry, CategoryWithGoodsStays) {
  baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 3, 1, 1), (6, 3, 1, 2)");
  // Resources are keyed by Tabela and Id together. The 1011 row shares id 6 with the category but
  // belongs to another table, so it must outlive the delete.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1012, 4, 'Format', '<3x3>'),"
                " (1012, 6, 'Format', '<2x3>'), (1012, 6, 'ParRozmiar', '-1'), (1011, 6, 'Kategorie000000001', 'Y6')");
  baza->ExecSQL("insert into Towar (TowId, Nazwa, KatId) values (20, ' Półbuty męskie ', 4)");
  AnsiString opis;
  EXPECT_EQ(KodBledu([&] { UsunKategorie(baza.get(), 4); }, &opis), 2879);
  EXPECT_EQ(opis, "Nie można usunąć kategorii, do której przypisane są jakieś towary.\r\n"
                  "Jeden z tych towarów: [20] Półbuty męskie");
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Tekst("select count(*) from KatParam where KatId = 4"), "1");

  UsunKategorie(baza.get(), 6);
  EXPECT_EQ(Tekst("select (select count(*) from Kategoria where KatId = 6) + (select count(*) from KatParam where"
                  " KatId = 6) + (select count(*) from Zasob where Tabela = 1012 and Id = 6)"),
            "0");
  // What remains is the format of category 4 and the 1011 row.
  EXPECT_EQ(Tekst("select count(*) from Zasob"), "2");
  // A delete is logged with code 182. The save test further down expects 181 for a new category
  // and 183 for a changed one.
  EXPECT_EQ(Tekst("select Kod || '/' || Tabela || '/' || Id from RejestrZmian"), "182/1/6");
}


TEST_F(Parametry, ListOfAllOrOfOneCategoryInItsOrder) {
  baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar) values (1, 'Fason', 0)");
  baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 5, 1, 38), (4, 3, 2, 1)");
  TDataModulePtr<TDmTRVListaParametrow> lista = MakeDataModule<TDmTRVListaParametrow>(nullptr, wykazy.get(), false);
  // Refreshes the list and joins its rows as name, type and default. The type is read as display
  // text, which turns the stored 0 and 1 into Lista and Zakres.
  auto wiersze = [&] {
    lista->Odswiez();
    std::string w;
    TKMQuery* q = lista->Query;
    for (q->First(); !q->GetEof(); q->Next())
      w += (w.empty() ? "" : " ") + q->FieldByName("Nazwa")->GetAsString() + "/" +
           q->FieldByName("TypPar")->GetDisplayText() + "/" + q->FieldByName("WartDom")->GetAsString();
    return w;
  };
  // Without a category filter all parameters come sorted by name and have no default, since a
  // default belongs to a category.
  EXPECT_EQ(wiersze(), "Fason/Lista/ Kolor/Lista/ Rozmiar buta/Zakres/");
  lista->FiltrKatId = 4;
  // With a filter the rows follow Kolejnosc of that category, until a sort column is chosen below.
  EXPECT_EQ(wiersze(), "Rozmiar buta/Zakres/38 Kolor/Lista/1");
  lista->UstawSortowanie("nazwa");
  EXPECT_EQ(wiersze(), "Kolor/Lista/1 Rozmiar buta/Zakres/38");

  // A copied element's default: the lower bound, the first list value, or none.
  for (const auto& [parId, wartDom] : {std::pair<int, std::string>{5, "30"}, {3, "4"}, {-1, ""}}) {
    lista->Query->First();
    // For a list this takes the first value in list order, 4, unlike the repair on saving, which
    // takes the lowest number.
    lista->KopiujZElementu(Parametr(parId));
    EXPECT_EQ(lista->Query->FieldByName("WartDom")->GetAsString(), wartDom) << parId;
  }
}

// ------------------------------------------------------------ categories

class Kategorie : public Parametry {
public:
  void Ustaw() {
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (3, 'Obuwie')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'para', 0)");
    for (const auto& [nr, w] : {std::pair{31, "3"}, {32, "1"}, {26, "23"}}) wykazy->GetParam(nr, true)->SetAsString(w);
  }
protected:
  void SetUp() override {
    Parametry::SetUp();
    // The application object must exist before its script is touched in the next line.
    trvtest::EnsureApplication();
    Application->Script.Clear();
    script.Install();
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (7, 'Fason', 0, 0, 0),"
                  " (9, 'Obwód', 1, 0, 999999), (12, 'Długość', 1, 0, 99)");
    // Kolejnosc decides the letters in code formats: in category 4, A is parameter 7 and B is 12;
    // in category 6, A is 5 and B is 9.
    baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 7, 1, 0), (4, 12, 2, 0),"
                  " (6, 5, 1, 40), (6, 9, 2, 0)");
  }
  void TearDown() override {
    k.reset();
    // Must run before the script is cleared, or answers that no message box asked for would go
    // unnoticed.
    script.VerifyAllUsed();
    Application->Script.Clear();
    Parametry::TearDown();
  }
  TDmTRVKategoria* Kategoria(int katId) {
    k.reset();
    k = MakeDataModule<TDmTRVKategoria>(nullptr, wykazy.get());
    if (katId >= 0) k->Wczytaj(katId);
    return k.get();
  }
  // Tries a format on the current k and returns the description of the refusal, or an empty string
  // if it was accepted. Exceptions of other types pass through and fail the test.
  std::string Powod(const std::string& format) {
    AnsiString komunikat, opis;
    try {
      k->UstawFormatKodu(format, false);
    } catch (const ETRVWDError& e) {
      EXPECT_EQ(e.GetKod(), 2413);
      e.GetTekstyBledu(komunikat, opis);
      return opis;
    }
    return "";
  }
  TDataModulePtr<TDmTRVKategoria> k;
  trvtest::UiScript script;
};

TEST_F(Kategorie, CodeFormatStoredWithParameterIds) {
  // Letters count in either case. Three times A becomes width 3 of parameter 5, and two times b
  // becomes width 2 of parameter 9.
  Kategoria(6)->UstawFormatKodu("AAAbb", false);
  EXPECT_EQ(k->FormatKodu, "<3x5><2x9>");
  // The parts are 2 + 3 + 2 + 5 + 1 = 13 characters long, which is what the closing # requires.
  Kategoria(4)->UstawFormatKodu("20AAABB@@@@@#", false);
  EXPECT_EQ(k->FormatKodu, "20<3x7><2x12><5x@>#");
  EXPECT_EQ(k->FormatKoduDoWyswietlenia(), "20AAABB@@@@@#");
  k->UstawFormatKodu("12-34", false);
  EXPECT_EQ(k->FormatKodu, "1234");

  // A known starting format, so that the loop can show that a refused one leaves it unchanged.
  k->FormatKodu = "20<3x7>";
  struct Przypadek {
    const char* format;
    const char* powod;
  };
  const Przypadek przypadki[] = {
      {"AD", "użyto litery D a nie ma tylu parametrów"},
      {"AA1AA", "serii takich samych liter A..Z można użyć tylko raz"},
      {"@@1@", "serii takich samych znaków @ lub $ można użyć tylko raz"},
      {"!!1!", "serii takich samych znaków @ lub $ można użyć tylko raz"},
      {"AAAAAAAAAA", "seria takich samych liter A..Z nie może mieć więcej niż 9 znaków"},
      {"1234#", "cyfra kontrolna może być wyliczana tylko na końcu trzynastoznakowego kodu EAN"},
      {"123456789012#4", "cyfra kontrolna może być wyliczana tylko dla kodów trzynastoznakowych"},
      {"123456789012345678901", "całkowita długość kodu nie może przekroczyć 20 znaków"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(Powod(p.format), std::string("Błąd formatu kodu: ") + p.powod) << p.format;
    EXPECT_EQ(k->FormatKodu, "20<3x7>") << p.format;
  }
  // "#" as the 13th character after a letter outside ASCII, which is dropped.
  EXPECT_EQ(Powod("ł23456789012#"), "");
  EXPECT_EQ(k->FormatKodu, "23456789012#");
}

TEST_F(Kategorie, UnsupportedStoredGroupSurvivesTheDisplay) {
  Kategoria(4)->FormatKodu = "<3x%>";
  EXPECT_EQ(k->FormatKoduDoWyswietlenia(), "%%%");
  // Entering exactly the text that is displayed keeps the stored group, even though % cannot be
  // typed as a new component.
  k->UstawFormatKodu("%%%", false);
  EXPECT_EQ(k->FormatKodu, "<3x%>");
  EXPECT_TRUE(script.boxes.empty());
  // The answer has to be queued before the call, because passing true brings up a message box.
  // With false, as above, there was none.
  script.AnswerBox(IDOK);
  k->UstawFormatKodu("%%%", true);
  EXPECT_EQ(k->FormatKodu, "<3x%>");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Caption, "Nieobsługiwane składniki w formacie kodu");
  // Typed anew, the characters go.
  k->UstawFormatKodu("1%%", false);
  EXPECT_EQ(k->FormatKodu, "1");
}

TEST_F(Kategorie, MovingAParameterChangesOnlyTheLetters) {
  Kategoria(4)->UstawFormatKodu("AABB", false);
  TKMQuery* q = k->GetListaParametrow()->Query;
  q->SetPosition(0);
  // Parameter 12 is now first and takes the letter A, while 7 becomes B. The stored format names
  // ids, so only the displayed text changes.
  q->Exchange(1);
  EXPECT_EQ(k->FormatKodu, "<2x7><2x12>");
  EXPECT_EQ(k->FormatKoduDoWyswietlenia(), "BBAA");
}

TEST_F(Kategorie, AutomaticCodes) {
  Ustaw();
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, KodKontr) values (30, 'Obuwnik', '12A'), (31, 'Szewc', '987')");
  baza->ExecSQL("insert into Towar (TowId, Nazwa, KatId, Producent, ArtId) values (40, 'But', 6, 31, 5),"
                " (41, 'But', 6, 30, -1)");
  baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (40, 9, 123456), (41, 9, 7)");
  TDataModulePtr<TDmTRVTowar> t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
  Kategoria(6);
  struct Przypadek {
    int towId;
    const char* format;
    int licznik;
    const char* kod;
  };
  // Values are padded with zeros or cut to their last digits: 7 gives 0007 and 123456 gives 3456.
  // The producer code "12A" is not a number and gives zeros. Counter 12 fills ! as 012, and
  // article 5 fills $ as 05. For #, the weighted EAN sum is 17 + 3 * 22 = 83, so the digit is 7.
  // In the last case 000123456 is cut after 00012, where the code reaches 20 characters.
  const Przypadek przypadki[] = {
      {40, "<4x9>", 0, "3456"},         {41, "<4x9>", 0, "0007"},
      {41, "<4x@>", 0, "0000"},         {40, "<4x@>", 0, "0987"},
      {40, "<3x!>", 0, "000"},          {40, "<3x!><2x$>", 12, "01205"},
      {40, "590123412345#", 0, "5901234123457"},
      {40, "123456789012345<9x9>", 0, "12345678901234500012"},
  };
  AnsiString kodKontr;
  // The caller keeps the last producer's id and code between calls; -1 means none has been read
  // yet.
  int kontrId = -1;
  for (const auto& p : przypadki) {
    t->Wczytaj(p.towId);
    // Set directly, without the checks of UstawFormatKodu, which would refuse the last format
    // because it describes 24 characters.
    k->FormatKodu = p.format;
    EXPECT_EQ(k->UtworzKodAutomatyczny(t.get(), p.licznik, kodKontr, kontrId), p.kod) << p.format;
  }
  // One producer's code is read once for a run of its items.
  baza->ExecSQL("update Kontrahent set KodKontr = '555' where KontrId = 31");
  k->FormatKodu = "<3x@>";
  t->Wczytaj(40);
  // The last producer read in the loop was 31, so the remembered "987" is used and not the new
  // "555". Code that needs fresh data must start with new variables.
  EXPECT_EQ(k->UtworzKodAutomatyczny(t.get(), 0, kodKontr, kontrId), "987");
}

TEST_F(Kategorie, SavesWriteParametersResourcesAndTheLog) {
  Kategoria(-1)->UstawNazwe(" ");
  EXPECT_EQ(KodBledu([&] { k->Zapisz(); }), 2877);
  k->UstawNazwe("Odzież ");
  AnsiString opis;
  EXPECT_EQ(KodBledu([&] { k->Zapisz(); }, &opis), 2878);
  EXPECT_EQ(opis, "Któraś z innych kategorii w konfiguracji już ma taką nazwę. Id = 6");
  k->UstawNazwe("Torby");
  k->UstawFormatKodu("20", false);
  k->Zapisz();
  const int katId = k->GetId();
  // A category without a size parameter still gets a ParRozmiar row, holding -1.
  EXPECT_EQ(Tekst("select group_concat(Typ || '=' || Sciezka, ' ') from Zasob where Tabela = 1012 and Id = " +
                  std::to_string(katId)),
            "Format=20 ParRozmiar=-1");
  // Defaults brought into range; the size parameter and format read back.
  baza->ExecSQL("update KatParam set WartDom = 120 where KatId = 6 and ParId = 5");
  Kategoria(6)->GetListaParametrow();
  k->UstawFormatKodu("AB", false);
  k->UstawParametrRozmiaru(5);
  // The size parameter stays at -1: the call does not accept parameter 5 here and raises no error.
  EXPECT_EQ(k->GetParRozmiarId(), -1);
  k->Zapisz();
  // The default 120, planted by SQL, is above the maximum of 50 and is saved as 50.
  EXPECT_EQ(Tekst("select group_concat(ParId || ':' || Kolejnosc || ':' || WartDom, ' ') from (select * from KatParam"
                  " where KatId = 6 order by Kolejnosc)"),
            "5:1:50 9:2:0");
  Kategoria(6);
  EXPECT_EQ(k->FormatKoduDoWyswietlenia(), "AB");
  // One entry per successful save; the two refused ones left none.
  EXPECT_EQ(Tekst("select group_concat(Kod, ',') from (select Kod from RejestrZmian where Tabela = 1 order by RzId)"), "181,183");
}

TEST_F(Kategorie, GoodsValuesFollowTheirCategories) {
  baza->ExecSQL("insert into Towar (TowId, Nazwa, KatId) values (50, 'Kozaki', 4), (51, 'Płaszcz', 6), (52, 'Luzem', NULL)");
  baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (50, 7, 2), (50, 5, 44), (51, 5, 45), (52, 7, 1)");
  PrzebudujWartosciParametrow(wykazy.get());
  // Item 50 keeps 7, loses 5, which its category lacks, and gains 12 with the default 0. Item 51
  // keeps 5 and gains 9. Item 52 has no category and loses its value.
  EXPECT_EQ(Tekst("select group_concat(TowId || ':' || ParId || '=' || Wartosc, ' ') from (select * from TowWartosc"
                  " order by TowId, ParId)"),
            "50:7=2 50:12=0 51:5=45 51:9=0");
  TVelSetOfIntegers parIdy, katIdy;
  for (int p : {3, 5, 7, 9}) parIdy.Add(p);
  // The result is the number of parameters removed. With no categories given, nothing is narrowed.
  EXPECT_EQ(ZawezDoWspolnychParametrow(wykazy.get(), &parIdy, &katIdy), 0);
  katIdy.Add(6);
  EXPECT_EQ(ZawezDoWspolnychParametrow(wykazy.get(), &parIdy, &katIdy), 2);
  EXPECT_EQ(Zbior(parIdy), (std::vector<int>{5, 9}));
  katIdy.Add(4);
  // Category 4 has only 7 and 12, so neither 5 nor 9 is common to both categories and the set ends
  // up empty.
  EXPECT_EQ(ZawezDoWspolnychParametrow(wykazy.get(), &parIdy, &katIdy), 2);
  EXPECT_TRUE(parIdy.GetCount() == 0);
}

}  // namespace
