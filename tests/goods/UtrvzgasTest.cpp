// The pattern of a gastronomy set on a real database: reading the components
// and their goods (the IN list below 255 components), the marks of changes,
// the default goods, the value of the set, and saving in one transaction:
// removed components deactivated, positions rewritten, ids given after the
// commit, nothing kept of a save that failed.
#include "context/Dwykazy.h"
#include "goods/catalogue/Utrvzgas.h"
#include "tests/support/ListaWierszy.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Seeds two sets of goods with components, reads one into a list, changes it through the list and
// its components, and compares both the list and the tables with what is expected. Zapisz is the
// step between the two: before it a change is visible in memory only, after it in rows read with
// direct SQL. The rows go in before the data module and the list are made, and those two are
// released in the opposite order. The last two tests need no database and work on a single
// component.
class WzorzecGastro : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Aktywny) values (1, 'Zestaw obiadowy', 1), (2, 'Zestaw śniadaniowy', 1),"
        " (11, 'Zupa pomidorowa', 1), (12, 'Rosół z makaronem', 1), (21, 'Kotlet schabowy', 1),"
        " (22, 'Pierś z kurczaka', 1), (31, 'Kompot truskawkowy', 1)");
    // Set 1: soup, main course and drink in order; a removed component; set 2 elsewhere.
    baza->ExecSQL(
        "insert into SkladnikWzorca (SkWzId, TowIdWzorca, Nazwa, Kolejnosc, Ilosc, Cena, Obowiazkowy, Aktywny) "
        "values (101, 1, 'Zupa', 0, 1, 8.5, 1, 1), (102, 1, 'Danie główne', 1, 1, 24.9, 1, 1),"
        " (103, 1, 'Napój', 2, 0.33, 4.5, 0, 1), (104, 1, 'Deser', 1, 1, 6, 1, 0),"
        " (201, 2, 'Kawa', 0, 1, 7, 1, 1)");
    // Goods 999 no longer exists.
    baza->ExecSQL(
        "insert into TowarSkladnika (SkWzId, TowId, Kolejnosc, Domyslny) values (101, 12, 1, null),"
        " (101, 11, 0, 1), (102, 21, 0, null), (102, 22, 1, 1), (103, 999, 0, null), (103, 31, 1, null),"
        " (104, 31, 0, 1), (201, 11, 0, null)");
    // The list is built on the data module and the module on baza, each through a raw pointer, so
    // the owners must outlive their users.
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    lista = std::make_unique<TTRVListaSkladnikowWzorcaGastro>(wykazy.get());
  }
  void TearDown() override {
    // The list goes before the module it points to, and both go before the base class cleans up.
    lista.reset();
    wykazy.reset();
    DbTest::TearDown();
  }
  // A column of the rows a query gives, as text ("null" for NULL).
  std::vector<std::string> Kolumna(const std::string& sql) { return trvtest::Kolumna(*baza, sql, "null"); }
  // Collects the names in list order, so one comparison checks the number, the order and the
  // identity of the components.
  static std::vector<std::string> Nazwy(TTRVListaSkladnikowWzorcaGastro& l) {
    std::vector<std::string> w;
    for (int i = 0; i < l.GetIloscSkladnikow(); ++i) w.push_back(l.GetSkladnik(i)->GetNazwa());
    return w;
  }
  // Describes each goods pair as id, name and a star on the default one, for example "11 Zupa
  // pomidorowa *".
  static std::vector<std::string> Towary(TTRVSkladnik* s) {
    std::vector<std::string> w;
    for (int i = 0; i < s->GetIloscTowarow(); ++i) {
      // GetNazweTowaru fills its second argument, so a new string per pass keeps a name from
      // carrying over to the next pair.
      AnsiString n;
      s->GetNazweTowaru(i, n);
      w.push_back(std::to_string(s->GetTowId(i)) + " " + n + (s->CzyDomyslny(i) ? " *" : ""));
    }
    return w;
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  std::unique_ptr<TTRVListaSkladnikowWzorcaGastro> lista;
};

// The rows of component 101 are inserted with position 1 before position 0, so goods 11 coming
// first shows sorting by Kolejnosc and not by insertion. Component 104 shares position 1 with 102
// and must stay out because it is inactive.
TEST_F(WzorzecGastro, ReadsTheActiveComponentsInOrderWithTheirGoods) {
  lista->UstawTowarWzorca(1);
  ASSERT_EQ(Nazwy(*lista), (std::vector<std::string>{"Zupa", "Danie główne", "Napój"}));
  EXPECT_EQ(lista->GetSkladnik(0)->GetId(), 101);
  EXPECT_EQ(lista->GetSkladnik(0)->GetTowIdWzorca(), 1);
  EXPECT_DOUBLE_EQ(lista->GetSkladnik(2)->GetIlosc(), 0.33);
  EXPECT_DOUBLE_EQ(lista->GetSkladnik(1)->GetCena(), 24.9);
  EXPECT_FALSE(lista->GetSkladnik(2)->GetObowiazkowy());
  EXPECT_EQ(Towary(lista->GetSkladnik(0)),
            (std::vector<std::string>{"11 Zupa pomidorowa *", "12 Rosół z makaronem"}));
  EXPECT_EQ(Towary(lista->GetSkladnik(1)), (std::vector<std::string>{"21 Kotlet schabowy", "22 Pierś z kurczaka *"}));
  // Goods 999 held position 0 here, so goods 31 from position 1 moves to index 0 in memory.
  EXPECT_EQ(Towary(lista->GetSkladnik(2)), (std::vector<std::string>{"31 Kompot truskawkowy"}))
      << "goods that no longer exist are not shown";
  // Loading must not count as an edit, or merely opening a set and saving it would rewrite its
  // rows.
  EXPECT_FALSE(lista->CzyZmieniona());
  EXPECT_EQ(lista->GetSkladnik(5), nullptr);
  EXPECT_EQ(lista->GetSkladnik(-1), nullptr);
  // Reading again starts from an empty list.
  lista->UsunSkladnik(0);
  lista->UstawTowarWzorca(2);
  EXPECT_EQ(Nazwy(*lista), (std::vector<std::string>{"Kawa"}));
  // The removal of component 101 just above was pending. Had the second read kept it, saving set 2
  // would deactivate a component of set 1.
  EXPECT_TRUE(lista->Usuniete.GetIsEmpty());
}

TEST_F(WzorzecGastro, WithoutASetGoodsItemNothingIsReadAndNewComponentsWriteNull) {
  // The dump holds the statements run so far, so an equal text before and after means the database
  // was not asked.
  const AnsiString przed = baza->KontekstDump();
  lista->UstawTowarWzorca(-1);
  EXPECT_EQ(baza->KontekstDump(), przed) << "no statement ran";
  EXPECT_EQ(lista->GetIloscSkladnikow(), 0);
  // Without a set the list can still be edited; the set id stays -1 in memory and is stored as
  // NULL.
  TTRVSkladnik* a = lista->DodajSkladnik();
  TTRVSkladnik* b = lista->DodajSkladnik();
  EXPECT_EQ(Nazwy(*lista), (std::vector<std::string>{"Składnik_1", "Składnik_2"}));
  EXPECT_EQ(a->GetTowIdWzorca(), -1);
  EXPECT_EQ(a->GetId(), -1);
  // A new component counts as changed from the start, so it is saved even when no setter is called
  // on it.
  EXPECT_TRUE(a->GetZmieniony());
  a->SetCena(3.5);
  b->SetIlosc(2);
  b->DodajTowar(31, "Kompot truskawkowy", true);
  lista->Zapisz();
  // In SQL a NULL operand makes the whole concatenation NULL, hence the coalesce. The seeded ids
  // end at 201, so a higher id means a row made by this save. Quantity 1 in the first row and
  // price 0 in the second are defaults, since the test sets neither.
  EXPECT_EQ(Kolumna("select coalesce(TowIdWzorca, 'null') || ' ' || Nazwa || ' ' || Kolejnosc || ' ' || Ilosc || ' ' "
                    "|| Cena || ' ' || Obowiazkowy || ' ' || Aktywny from SkladnikWzorca where SkWzId > 201 "
                    "order by SkWzId"),
            (std::vector<std::string>{"null Składnik_1 0 1.0 3.5 1 1", "null Składnik_2 1 2.0 0.0 1 1"}));
  EXPECT_EQ(Kolumna("select count(*) from SkladnikWzorca where SkWzId > 201 and Zmiana is null"),
            (std::vector<std::string>{"0"}));
  const std::vector<std::string> ids = Kolumna("select SkWzId from SkladnikWzorca where SkWzId > 201 order by SkWzId");
  // An assertion that stops the test, because ids[0] and ids[1] are read next.
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(std::to_string(a->GetId()), ids[0]);
  EXPECT_EQ(std::to_string(b->GetId()), ids[1]);
  EXPECT_EQ(Kolumna("select TowId || ' ' || Kolejnosc || ' ' || coalesce(Domyslny, 'null') from TowarSkladnika "
                    "where SkWzId = " +
                    ids[1]),
            (std::vector<std::string>{"31 0 1"}));
}

TEST_F(WzorzecGastro, BelowTwoHundredFiftyFiveComponentsTheGoodsAreReadWithAnInList) {
  // The two values sit on either side of the limit: 254 still uses the list of ids, 255 does not.
  for (const int ile : {254, 255}) {
    SCOPED_TRACE(ile);
    // Both passes use ids from 1000 up, so the components of the pass before must go first; their
    // goods rows are deleted at the end of each pass.
    baza->ExecSQL("delete from SkladnikWzorca where TowIdWzorca = 5");
    // Groups the inserts, 508 of them for 254 components, into one commit.
    baza->StartTransakcji();
    for (int i = 0; i < ile; ++i) {
      const std::string id = std::to_string(1000 + i);
      baza->ExecSQL("insert into SkladnikWzorca (SkWzId, TowIdWzorca, Nazwa, Kolejnosc, Ilosc, Cena, Aktywny) values (" +
                    id + ", 5, 'Składnik " + std::to_string(i + 1) + "', " + std::to_string(i) + ", 1, 1, 1)");
      // Odd and even components get different goods, 1000 gets 21 and 1001 gets 11, so a row
      // attached to a neighbour would be noticed.
      baza->ExecSQL("insert into TowarSkladnika (SkWzId, TowId, Kolejnosc) values (" + id + ", " +
                    (i % 2 ? "11" : "21") + ", 0)");
    }
    baza->KoniecTransakcji();
    lista->UstawTowarWzorca(5);
    ASSERT_EQ(lista->GetIloscSkladnikow(), ile);
    const std::string dump = baza->KontekstDump();
    // Searches from the end because the dump keeps growing: in the pass with 255 it still contains
    // the statement with the IN list from the pass with 254.
    const size_t odczyt = dump.rfind("SELECT TS.SkWzId");
    ASSERT_NE(odczyt, std::string::npos);
    // The search starts at the last read, so only that statement decides the result: found for
    // 254, not found for 255.
    EXPECT_EQ(dump.find("TS.SkWzId IN (1000, 1001, ", odczyt) != std::string::npos, ile < 255);
    int towary = 0;
    for (int i = 0; i < ile; ++i) {
      TTRVSkladnik* s = lista->GetSkladnik(i);
      ASSERT_EQ(s->GetIloscTowarow(), 1) << i;
      EXPECT_EQ(s->GetTowId(0), i % 2 ? 11 : 21) << i;
      towary += s->GetIloscTowarow();
    }
    EXPECT_EQ(towary, ile) << "the rows of set 1 and set 2 are not attached";
    baza->ExecSQL("delete from TowarSkladnika where SkWzId >= 1000");
  }
}

// Set 1 has three active components, so the added one has index 3. It has no row yet and simply
// disappears, while removing a stored one is remembered in Usuniete until the save.
TEST_F(WzorzecGastro, RemovedComponentsAreDeactivatedWithTheirGoodsKept) {
  lista->UstawTowarWzorca(1);
  lista->DodajSkladnik();
  EXPECT_TRUE(lista->UsunSkladnik(3));
  EXPECT_TRUE(lista->Usuniete.GetIsEmpty()) << "a component never saved";
  // The list is back to three components, so the same index is now out of range and nothing is
  // removed.
  EXPECT_FALSE(lista->UsunSkladnik(3));
  // Index 1 is component 102, which has a row and therefore must be deactivated by the save.
  EXPECT_TRUE(lista->UsunSkladnik(1));
  EXPECT_EQ(lista->Usuniete.GetCount(), 1);
  EXPECT_TRUE(lista->CzyZmieniona());
  lista->Zapisz();
  // The pending removals are dropped once written, so a further save does not repeat them.
  EXPECT_TRUE(lista->Usuniete.GetIsEmpty());
  EXPECT_EQ(Kolumna("select Aktywny from SkladnikWzorca where SkWzId = 102"), (std::vector<std::string>{"0"}));
  EXPECT_EQ(Kolumna("select count(*) from SkladnikWzorca where SkWzId = 102 and Zmiana is not null"),
            (std::vector<std::string>{"1"}));
  // Only the component row changes; its goods rows stay readable under the inactive component.
  EXPECT_EQ(Kolumna("select TowId from TowarSkladnika where SkWzId = 102 order by Kolejnosc"),
            (std::vector<std::string>{"21", "22"}));
  EXPECT_EQ(Kolumna("select count(*) from SkladnikWzorca"), (std::vector<std::string>{"5"})) << "nothing inserted";
}

TEST_F(WzorzecGastro, SwappingTwoComponentsRewritesBothPositionsOnly) {
  lista->UstawTowarWzorca(1);
  lista->ZamienSkladniki(0, 1);
  // An index past the end leaves the list alone: no exchange and no mark of change on component 0.
  lista->ZamienSkladniki(0, 7);
  EXPECT_EQ(Nazwy(*lista), (std::vector<std::string>{"Danie główne", "Zupa", "Napój"}));
  EXPECT_TRUE(lista->GetSkladnik(0)->GetZmieniony());
  EXPECT_TRUE(lista->GetSkladnik(1)->GetZmieniony());
  EXPECT_FALSE(lista->GetSkladnik(2)->GetZmieniony());
  lista->Zapisz();
  // Positions follow the order in memory: 101 moved from 0 to 1 and 102 from 1 to 0.
  EXPECT_EQ(Kolumna("select SkWzId || ':' || Kolejnosc from SkladnikWzorca where TowIdWzorca = 1 and Aktywny = 1 "
                    "order by SkWzId"),
            (std::vector<std::string>{"101:1", "102:0", "103:2"}));
  // The seeded rows have no Zmiana, so the rows where it is filled are exactly those the save
  // wrote.
  EXPECT_EQ(Kolumna("select SkWzId from SkladnikWzorca where Zmiana is not null order by SkWzId"),
            (std::vector<std::string>{"101", "102"}))
      << "the drink was not written";
  // The goods rows of a written component are rewritten: the goods that no longer exist go.
  EXPECT_EQ(Kolumna("select TowId || ':' || Kolejnosc || ':' || coalesce(Domyslny, 'null') from TowarSkladnika "
                    "where SkWzId = 101 order by Kolejnosc"),
            (std::vector<std::string>{"11:0:1", "12:1:null"}));
  // Component 103 was not written, so its row for the missing goods 999 is still there beside
  // goods 31.
  EXPECT_EQ(Kolumna("select count(*) from TowarSkladnika where SkWzId = 103"), (std::vector<std::string>{"2"}));
  TTRVListaSkladnikowWzorcaGastro ponownie(wykazy.get());
  ponownie.UstawTowarWzorca(1);
  EXPECT_EQ(Nazwy(ponownie), (std::vector<std::string>{"Danie główne", "Zupa", "Napój"}));
}

// A removal moves the later components up; a component added after them
// must not take a position that one of them still holds.
TEST_F(WzorzecGastro, ComponentsThatMovedUpAfterARemovalGetTheirNewPositions) {
  lista->UstawTowarWzorca(1);
  // Leaves 102 and 103 with stored positions 1 and 2 while their indexes are 0 and 1; the save has
  // to write them although no setter touched them.
  lista->UsunSkladnik(0);
  lista->Zapisz();
  EXPECT_EQ(Kolumna("select Nazwa || ':' || Kolejnosc from SkladnikWzorca where TowIdWzorca = 1 and Aktywny = 1 "
                    "order by Kolejnosc"),
            (std::vector<std::string>{"Danie główne:0", "Napój:1"}));
  TTRVListaSkladnikowWzorcaGastro druga(wykazy.get());
  druga.UstawTowarWzorca(1);
  // After that save the stored positions equal the indexes, so a new read finds nothing to
  // correct.
  EXPECT_FALSE(druga.CzyZmieniona());
  TTRVSkladnik* deser = druga.DodajSkladnik();
  deser->SetNazwa("Deser");
  druga.Zapisz();
  EXPECT_EQ(Kolumna("select Nazwa || ':' || Kolejnosc from SkladnikWzorca where TowIdWzorca = 1 and Aktywny = 1 "
                    "order by Kolejnosc"),
            (std::vector<std::string>{"Danie główne:0", "Napój:1", "Deser:2"}));
  // Stored positions with a tie are set right by the next save.
  baza->ExecSQL("update SkladnikWzorca set Kolejnosc = 1 where Nazwa = 'Deser' and Aktywny = 1");
  TTRVListaSkladnikowWzorcaGastro trzecia(wykazy.get());
  trzecia.UstawTowarWzorca(1);
  // One edit makes the save run, and it is made on a component outside the tie, so the tied ones
  // are corrected as a side effect of saving.
  trzecia.GetSkladnik(0)->SetCena(25.5);
  trzecia.Zapisz();
  const std::vector<std::string> pozycje =
      Kolumna("select Kolejnosc from SkladnikWzorca where TowIdWzorca = 1 and Aktywny = 1 order by Kolejnosc");
  // Only the numbers are compared, because a tie does not settle which of the two components comes
  // first.
  EXPECT_EQ(pozycje, (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(WzorzecGastro, ASaveWithoutChangesRunsNoStatement) {
  lista->UstawTowarWzorca(1);
  // Both setters receive the values already stored, which leaves the component unmarked.
  lista->GetSkladnik(0)->SetNazwa("Zupa");
  lista->GetSkladnik(0)->SetCena(8.5);
  const AnsiString przed = baza->KontekstDump();
  lista->Zapisz();
  EXPECT_EQ(baza->KontekstDump(), przed);
  // The early end of the save must not leave a transaction open either.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// Combines a removal, an edit and a new component with goods, so that every kind of pending change
// has to survive the failure.
TEST_F(WzorzecGastro, AFailedSaveRollsBackAndLeavesTheListAsItWas) {
  lista->UstawTowarWzorca(1);
  lista->UsunSkladnik(2);
  lista->GetSkladnik(0)->SetCena(9.9);
  TTRVSkladnik* nowy = lista->DodajSkladnik();
  nowy->DodajTowar(31, "Kompot truskawkowy", false);
  // With the table hidden, the save fails when it reaches the goods rows.
  baza->ExecSQL("alter table TowarSkladnika rename to TowarSkladnikaSchowany");
  EXPECT_ANY_THROW(lista->Zapisz());
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  // Price 8.5 and the active 103 show that neither the edit nor the removal stayed in the
  // database, and no sixth row was left by the new component.
  EXPECT_EQ(Kolumna("select SkWzId || ':' || Aktywny || ':' || Cena from SkladnikWzorca order by SkWzId"),
            (std::vector<std::string>{"101:1:8.5", "102:1:24.9", "103:1:4.5", "104:0:6.0", "201:1:7.0"}));
  // The object receives its id only after a commit. An id kept from a failed save would point to a
  // row that does not exist.
  EXPECT_EQ(nowy->GetId(), -1);
  EXPECT_EQ(lista->Usuniete.GetCount(), 1);
  EXPECT_TRUE(lista->CzyZmieniona());
  // The same changes are written by the next save.
  baza->ExecSQL("alter table TowarSkladnikaSchowany rename to TowarSkladnika");
  // Saves the same list without repeating any edit, so the result depends on the marks and pending
  // removals kept above.
  lista->Zapisz();
  EXPECT_GT(nowy->GetId(), 201);
  EXPECT_EQ(Kolumna("select SkWzId || ':' || Aktywny || ':' || Cena from SkladnikWzorca where SkWzId <= 103 "
                    "order by SkWzId"),
            (std::vector<std::string>{"101:1:9.9", "102:1:24.9", "103:0:4.5"}));
  EXPECT_EQ(Kolumna("select TowId from TowarSkladnika where SkWzId = " + std::to_string(nowy->GetId())),
            (std::vector<std::string>{"31"}));
}

// Two components at 1.004 give 1.00 + 1.00 = 2.00, while rounding only the total of 2.008 would
// give 2.01. In the second case 4.5 * 0.33 = 1.485 becomes 1.49, and 33.40 + 1.49 = 34.89. An
// empty list is worth 0.
TEST_F(WzorzecGastro, TheValueRoundsEachComponentAndTheRunningSum) {
  struct Przypadek {
    std::vector<std::pair<double, double>> skladniki;  // price, quantity
    double suma;
  } przypadki[] = {
      {{{1.004, 1}, {1.004, 1}}, 2.00},
      {{{8.5, 1}, {24.9, 1}, {4.5, 0.33}}, 34.89},
      {{{3.21, 0.5}}, 1.61},
      {{}, 0},
  };
  for (const Przypadek& p : przypadki) {
    // A new list for each case keeps the components of one case out of the next sum; no set is
    // read into it.
    TTRVListaSkladnikowWzorcaGastro l(wykazy.get());
    for (const auto& [cena, ilosc] : p.skladniki) {
      TTRVSkladnik* s = l.DodajSkladnik();
      s->SetCena(cena);
      s->SetIlosc(ilosc);
    }
    EXPECT_DOUBLE_EQ(l.SumaCen(), p.suma) << p.skladniki.size();
  }
}

TEST(SkladnikWzorcaGastro, SettersMarkAChangeOnlyWhenTheValueDiffers) {
  // This component is used after the table of cases, to show that Wyczysc resets values that
  // differ from the defaults.
  TTRVSkladnik s;
  s.SetNazwa("Zupa");
  s.SetIlosc(2);
  s.SetCena(8.5);
  s.SetObowiazkowy(false);
  s.SetTowIdWzorca(1);
  s.SetId(7);
  struct Przypadek {
    const char* co;
    std::function<void(TTRVSkladnik&)> zmiana;
    bool zmieniony;
  } przypadki[] = {
      {"the same name", [](TTRVSkladnik& k) { k.SetNazwa("Zupa"); }, false},
      {"a name in other letters", [](TTRVSkladnik& k) { k.SetNazwa("zupa"); }, true},
      {"the same quantity", [](TTRVSkladnik& k) { k.SetIlosc(2); }, false},
      {"another quantity", [](TTRVSkladnik& k) { k.SetIlosc(2.001); }, true},
      {"the same price", [](TTRVSkladnik& k) { k.SetCena(8.5); }, false},
      {"another price", [](TTRVSkladnik& k) { k.SetCena(8.49); }, true},
      {"the same flag", [](TTRVSkladnik& k) { k.SetObowiazkowy(false); }, false},
      {"another flag", [](TTRVSkladnik& k) { k.SetObowiazkowy(true); }, true},
      {"the same set", [](TTRVSkladnik& k) { k.SetTowIdWzorca(1); }, false},
      {"the same id", [](TTRVSkladnik& k) { k.SetId(7); }, false},
      {"another id", [](TTRVSkladnik& k) { k.SetId(8); }, true},
      {"goods added", [](TTRVSkladnik& k) { k.DodajTowar(11, "Zupa pomidorowa", false); }, true},
      {"goods outside removed", [](TTRVSkladnik& k) { EXPECT_FALSE(k.UsunTowar(5)); }, false},
      {"goods outside swapped", [](TTRVSkladnik& k) { k.ZamienTowary(0, 5); }, false},
  };
  for (Przypadek& p : przypadki) {
    // Each case starts from a new component with the same values, so the cases do not depend on
    // their order.
    TTRVSkladnik k;
    k.SetNazwa("Zupa");
    k.SetIlosc(2);
    k.SetCena(8.5);
    k.SetObowiazkowy(false);
    k.SetTowIdWzorca(1);
    k.SetId(7);
    // The setters above have marked the component, so the mark is cleared to let only the tested
    // call decide.
    k.SetZmieniony(false);
    p.zmiana(k);
    EXPECT_EQ(k.GetZmieniony(), p.zmieniony) << p.co;
  }
  s.DodajTowar(11, "Zupa pomidorowa", true);
  // Clearing restores the state of a new component, with quantity 1, the mandatory flag set and id
  // -1, and it counts as a change.
  s.Wyczysc();
  EXPECT_EQ(s.GetIloscTowarow(), 0);
  EXPECT_EQ(s.GetId(), -1);
  EXPECT_EQ(s.GetNazwa(), "");
  EXPECT_DOUBLE_EQ(s.GetIlosc(), 1);
  EXPECT_TRUE(s.GetObowiazkowy());
  EXPECT_TRUE(s.GetZmieniony());
  // With no goods left, index 0 is out of range and gives -1 and no default mark instead of
  // failing.
  EXPECT_EQ(s.GetTowId(0), -1);
  EXPECT_FALSE(s.CzyDomyslny(0));
}

// At most one pair carries the mark in each state checked here. UstawDomyslny returns true only
// when another pair lost the mark to the chosen one, so its result does not say whether anything
// changed.
TEST(SkladnikWzorcaGastro, TheDefaultMarkMovesBetweenPairs) {
  TTRVSkladnik s;
  s.DodajTowar(21, "Kotlet schabowy", false);
  s.DodajTowar(22, "Pierś z kurczaka", true);
  s.DodajTowar(23, "Filet z dorsza", false);
  // Draws the marks as text, for example "-*-" when the second of three pairs is the default.
  auto znaki = [&s] {
    std::string w;
    for (int i = 0; i < s.GetIloscTowarow(); ++i) w += s.CzyDomyslny(i) ? '*' : '-';
    return w;
  };
  s.SetZmieniony(false);
  EXPECT_FALSE(s.UstawDomyslny(1, true)) << "already marked";
  EXPECT_FALSE(s.GetZmieniony());
  // Index 3 is past the last pair; the call must not take the mark from the second pair before
  // finding that out.
  EXPECT_FALSE(s.UstawDomyslny(3, true));
  EXPECT_EQ(znaki(), "-*-");
  EXPECT_TRUE(s.UstawDomyslny(2, true)) << "moved from the second";
  EXPECT_TRUE(s.GetZmieniony());
  EXPECT_EQ(znaki(), "--*");
  // Takes the mark off and still returns false, as no other pair was involved; a component may
  // have no default goods.
  EXPECT_FALSE(s.UstawDomyslny(2, false));
  EXPECT_EQ(znaki(), "---");
  EXPECT_FALSE(s.UstawDomyslny(0, true)) << "no other pair had the mark";
  EXPECT_EQ(znaki(), "*--");
  // The mark belongs to the pair and not to the position, so it travels with goods 21 to index 2.
  s.ZamienTowary(0, 2);
  EXPECT_EQ(znaki(), "--*");
  EXPECT_EQ(s.GetTowId(2), 21);
  // Removing the default pair does not hand the mark to another one.
  EXPECT_TRUE(s.UsunTowar(2));
  EXPECT_EQ(znaki(), "--");
}

}  // namespace
