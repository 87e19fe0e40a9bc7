// The list of price-schedule entries over a real database: its SQL with the
// filters and the sort, the status texts at a chain shop, new entries from
// the list, and delete and restore through Aktywny.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "prices/Dtrvharm.h"
#include "prices/Dtrvliha.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "tests/support/IdyListy.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test starts from the same six entries, read through a list module made over the test
// database. Tests set the filter and sort members and compare ids or display texts. Where a
// deletion or a pairing matters they also read the tables directly, so a wrong list can't hide a
// wrong row.
class ListaHarmonogramu : public trvtest::DbTest {
protected:
  void SetUp() override {
    // The base set-up comes first, because the statements below already go through baza.
    DbTest::SetUp();
    // 1 planned sales promotion from the head office, 2 running purchase
    // promotion (deleted), 3 finished sales change, 4 deleted planned sales
    // promotion, 5 running sales promotion, 6 planned purchase change.
    baza->ExecSQL(
        "insert into HarmWpis (HarmId, HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, CentrHarmId, WaznyOd, WaznyDo) "
        "values (1, 1, 'Promocja wiosenna', 'NB', 1, 0, 40, 46100.5, 46110.75), "
        "(2, 3, 'Promocja dostawcy Mlekpol', '', 0, 1, null, 46090, 46120), "
        "(3, 0, 'Podwyżka pieczywa', '', 1, 2, null, 46000.25, 46000.25), "
        "(4, 1, 'Wyprzedaż zimowa', '', 0, 0, null, 46050, 46060), "
        "(5, 1, 'Tydzień kawy', 'N', 1, 1, null, 46095, 46105), "
        "(6, 2, 'Nowe ceny zakupu nabiału', '', 1, 0, null, 46130, 46130)");
    // Goods 120 stands in two sales entries, 1 and 5, and in the purchase entry 6, so a goods
    // filter has to work together with CenySp. Entry 5 is the one with two goods, which the
    // copying test counts.
    baza->ExecSQL("insert into HarmCeny (HarmId, TowId, CenaDet, Inne) values (1, 120, 3.49, 'K0'), "
                  "(5, 120, 29.99, 'K0'), (5, 121, 31.5, 'K1'), (6, 120, 2.1, 'K0')");
    // The list is made from the raw pointer wykazy.get(), so wykazy must exist before it and
    // outlive it. TearDown releases the two in the opposite order, before the base class cleans
    // up.
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    lista = MakeDataModule<TDmTRVListaHarmWpisow>(nullptr, false, wykazy.get());
  }
  void TearDown() override {
    lista.reset();
    wykazy.reset();
    DbTest::TearDown();
  }
  // Refreshes before reading, so changed filters and saved rows take effect. The ids come back in
  // list order, which lets the same helper check the sort.
  std::vector<int> Idy() {
    lista->Odswiez();
    return trvtest::IdyListy(lista.get());
  }
  // Moves the list to the entry and returns what the column shows, not what is stored. It doesn't
  // refresh, so after a direct change in the database the test must call Odswiez itself. A missing
  // id is only an EXPECT failure, and the reading still goes on.
  std::string Tekst(int id, const char* pole) {
    EXPECT_TRUE(lista->Znajdz(id, -1));
    return lista->Query->FieldByName(pole)->GetDisplayText();
  }
  // Reads one value past the list, straight from the tables. A null comes back as the word NULL,
  // so it can't be mistaken for an empty text.
  std::string Jeden(const std::string& sql) {
    TKMQuery q;
    trvtest::Otworz(q, *baza, sql);
    return q.GetField(0)->GetIsNull() ? "NULL" : q.GetField(0)->GetAsString();
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVListaHarmWpisow> lista;
};

// CenySp picks HarmTyp 0 and 1, its absence 2 and 3. Entry 2 is deleted but still running, so it
// shows under filters 0, 2 and 4. Entry 4 was deleted while planned and shows under 4 but not
// under 0 or 1.
TEST_F(ListaHarmonogramu, StatusFiltersAndKinds) {
  const struct {
    bool cenySp;
    int filtr;
    std::vector<int> idy;
  } przypadki[] = {{true, 0, {1, 5}},  {true, 1, {1}},       {true, 2, {5}},    {true, 3, {3}},
                   {true, 4, {4}},     {true, 5, {1, 3, 4, 5}}, {false, 0, {2, 6}}, {false, 2, {2}},
                   {false, 4, {2}},    {false, 9, {2, 6}}};
  for (const auto& p : przypadki) {
    lista->CenySp = p.cenySp;
    lista->FiltrStatus = static_cast<std::uint8_t>(p.filtr);
    EXPECT_EQ(Idy(), p.idy) << p.cenySp << " " << p.filtr;
  }
  lista->CenySp = true;
  lista->FiltrStatus = 5;
  // Filter 5 alone gives 1, 3, 4 and 5; goods 120 narrows that to 1 and 5. Entry 6 holds the same
  // goods but is a purchase change.
  lista->FiltrTowId = 120;
  EXPECT_EQ(Idy(), (std::vector<int>{1, 5}));
}

TEST_F(ListaHarmonogramu, SortFallsBackToTheId) {
  lista->FiltrStatus = 5;
  // The name is passed by reference: an accepted one is rewritten in the list's own spelling, as
  // waznyod becomes WaznyOd below.
  AnsiString pole = "Opcje";
  EXPECT_FALSE(lista->CzyPoleSortowania(pole));
  pole = "waznyod";
  EXPECT_TRUE(lista->CzyPoleSortowania(pole));
  EXPECT_EQ(pole, "WaznyOd");
  // Set directly, so a field that CzyPoleSortowania refuses reaches PrzygotujSQL. There the sort
  // falls back to HarmId and keeps the descending direction.
  lista->Sortowanie = "Opcje";
  lista->UstawRosnaco(false);
  lista->PrzygotujSQL();
  std::string sql = lista->Query->GetSQL()->GetText();
  // Matching both line ends proves that nothing follows the id. The next check proves that the id
  // isn't added a second time as a tie-breaker.
  EXPECT_NE(sql.find("\r\norder by HarmId desc\r\n"), std::string::npos) << sql;
  EXPECT_EQ(sql.find("HarmId asc"), std::string::npos);
  EXPECT_EQ(Idy(), (std::vector<int>{5, 4, 3, 1}));
  // With a real sort field HarmId follows as the tie-breaker. The starts 46000.25, 46050, 46095
  // and 46100.5 give the order 3, 4, 5, 1.
  lista->UstawSortowanie("WaznyOd");
  lista->UstawRosnaco(true);
  lista->PrzygotujSQL();
  sql = lista->Query->GetSQL()->GetText();
  EXPECT_NE(sql.find("order by WaznyOd asc, HarmId asc"), std::string::npos) << sql;
  EXPECT_EQ(Idy(), (std::vector<int>{3, 4, 5, 1}));
}

TEST_F(ListaHarmonogramu, TextsOfTheColumns) {
  lista->FiltrStatus = 5;
  lista->Odswiez();
  EXPECT_EQ(Tekst(1, "HarmTyp"), "promocja cen sprzedaży");
  EXPECT_EQ(Tekst(3, "HarmTyp"), "zmiana cen sprzedaży");
  EXPECT_EQ(Tekst(1, "Uwzgledniony"), "planowany");
  // The stored value is 46000.25, and a quarter of a day is 06:00.
  EXPECT_EQ(Tekst(3, "WaznyOd"), "2025-12-09 06:00:00");
  // At a chain shop the head office's entry is marked.
  wykazy->IloscSklepowWSieci = 5;
  // Both settings are changed without a refresh, and the texts below must still follow them. Only
  // entry 1 has a CentrHarmId, so only it gets the mark.
  wykazy->GetParam(220, true)->SetAsInteger(2);
  EXPECT_EQ(Tekst(1, "Uwzgledniony"), "[C] planowany");
  EXPECT_EQ(Tekst(5, "Uwzgledniony"), "promocja trwa");
  EXPECT_EQ(Tekst(3, "Uwzgledniony"), "zakończony");
  // A null status has no text of its own, so just the mark remains.
  baza->ExecSQL("update HarmWpis set Uwzgledniony = null where HarmId = 1");
  lista->Odswiez();
  EXPECT_EQ(Tekst(1, "Uwzgledniony"), "[C] ");
  // A shop's own entry refreshed from its element stays without the mark.
  ASSERT_TRUE(lista->Znajdz(5, -1));
  lista->KopiujZElementu(lista->ElementBiezacy());
  EXPECT_EQ(Tekst(5, "Uwzgledniony"), "promocja trwa");
  EXPECT_EQ(Tekst(5, "Opcje"), "N");
  AnsiString opis;
  // Describes the current entry, which is 5 because the last Tekst call moved the list there.
  lista->GetOpis(opis);
  EXPECT_EQ(opis, "Tydzień kawy");
}

TEST_F(ListaHarmonogramu, NewEntriesFromTheList) {
  lista->CenySp = false;
  // Without a pattern the kind follows CenySp: 2 for purchase, 1 for sales at the end of the test.
  // The caller owns the returned element, so it goes straight into a TDataModulePtr.
  TDataModulePtr<TDmTRVHarmWpis> zakup(static_cast<TDmTRVHarmWpis*>(lista->UtworzElement(nullptr)));
  EXPECT_EQ(zakup->GetHarmTyp(), 2);
  auto wzor = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get());
  wzor->Wczytaj(5);
  // With a pattern the kind comes from the pattern: entry 5 gives 1 although CenySp is still
  // false. Its two goods come along too.
  TDataModulePtr<TDmTRVHarmWpis> kopia(static_cast<TDmTRVHarmWpis*>(lista->UtworzElement(wzor.get())));
  EXPECT_EQ(kopia->GetHarmTyp(), 1);
  EXPECT_EQ(kopia->GetIloscTowarow(), 2);
  EXPECT_TRUE(kopia->GetNarzucany());
  lista->CenySp = true;
  TDataModulePtr<TDmTRVHarmWpis> sprzedaz(static_cast<TDmTRVHarmWpis*>(lista->UtworzElement(nullptr)));
  EXPECT_EQ(sprzedaz->GetHarmTyp(), 1);
}

TEST_F(ListaHarmonogramu, GoodsFilterFollowsTheSavedRows) {
  lista->FiltrStatus = 5;
  lista->FiltrTowId = 120;
  EXPECT_EQ(Idy(), (std::vector<int>{1, 5}));
  auto w = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get());
  w->Wczytaj(1);
  // Removing goods 120 takes entry 1 out of the filtered list once the entry is saved and Idy has
  // refreshed.
  EXPECT_TRUE(w->UsunTowar(120));
  w->Zapisz();
  EXPECT_EQ(Idy(), (std::vector<int>{5}));
}

TEST_F(ListaHarmonogramu, DeletingOneOfAPairLeavesTheOther) {
  auto sp = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get());
  sp->Wczytaj(1);
  // Saving sales entry 1 with purchase entry 6 as its partner makes one Polityka row, and both
  // entries then carry a PolId.
  sp->SetDrugiHarmId(6);
  sp->Zapisz();
  ASSERT_EQ(Jeden("select count(*) from Polityka"), "1");
  lista->FiltrStatus = 5;
  lista->Odswiez();
  ASSERT_TRUE(lista->Znajdz(1, -1));
  // Deleting sets Aktywny to 0 and keeps the row. The partner stays active and the pair's links
  // remain, so PrzywrocElement has only to bring entry 1 back to 1, with both PolId values still
  // in place.
  lista->UsunElement(1);
  EXPECT_EQ(Jeden("select Aktywny from HarmWpis where HarmId = 1"), "0");
  EXPECT_EQ(Jeden("select Aktywny from HarmWpis where HarmId = 6"), "1");
  EXPECT_EQ(Jeden("select count(*) from HarmWpis where PolId is not null"), "2");
  EXPECT_EQ(Jeden("select count(*) from Polityka"), "1");
  lista->PrzywrocElement(1);
  EXPECT_EQ(Jeden("select Aktywny from HarmWpis where HarmId = 1"), "1");
  EXPECT_EQ(Jeden("select count(*) from HarmWpis where PolId is not null"), "2");
}

}  // namespace
