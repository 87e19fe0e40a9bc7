// Document patterns on a database built from schema/: the default name that
// follows the first lines, the recipe line rule of the FIFO price mode, the
// pairs of a move pattern, the save with its checks, and the searches of a
// pattern by name, of a carton's content and of the move-pattern lock.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Utrvpolc.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/classification/Dtrvwzor.h"
#include "stock/Dtrvjm.h"
#include "tests/support/KodBledu.h"
#include "tests/support/Komunikat.h"
#include "tests/support/ListaWierszy.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

const char* const Regula =
    "Nie można wprowadzić jednocześnie wiele pozycji rozchodowych i wiele pozycji przychodowych";

// The members form a chain: w is built on wykazy and wykazy on baza, so they must be released in
// the order w, wykazy, baza. A test holds one pattern at a time, in w.
class Wzorce : public UiTest {
protected:
  // Goods 10 to 12 are counted in pieces without decimals, 13 to 15 in kilograms with three; the
  // expected names and quantities rest on this. The unit factory is installed before a pattern is
  // built.
  void SetUp() override {
    UiTest::SetUp();
    ZainstalujJednostkiTowarow();
    dbPath = CreateTestDatabase(tmp.Path());
    Polacz(3);
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'kg', 3), (2, 'szt.', 0)");
    baza->ExecSQL("insert into Towar (TowId, Nazwa, JMId) values (10, 'Karton soków 12 x 1 l', 2),"
                  " (11, 'Sok jabłkowy 1 l', 2), (12, 'Sok pomarańczowy 1 l', 2), (13, 'Jabłka Szampion', 1),"
                  " (14, 'Gruszki Konferencja', 1), (15, 'Śliwki węgierki', 1)");
  }
  void TearDown() override {
    w.reset();
    wykazy.reset();
    baza.reset();
    // The goods element's unit factory stays with this suite.
    UstawFabrykeJednostek(nullptr);
    UiTest::TearDown();
  }
  // Reopens the same database file under another tryb, so the goods inserted by SetUp stay
  // available. It also drops w, hence a test calls it before Nowy. ASSERT_TRUE returns from the
  // enclosing function, which must therefore be void.
  void Polacz(int tryb) {
    w.reset();
    wykazy.reset();
    baza = std::make_unique<TTRVBazaDanych>(4, "test");
    ASSERT_TRUE(baza->Polacz(dbPath, tryb, "", "", false));
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  // The type is set before the lines go in, because naming and pairing depend on it: 0 is a
  // recipe, 1 a move pattern. w keeps ownership, and the next Nowy or Polacz invalidates the
  // returned pointer.
  TDmTRVWzorzec* Nowy(int typ, std::vector<int> towary = {}) {
    w = MakeDataModule<TDmTRVWzorzec>(nullptr, wykazy.get());
    w->UstawTypWzorca(static_cast<signed char>(typ));
    for (int t : towary) w->DodajPozycje(t, -1);
    return w.get();
  }
  std::vector<int> Towary() {
    std::vector<int> v;
    for (int i = 0; i < w->GetIloscPozycji(); ++i) v.push_back(w->GetTowId(i));
    return v;
  }
  // Gives one string per row with the columns joined by a bar; a Param1 that was not set shows as
  // nothing after the last bar.
  std::vector<std::string> Wiersze(const std::string& sql) { return ListaWierszy(*baza, sql, ""); }
  void Fifo(bool wlaczony) { wykazy->GetParam(323, true)->SetValue(wlaczony ? "1" : "0"); }

  std::string dbPath;
  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVWzorzec> w;
};

// ------------------------------------------------------------ default name

TEST_F(Wzorce, TheFirstLineNamesANewPatternAndTheNameFollowsItsQuantity) {
  Nowy(0);
  EXPECT_EQ(w->GetNazwa(), "");
  EXPECT_EQ(w->GetTypWzorca(), 0);
  w->DodajPozycje(10, -1);
  EXPECT_EQ(w->GetNazwa(), "Karton soków 12 x 1 l x 0");
  w->UstawIlosci(0, -1);
  EXPECT_EQ(w->GetNazwa(), "Karton soków 12 x 1 l x -1");
  w->DodajPozycje(11, -1);
  w->UstawIlosci(1, 12);
  EXPECT_EQ(w->GetNazwa(), "Karton soków 12 x 1 l x -1");
  // The unit's decimals are always shown.
  Nowy(0, {13});
  w->UstawIlosci(0, 2.5L);
  EXPECT_EQ(w->GetNazwa(), "Jabłka Szampion x 2.500");
  // The name shows the net quantity, receipt less issue: 2.5 - 4 = -1.5, written with three
  // decimals as -1.500.
  w->UstawIloscMinus(0, 4);
  EXPECT_EQ(w->GetNazwa(), "Jabłka Szampion x -1.500");
}

TEST_F(Wzorce, ATypedNameSurvivesLineChanges) {
  Nowy(0, {10, 11});
  w->UstawNazwe("  Rozpakowanie kartonu  ");
  EXPECT_EQ(w->GetNazwa(), "Rozpakowanie kartonu");
  w->UstawIlosci(0, -1);
  // Goods 11 are now the sole line, still without a quantity, which is why the default name below
  // ends in "x 0".
  w->UsunPozycje(0);
  w->PrzesunPozycje(0, true, false);
  EXPECT_EQ(w->GetNazwa(), "Rozpakowanie kartonu");
  // An empty text takes the default name, a long one is cut to 120 characters.
  w->UstawNazwe("   ");
  EXPECT_EQ(w->GetNazwa(), "Sok jabłkowy 1 l x 0");
  // The text has 131 characters, so the cut must drop the last ten letters a together with the
  // final ż.
  w->UstawNazwe(std::string(130, 'a') + "ż");
  EXPECT_EQ(w->GetNazwa(), std::string(120, 'a'));
}

TEST_F(Wzorce, InDatabaseKindSixNoLineChangeRenames) {
  Polacz(6);
  Nowy(0, {10});
  EXPECT_EQ(w->GetNazwa(), "");
  // Empty text asks for the default name explicitly. Here it is taken once, so the quantity set
  // afterwards leaves "x 0" in place.
  w->UstawNazwe("");
  EXPECT_EQ(w->GetNazwa(), "Karton soków 12 x 1 l x 0");
  w->UstawIlosci(0, -1);
  EXPECT_EQ(w->GetNazwa(), "Karton soków 12 x 1 l x 0");
  // Nor are goods kept single or the save checked.
  EXPECT_NO_THROW(w->DodajPozycje(10, -1));
  EXPECT_EQ(w->GetIloscPozycji(), 2);
}

TEST_F(Wzorce, AMovePatternIsNamedAfterItsFirstReceipt) {
  // Lines of a move pattern alternate: even indexes are issues, odd ones receipts. With goods 11
  // alone there is no receipt to name it after.
  Nowy(1, {11});
  EXPECT_EQ(w->GetNazwa(), "");
  w->DodajPozycje(12, -1);
  EXPECT_EQ(w->GetDomyslnaNazwa(), "Sok pomarańczowy 1 l");
  EXPECT_EQ(w->GetNazwa(), "");
  // Until this call the default name is merely on offer. Taking it makes the name follow the
  // lines: moving the first pair down gives 13, 14, 11, 12, whose first receipt is 14.
  w->UstawNazwe("");
  w->DodajPozycje(13, -1);
  w->DodajPozycje(14, -1);
  ASSERT_TRUE(w->PrzesunPozycje(0, true, false));
  EXPECT_EQ(w->GetNazwa(), "Gruszki Konferencja");
}

// ------------------------------------------------------------ lines

TEST_F(Wzorce, AnIndexOutOfRangeRaises2026) {
  Nowy(0, {11});
  AnsiString opis;
  // With one line the valid index is 0, so -1 and 1 lie just outside either end.
  for (int i : {-1, 1}) {
    EXPECT_EQ(KodBledu([&] { w->GetTowId(i); }, &opis), 2026) << i;
    EXPECT_EQ(opis, "Przekroczony zakres listy linii wzorca.\r\nWartość indeksu: " + std::to_string(i));
    EXPECT_EQ(KodBledu([&] { w->UstawIlosci(i, 1); }), 2026);
    EXPECT_EQ(KodBledu([&] { w->UstawIloscPlus(i, 1); }), 2026);
  }
  // The outputs start with junk to prove that a bad index clears them. This getter reports failure
  // by its result instead of raising.
  AnsiString nazwa = "x", jm = "x";
  int precyzja = 9;
  EXPECT_FALSE(w->GetDaneTowaru(nazwa, jm, 1, precyzja));
  EXPECT_EQ(nazwa + jm, "");
  EXPECT_EQ(precyzja, 0);
  ASSERT_TRUE(w->GetDaneTowaru(nazwa, jm, 0, precyzja));
  EXPECT_EQ(nazwa, "Sok jabłkowy 1 l");
  EXPECT_EQ(jm, "szt.");
}

TEST_F(Wzorce, GoodsAlreadyOnThePatternRaise2885) {
  Nowy(0, {11, 12});
  AnsiString opis;
  // KodBledu runs the call and returns the code of the error it raised, putting the message into
  // opis.
  EXPECT_EQ(KodBledu([&] { w->DodajPozycje(12, -1); }, &opis), 2885);
  EXPECT_EQ(opis, "Wybrany towar został już wcześniej użyty w pozycjach tego wzorca dokumentu");
  EXPECT_EQ(w->GetIloscPozycji(), 2);
}

// With the FIFO price mode a recipe holds many issues or many receipts, not both.
TEST_F(Wzorce, TheFifoModeRefusesManyIssuesWithManyReceipts) {
  // Each case sets x on the fourth line, through UstawIloscPlus for "plus" or UstawIlosci for
  // "netto". A "plus" of 0 is refused as well, while a net 0 passes; a net -4 only adds a third
  // issue beside the single receipt.
  struct Przypadek {
    bool fifo;
    const char* jak;
    Extended x;
    bool odmowa;
    UINT ikona;
  } const przypadki[] = {
      {true, "plus", 0, true, 0},       {true, "plus", 4, true, 0},    {true, "netto", 0, false, 0},
      {true, "netto", 4, true, MB_ICONWARNING},                        {true, "netto", -4, false, 0},
      {false, "plus", 4, false, 0},     {false, "netto", 4, false, 0},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::string(c.jak) + " " + std::to_string(static_cast<double>(c.x)) + (c.fifo ? " fifo" : ""));
    Fifo(c.fifo);
    Nowy(0, {11, 12, 13, 14});
    if (std::string(c.jak) == "plus") {
      // Either branch leaves two issues and one receipt, a mix the rule still accepts, so the
      // fourth line decides the case.
      w->UstawIloscMinus(0, 2);
      w->UstawIloscMinus(1, 1);
      w->UstawIloscPlus(2, 3);
    } else {
      w->UstawIlosci(0, -2);
      w->UstawIlosci(1, -1);
      w->UstawIlosci(2, 3);
    }
    script.Clear();
    // The box opens inside the setter, so its answer has to be queued beforehand, and just for the
    // cases that expect one.
    if (c.odmowa) script.AnswerBox(IDOK);
    if (std::string(c.jak) == "plus")
      w->UstawIloscPlus(3, c.x);
    else
      w->UstawIlosci(3, c.x);
    if (c.odmowa) {
      ASSERT_EQ(script.boxes.size(), 1u);
      EXPECT_THAT(script.boxes[0], Komunikat("UWAGA", Regula));
      // The two setters show the same text with different flags: a warning icon from UstawIlosci,
      // none from UstawIloscPlus.
      EXPECT_EQ(script.boxes[0].Icon, c.ikona);
      // A refused quantity must not reach the line.
      EXPECT_EQ(w->GetIlosc(3), 0);
    } else {
      EXPECT_TRUE(script.boxes.empty());
      EXPECT_EQ(w->GetIlosc(3), c.x);
    }
  }
}

TEST_F(Wzorce, AMovePatternKeepsAnyMixInTheFifoMode) {
  Fifo(true);
  Nowy(1, {11, 12, 13, 14});
  // Through the pairs these calls produce two issues and two receipts, the very mix a recipe is
  // refused.
  w->UstawIloscMinus(0, 2);
  w->UstawIloscMinus(2, 1);
  w->UstawIloscPlus(3, 3);
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(Wzorce, AMovePatternsPairsShareTheirQuantity) {
  Nowy(1, {11, 12, 13, 14});
  w->UstawIloscMinus(2, 5);
  EXPECT_EQ(w->GetIloscMinus(2), 5);
  EXPECT_EQ(w->GetIloscPlus(3), 5);
  EXPECT_EQ(w->GetIlosc(1), 0);
  // The issue of the last line has no partner after it.
  w->UstawIloscMinus(3, 7);
  EXPECT_EQ(w->GetIloscMinus(3), 7);
  EXPECT_EQ(w->GetIloscPlus(3), 5);
  EXPECT_EQ(w->GetIloscMinus(2), 5);
  EXPECT_EQ(w->GetIloscPlus(2), 0);
  // A receipt reaches back to its issue.
  w->UstawIloscPlus(1, 3);
  EXPECT_EQ(w->GetIloscMinus(0), 3);
}

TEST_F(Wzorce, DeletingEitherLineOfAPairDeletesThePair) {
  for (int i : {2, 3}) {
    // Built anew in each pass because the deletion changes it. The pairs are 11-12, 13-14 and
    // 15-10, so index 2 and index 3 both remove 13 and 14.
    Nowy(1, {11, 12, 13, 14, 15, 10});
    w->UsunPozycje(i);
    EXPECT_EQ(Towary(), (std::vector<int>{11, 12, 15, 10})) << i;
  }
  // A lone last issue.
  Nowy(1, {11, 12, 13});
  w->UsunPozycje(2);
  EXPECT_EQ(Towary(), (std::vector<int>{11, 12}));
  // An index past the end is ignored here, whereas GetTowId raises 2026 for one.
  w->UsunPozycje(5);
  EXPECT_EQ(w->GetIloscPozycji(), 2);
  Nowy(0, {11, 12, 13});
  w->UsunPozycje(1);
  EXPECT_EQ(Towary(), (std::vector<int>{11, 13}));
}

// The second argument is true for a move towards the end; the third, when true, only asks whether
// the move is possible and leaves the lines alone.
TEST_F(Wzorce, MovingALineMovesItsPairByOnePair) {
  Nowy(1, {11, 12, 13, 14});
  EXPECT_FALSE(w->PrzesunPozycje(1, false, true));
  EXPECT_FALSE(w->PrzesunPozycje(1, false, false));
  EXPECT_TRUE(w->PrzesunPozycje(1, true, true));
  EXPECT_EQ(Towary(), (std::vector<int>{11, 12, 13, 14}));
  // Index 1 is the receipt 12, yet its issue 11 travels with it.
  EXPECT_TRUE(w->PrzesunPozycje(1, true, false));
  EXPECT_EQ(Towary(), (std::vector<int>{13, 14, 11, 12}));
  EXPECT_FALSE(w->PrzesunPozycje(2, true, false));
  EXPECT_TRUE(w->PrzesunPozycje(2, false, false));
  EXPECT_EQ(Towary(), (std::vector<int>{11, 12, 13, 14}));
  // A recipe moves one line.
  Nowy(0, {11, 12, 13});
  EXPECT_FALSE(w->PrzesunPozycje(0, false, false));
  EXPECT_FALSE(w->PrzesunPozycje(2, true, false));
  EXPECT_TRUE(w->PrzesunPozycje(0, true, false));
  EXPECT_EQ(Towary(), (std::vector<int>{12, 11, 13}));
  EXPECT_EQ(w->GetNazwa(), "Sok pomarańczowy 1 l x 0");
}

TEST_F(Wzorce, TheLinesOrderByTheirPlaceWithoutOneFirst) {
  Nowy(0);
  // The places 3, -1 and 1 sort to -1, 1, 3, that is goods 12, 13, 11.
  w->DodajPozycje(11, 3);
  w->DodajPozycje(12, -1);
  w->DodajPozycje(13, 1);
  w->QPozWz->QuickSort();
  EXPECT_EQ(Towary(), (std::vector<int>{12, 13, 11}));
  // The values of the line at position 1 are cached as the search key, then the position is moved
  // away, so that QuickFind has to come back to goods 13 by itself.
  w->QPozWz->SetPosition(1);
  w->QPozWzCacheCurrentValue(w->QPozWz);
  w->QPozWz->SetPosition(0);
  EXPECT_EQ(w->QPozWz->QuickFind(), 0);
  EXPECT_EQ(w->GetTowId(w->QPozWz->GetPosition()), 13);
}

// ------------------------------------------------------------ saving

TEST_F(Wzorce, SavingRenumbersTheLinesAndLogsTheChange) {
  Nowy(0);
  // The places are given as 7, 3 and -1 on purpose: the save must write 1, 2, 3 by the order of
  // the lines in the list.
  w->DodajPozycje(10, 7);
  w->DodajPozycje(11, 3);
  w->DodajPozycje(12, -1);
  w->UstawIlosci(0, -1);
  w->UstawIlosci(1, 6);
  w->UstawIloscPlus(2, 6.5L);
  const int id = w->Zapisz();
  EXPECT_EQ(w->GetId(), id);
  EXPECT_EQ(Wiersze("select TypWzorca, Nazwa, Param1 from Wzorzec where WzId = " + std::to_string(id)),
            (std::vector<std::string>{"0|Karton soków 12 x 1 l x -1|"}));
  // UstawIlosci(0, -1) is stored as a negative IloscPlus with IloscMinus at 0, not as an issue of
  // 1.
  EXPECT_EQ(Wiersze("select Kolejnosc, TowId, IloscPlus, IloscMinus from PozWz where WzId = " + std::to_string(id) +
                    " order by Kolejnosc"),
            (std::vector<std::string>{"1|10|-1|0", "2|11|6|0", "3|12|6.5|0"}));
  EXPECT_TRUE(w->PrzesunPozycje(2, false, false));
  w->Zapisz();
  w->Wczytaj(id);
  EXPECT_EQ(Towary(), (std::vector<int>{10, 12, 11}));
  EXPECT_EQ(Wiersze("select Kolejnosc, TowId from PozWz where WzId = " + std::to_string(id) + " order by Kolejnosc"),
            (std::vector<std::string>{"1|10", "2|12", "3|11"}));
  // Two saves leave two rows, 161 and 163, both with the pattern's id and -1 in Id2.
  EXPECT_EQ(Wiersze("select Kod, Opis, Tabela, Id, Id2 from RejestrZmian where Tabela = 11 order by Kod"),
            (std::vector<std::string>{"161|Karton soków 12 x 1 l x -1|11|" + std::to_string(id) + "|-1",
                                      "163|Karton soków 12 x 1 l x -1|11|" + std::to_string(id) + "|-1"}));
}

TEST_F(Wzorce, AMovePatternKeepsItsLossPercent) {
  Nowy(1, {11, 12});
  w->UstawIloscMinus(0, 2);
  w->UstawParam1(15);
  // The apostrophes check that the name gets through both the save and the search intact.
  w->UstawNazwe("Przepak soków 'Hortex'");
  const int id = w->Zapisz();
  // Loading into an empty recipe shows that Wczytaj replaces the type as well as the name and
  // lines.
  Nowy(0);
  w->Wczytaj(id);
  EXPECT_EQ(w->GetNazwa(), "Przepak soków 'Hortex'");
  int znaleziony = -1;
  // The match ignores letter case, Polish letters included, and outer spaces. The last two
  // arguments are the pattern kind and an id to leave out, -1 for none.
  EXPECT_TRUE(ZnajdzWzorzecPoNazwie(wykazy.get(), znaleziony, "przepak SOKÓW 'hortex' ", 1, -1));
  EXPECT_EQ(znaleziony, id);
  EXPECT_EQ(w->GetTypWzorca(), 1);
  EXPECT_EQ(w->GetParam1(), 15);
  EXPECT_EQ(w->GetIloscMinus(0), 2);
  EXPECT_EQ(w->GetIloscPlus(1), 2);
  // A new pattern given no loss stores it as given.
  Nowy(1, {10, 12});
  w->UstawIloscMinus(0, 1);
  w->UstawParam1(0);
  w->UstawNazwe("Przepak bez straty");
  const int bezStraty = w->Zapisz();
  // A loss of 0 is stored as 0, distinct from the blank left when none was set.
  EXPECT_EQ(Wiersze("select Param1 from Wzorzec where WzId = " + std::to_string(bezStraty)),
            (std::vector<std::string>{"0"}));
}

TEST_F(Wzorce, TheSaveChecksLinesAndName) {
  // Written straight to the table so that the ids are known: 4 holds the name for recipes, 5
  // another one for move patterns.
  baza->ExecSQL("insert into Wzorzec (WzId, TypWzorca, Nazwa) values (4, 0, 'Rozpakowanie kartonu'),"
                " (5, 1, 'Przepak soków')");
  struct Przypadek {
    const char* opis;
    std::function<void()> przygotuj;
    int kod;
    const char* tekst;
  } const przypadki[] = {
      {"bez pozycji", [&] { Nowy(0); }, 2883, "Nie można zapisać wzorca bez pozycji towarowych"},
      {"bez ilości",
       [&] {
         Nowy(0, {10, 11});
         w->UstawIlosci(0, -1);
       },
       2884, "Nie można zapisać wzorca, gdyż w przynajmniej jednej z jego pozycji nie podano ilości towaru"},
      {"zajęta nazwa",
       [&] {
         Nowy(0, {10});
         w->UstawIlosci(0, -1);
         w->UstawNazwe(" ROZPAKOWANIE kartonu ");
       },
       2887, "Któryś z innych wzorców już ma taką nazwę. Id = 4"},
  };
  for (const Przypadek& c : przypadki) {
    c.przygotuj();
    AnsiString opis;
    EXPECT_EQ(KodBledu([&] { w->Zapisz(); }, &opis), c.kod) << c.opis;
    EXPECT_EQ(opis, c.tekst) << c.opis;
  }
  // None of the three refused saves may leave line rows behind.
  EXPECT_EQ(Wiersze("select count(*) from PozWz"), (std::vector<std::string>{"0"}));
  // The name of a pattern of the other kind is free; its own name is no conflict.
  Nowy(1, {11, 12});
  w->UstawIloscMinus(0, 1);
  w->UstawNazwe("Rozpakowanie kartonu");
  const int id = w->Zapisz();
  EXPECT_GT(id, 5);
  w->UstawIloscMinus(0, 3);
  EXPECT_NO_THROW(w->Zapisz());
  int znaleziony = 0;
  EXPECT_TRUE(ZnajdzWzorzecPoNazwie(wykazy.get(), znaleziony, "  Rozpakowanie kartonu", 1, -1));
  EXPECT_EQ(znaleziony, id);
  // Leaving out the pattern's own id finds no other holder of the name, and the output is reset to
  // -1.
  EXPECT_FALSE(ZnajdzWzorzecPoNazwie(wykazy.get(), znaleziony, "Rozpakowanie kartonu", 1, id));
  EXPECT_EQ(znaleziony, -1);
}

TEST_F(Wzorce, AnEmptyNameRaises2886) {
  // A lone issue has no receipt to supply a default name. Its quantity is set so that the save
  // gets past the 2884 check.
  Nowy(1, {11});
  w->UstawIloscMinus(0, 1);
  AnsiString opis;
  EXPECT_EQ(KodBledu([&] { w->Zapisz(); }, &opis), 2886);
  EXPECT_EQ(opis, "Należy wprowadzić unikalną nazwę dla wzorca dokumentu");
}

TEST_F(Wzorce, KindSixSavesWithoutChecks) {
  Polacz(6);
  // Repeated goods, missing quantities and an empty name would each be refused in kind 3.
  Nowy(0, {10, 10});
  EXPECT_GT(w->Zapisz(), 0);
}

TEST_F(Wzorce, DeletedIdsAreNotReused) {
  Nowy(0, {10});
  w->UstawIlosci(0, -1);
  const int id = w->Zapisz();
  // The table is emptied, so an id derived from the highest one still present would repeat the old
  // value.
  baza->ExecSQL("delete from Wzorzec");
  Nowy(0, {10});
  w->UstawIlosci(0, -1);
  EXPECT_GT(w->Zapisz(), id);
}

// ------------------------------------------------------------ searches

class ZawartoscKartonu : public Wzorce {
protected:
  // Inserts directly, past the checks of Zapisz, so a test can pick the ids and repeat goods. A
  // negative ilosc goes into IloscPlus, the same form the save writes.
  void Wzorzec(int wzId, int typ, std::vector<std::pair<int, double>> linie) {
    baza->ExecSQL("insert into Wzorzec (WzId, TypWzorca, Nazwa) values (" + std::to_string(wzId) + ", " +
                  std::to_string(typ) + ", 'W" + std::to_string(wzId) + "')");
    int k = 1;
    for (auto [towId, ilosc] : linie)
      baza->ExecSQL("insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values (" +
                    std::to_string(wzId) + ", " + std::to_string(k++) + ", " + std::to_string(towId) + ", " +
                    std::to_string(ilosc) + ", 0)");
  }
  int ile = -5;
  bool poprawny = true;
};

// Pattern 2 is a move pattern and 3 does not start with the carton, which leaves 5 and 7. ile
// counts matching patterns, not lines.
TEST_F(ZawartoscKartonu, TwoValidPatternsGiveTheLowerId) {
  Wzorzec(2, 1, {{10, -1}, {11, 12}});
  Wzorzec(7, 0, {{10, -1}, {12, 12}});
  Wzorzec(5, 0, {{10, -1}, {11, 12}});
  Wzorzec(3, 0, {{11, -1}, {10, 1}});
  EXPECT_EQ(ZnajdzWzorzecZTowarem(wykazy.get(), 10, ile, poprawny), 5);
  EXPECT_EQ(ile, 2);
  EXPECT_TRUE(poprawny);
}

TEST_F(ZawartoscKartonu, APatternIssuingTwoCartonsIsNotProper) {
  // A first line of -2 still matches, but the content then belongs to two cartons, so poprawny
  // turns false. ile is 1 although the pattern has two lines.
  Wzorzec(6, 0, {{10, -2}, {11, 24}});
  EXPECT_EQ(ZnajdzWzorzecZTowarem(wykazy.get(), 10, ile, poprawny), 6);
  EXPECT_EQ(ile, 1);
  EXPECT_FALSE(poprawny);
  // One carton issued wins over a mere start; the carton among the content
  // keeps it improper.
  Wzorzec(8, 0, {{10, -1}, {11, 12}, {10, 1}});
  Wzorzec(9, 0, {{10, -1}});
  // Pattern 6 has the lowest id but issues two cartons, so 8 is taken, the lower of the two that
  // issue one. All three are counted in ile.
  EXPECT_EQ(ZnajdzWzorzecZTowarem(wykazy.get(), 10, ile, poprawny), 8);
  EXPECT_EQ(ile, 3);
  EXPECT_FALSE(poprawny);
  EXPECT_EQ(ZnajdzWzorzecZTowarem(wykazy.get(), 15, ile, poprawny), -1);
  EXPECT_EQ(ile, 0);
}

class BlokadaWzorcow : public Wzorce {
protected:
  void SetUp() override {
    Wzorce::SetUp();
    // The setter returns the lock it replaces, so passing nullptr fetches the previous one;
    // TearDown puts it back for later suites.
    poprzednia = UstawBlokadeWzorcowPrzesuniec(nullptr);
    ZainstalujBlokadeWzorcowPrzesuniec();
  }
  void TearDown() override {
    UstawBlokadeWzorcowPrzesuniec(poprzednia);
    Wzorce::TearDown();
  }
  // Replaces the head office's command in Konfig; a null wartosc leaves no row at all.
  void Polecenie(const char* wartosc) {
    baza->ExecSQL("delete from Konfig where ParGrupa = 'PoleceniaZCentrali'");
    if (wartosc)
      baza->ExecSQL(std::string("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('PoleceniaZCentrali', "
                                "'BlokadaWzorcowPrzesuniec', '") +
                    wartosc + "')");
  }
  TTRVBlokadaWzorcowPrzesuniec poprzednia;
};

TEST_F(BlokadaWzorcow, AShopFollowsItsHeadOffice) {
  wykazy->IloscSklepowWSieci = 5;
  wykazy->GetParam(220, true)->SetValue("2");
  Polecenie("1");
  EXPECT_FALSE(CzyWzorcePrzesuniecDozwolone(wykazy.get()));
  // A missing command locks just as "1" does; an explicit "0" is what opens editing. The answer
  // follows the table without reconnecting.
  Polecenie(nullptr);
  EXPECT_FALSE(CzyWzorcePrzesuniecDozwolone(wykazy.get()));
  Polecenie("0");
  EXPECT_TRUE(CzyWzorcePrzesuniecDozwolone(wykazy.get()));
}

TEST_F(BlokadaWzorcow, AHeadOfficeAndALoneInstallationMayEdit) {
  // The command alone locks nothing while no network is set up. With five shops, CentralaSieci
  // exempts the installation.
  Polecenie("1");
  EXPECT_TRUE(CzyWzorcePrzesuniecDozwolone(wykazy.get()));
  wykazy->IloscSklepowWSieci = 5;
  wykazy->CentralaSieci = true;
  EXPECT_TRUE(CzyWzorcePrzesuniecDozwolone(wykazy.get()));
}

}  // namespace
