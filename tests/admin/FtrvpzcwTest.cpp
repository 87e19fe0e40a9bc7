// Shop groups on a real database and a seeded registry file: name
// normalisation, the rows a save writes, deleting one group among similar
// names, reading stored groups (marks, order, where reading stops), the
// marked shops, and the move of the old per-user registry groups.
#include "admin/Ftrvpzcw.h"
#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Mfield.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Wiersze = std::vector<std::pair<std::string, std::string>>;

// The fixture puts three shops and one wholesaler into the database and checks the group code from
// outside: Grupy and Wstaw go straight to the Konfig rows, WRejestrze and KluczIstnieje to the
// registry, and Lista reads the list held in memory. That way a fault in saving cannot be hidden
// by the same fault in reading.
class GrupySklepow : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    // The base goes first, as baza is used right after it.
    WykazyDbTest::SetUp();
    // Shop numbers 1, 2, 3 in another order than their ids.
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Skrot, Aktywny) values "
                  "(30, ' Sklep Północ Gdańsk ', ' Północ ', 1), (10, 'Sklep Śródmieście', 'Śródmieście', 1), "
                  "(20, 'Sklep Żoliborz', 'Żoliborz', 1), (40, 'Hurtownia Łódź', 'Hurtownia', 1)");
    // By number the list runs 30, 10, 20, which is the starting order the tests below count on.
    // Kontrahent 40 gets no row here, so it must not turn up as a shop.
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (10, 2), (20, 3), (30, 1)");
  }
  Wiersze Grupy() {
    TKMQuery q;
    // The order is that of the database, not of ASCII: the deletion test expects SCOUNTA_BC before
    // SCOUNTAXB, though '_' comes after 'X' in ASCII.
    trvtest::Otworz(q, *baza,
                    "select ParNazwa, ParWartosc from Konfig where ParGrupa = 'GrupySklepow' order by ParNazwa");
    Wiersze w;
    for (; !q.GetEof(); q.Next()) w.emplace_back(q.GetField(0)->GetAsString(), q.GetField(1)->GetAsString());
    return w;
  }
  // Names and values go into the SQL text as they are, so the rows passed in must hold no
  // apostrophe.
  void Wstaw(const Wiersze& wiersze) {
    for (const auto& [n, v] : wiersze)
      baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('GrupySklepow', '" + n + "', '" + v +
                    "')");
  }
  // (SklepId, Wyswietlany) in list order.
  static std::vector<std::pair<int, int>> Lista(TTRVGrupaSklepow& g) {
    std::vector<std::pair<int, int>> l;
    // Walking the list moves its current row and leaves it on the last one. A test that reads or
    // sets a field afterwards has to call SetPosition first.
    for (int i = 0; i < g.GetIlosc(); ++i) {
      g.Sklepy->SetPosition(i);
      l.emplace_back(g.Sklepy->FieldByName("SklepId")->GetAsInteger(),
                     g.Sklepy->FieldByName("Wyswietlany")->GetAsInteger());
    }
    return l;
  }
  std::string KluczRejestru(const std::string& grupa = "") {
    // The connection name is one level of the key path, so it is escaped; a backslash in it would
    // otherwise start a further level. The group name is appended as given.
    std::string k = "\\SOFTWARE\\QUILLON\\TRVWin\\GrupySklepow\\" + TRegistry::EscapeKeyName(baza->GetNazwaPolaczenia());
    return grupa.empty() ? k : k + "\\" + grupa;
  }
  void WRejestrze(const std::string& grupa, std::vector<std::pair<std::string, int>> wartosci) {
    TRegistry r;
    // A failed ASSERT here leaves this helper, not the test that called it.
    ASSERT_TRUE(r.OpenKey(KluczRejestru(grupa), true));
    for (const auto& [n, v] : wartosci) r.WriteInteger(n, v);
    r.CloseKey();
  }
  bool KluczIstnieje(const std::string& grupa) {
    TRegistry r;
    return r.KeyExists(KluczRejestru(grupa));
  }
};

TEST(NormalizujNazweGrupy, PolishLettersBecomeLatinOthersGoAndTheNameIsCut) {
  // The result tells whether anything is left of the name. The last case shows the limit: three
  // runs of ten characters, then '_' and 'x', make 32, and the rest is cut.
  const struct {
    const char* nazwa;
    const char* wynik;
    bool niepusta;
  } przypadki[] = {
      {"Sklepy Północ", "SklepyPolnoc", true},
      {"  ŻÓŁĆ_gęś 1 ", "ZOLC_ges1", true},
      {"   ", "", false},
      {" .,;-!? ", "", false},
      {"", "", false},
      {"abcdefghijABCDEFGHIJ0123456789_xyzXYZ99", "abcdefghijABCDEFGHIJ0123456789_x", true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // The function changes its argument in place, so it gets a copy, and the text is compared
    // after the call.
    AnsiString n = p.nazwa;
    EXPECT_EQ(NormalizujNazweGrupy(n), p.niepusta);
    EXPECT_EQ(n, p.wynik);
  }
}

TEST_F(GrupySklepow, RefreshListsEveryShopByNumberAllMarked) {
  TTRVGrupaSklepow g(wykazy.get());
  g.Odswiez();
  EXPECT_EQ(Lista(g), (std::vector<std::pair<int, int>>{{30, 1}, {10, 1}, {20, 1}}));
  // Lista left the current row on shop 20; the fields checked next belong to shop 30.
  g.Sklepy->SetPosition(0);
  EXPECT_EQ(g.Sklepy->FieldByName("NrSklepu")->GetAsInteger(), 1);
  // Both names were inserted with blanks around them and come back trimmed.
  EXPECT_EQ(g.Sklepy->FieldByName("Nazwa")->GetAsString(), "Sklep Północ Gdańsk");
  EXPECT_EQ(g.Sklepy->FieldByName("Skrot")->GetAsString(), "Północ");
  EXPECT_EQ(g.IleWybranych(), 3);
}

TEST_F(GrupySklepow, MarkedShopsAreGivenInListOrderAndNothingOutsideThem) {
  TTRVGrupaSklepow g(wykazy.get());
  g.Odswiez();
  g.Sklepy->SetPosition(1);
  g.Sklepy->FieldByName("Wyswietlany")->SetAsInteger(0);
  EXPECT_EQ(g.IleWybranych(), 2);
  // With shop 10 unmarked, index 1 means the second marked shop, 20, and not the second row.
  // Indexes below zero or from the count upwards give -1.
  const std::pair<int, int> przypadki[] = {{-1, -1}, {0, 30}, {1, 20}, {2, -1}, {g.IleWybranych(), -1}};
  for (const auto& [n, id] : przypadki) EXPECT_EQ(g.PodajWybrany(n), id) << n;
}

TEST_F(GrupySklepow, SavingWritesTheCounterAndOneRowPerShopAndSavingAgainReplacesThem) {
  TTRVGrupaSklepow g(wykazy.get());
  g.Odswiez();
  g.Sklepy->SetPosition(2);
  g.Sklepy->FieldByName("Wyswietlany")->SetAsInteger(0);
  g.Zapisz("Polnoc");
  // A row name is S, the position in five digits and the group name. The value is S for a marked
  // or H for an unmarked shop, followed by its SklepId, so unmarked shop 20 in third place gives
  // S00002Polnoc = H20.
  const Wiersze oczekiwane = {
      {"S00000Polnoc", "S30"}, {"S00001Polnoc", "S10"}, {"S00002Polnoc", "H20"}, {"SCOUNTPolnoc", "3"}};
  EXPECT_EQ(Grupy(), oczekiwane);
  g.Zapisz("Polnoc");
  EXPECT_EQ(Grupy(), oczekiwane);
  // Inside a caller's transaction the save neither commits nor rolls back.
  baza->StartTransakcji();
  g.Zapisz("Inna");
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  // The rollback must take the rows of Inna with it; had the save committed, they would still be
  // there.
  baza->WycofTransakcji();
  EXPECT_EQ(Grupy(), oczekiwane);
}

TEST_F(GrupySklepow, DeletingAGroupTakesItsNameLiterally) {
  // In an SQL LIKE pattern '_' matches any one character, so A_B would also hit AXB. A_BC only
  // begins with the name.
  Wstaw({{"SCOUNTA_B", "1"}, {"S00000A_B", "S10"}, {"SCOUNTAXB", "1"}, {"S00000AXB", "S20"}, {"SCOUNTA_BC", "0"}});
  UsunGrupeSklepow(wykazy.get(), " A_B ");
  EXPECT_EQ(Grupy(), (Wiersze{{"S00000AXB", "S20"}, {"SCOUNTA_BC", "0"}, {"SCOUNTAXB", "1"}}));
}

TEST_F(GrupySklepow, ReadingAppliesMarksAndOrderAndStopsAtTheFirstBadRow) {
  // Reading starts from 30, 10, 20, all marked. The expected lists agree with a swap: the shop
  // read changes places with the one standing there, so H20 in row 0 gives 20, 10, 30. A row for
  // an unknown shop is passed over, while a missing or malformed row ends the reading and what was
  // applied before it stays.
  const struct {
    const char* opis;
    Wiersze wiersze;
    bool wynik;
    std::vector<std::pair<int, int>> lista;
  } przypadki[] = {
      {"all rows", {{"SCOUNTG", "3"}, {"S00000G", "S20"}, {"S00001G", "h30"}, {"S00002G", " s10 "}}, true,
       {{20, 1}, {30, 0}, {10, 1}}},
      {"row 2 missing", {{"SCOUNTG", "5"}, {"S00000G", "H20"}, {"S00001G", "S10"}, {"S00003G", "H30"}}, true,
       {{20, 0}, {10, 1}, {30, 1}}},
      {"deleted shop skipped", {{"SCOUNTG", "3"}, {"S00000G", "S99"}, {"S00001G", "H10"}, {"S00002G", "S20"}}, true,
       {{10, 0}, {20, 1}, {30, 1}}},
      {"other letter", {{"SCOUNTG", "3"}, {"S00000G", "H20"}, {"S00001G", "X10"}, {"S00002G", "H30"}}, true,
       {{20, 0}, {10, 1}, {30, 1}}},
      {"one character", {{"SCOUNTG", "3"}, {"S00000G", "H20"}, {"S00001G", "S"}, {"S00002G", "H30"}}, true,
       {{20, 0}, {10, 1}, {30, 1}}},
      {"no number", {{"SCOUNTG", "3"}, {"S00000G", "H20"}, {"S00001G", "Sabc"}, {"S00002G", "H30"}}, true,
       {{20, 0}, {10, 1}, {30, 1}}},
      {"first row bad", {{"SCOUNTG", "2"}, {"S00000G", "S-5"}, {"S00001G", "H30"}}, false,
       {{30, 1}, {10, 1}, {20, 1}}},
      {"no counter", {{"S00000G", "H30"}}, false, {{30, 1}, {10, 1}, {20, 1}}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The cases share the same row names, so the rows of the previous one have to go first.
    baza->ExecSQL("delete from Konfig where ParGrupa = 'GrupySklepow'");
    Wstaw(p.wiersze);
    TTRVGrupaSklepow g(wykazy.get());
    g.Odswiez();
    EXPECT_EQ(WczytajGrupeSklepow(&g, " G "), p.wynik);
    EXPECT_EQ(Lista(g), p.lista);
  }
}

TEST_F(GrupySklepow, AShopOpenedAfterTheSaveStaysMarkedAndComesLast) {
  TTRVGrupaSklepow g(wykazy.get());
  g.Odswiez();
  g.Sklepy->SetPosition(0);
  g.Sklepy->FieldByName("Wyswietlany")->SetAsInteger(0);
  // Swaps the current row, shop 30, with the one at position 2, which makes the saved order 20,
  // 10, 30.
  g.Sklepy->Exchange(2);
  g.Zapisz("Stara");
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Skrot, Aktywny) values (5, 'Sklep Nowy Świat', 'Nowy', 1)");
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (5, 0)");
  TTRVGrupaSklepow h(wykazy.get());
  h.Odswiez();
  // Number 0 puts the new shop first until the group is read.
  EXPECT_EQ(Lista(h).front().first, 5);
  EXPECT_TRUE(WczytajGrupeSklepow(&h, "Stara"));
  EXPECT_EQ(Lista(h), (std::vector<std::pair<int, int>>{{20, 1}, {10, 1}, {30, 0}, {5, 1}}));
}

// A deactivated shop is not in the list, so nobody could take it out of the
// group: a save keeps its row at its place; a shop that is gone is dropped.
TEST_F(GrupySklepow, ASaveKeepsTheMembersThatAreDeactivatedShops) {
  // Shop 25 exists but is inactive, while 99, used in the rows below, has no shop row at all. The
  // save must tell these two apart.
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Skrot, Aktywny) values (25, 'Sklep Oliwa', 'Oliwa', 0)");
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (25, 4)");
  Wstaw({{"SCOUNTG", "5"}, {"S00000G", "H20"}, {"S00001G", "S25"}, {"S00002G", "S10"}, {"S00003G", "S99"},
         {"S00004G", "S30"}});
  TTRVGrupaSklepow g(wykazy.get());
  g.Odswiez();
  ASSERT_TRUE(WczytajGrupeSklepow(&g, "G"));
  ASSERT_EQ(Lista(g), (std::vector<std::pair<int, int>>{{20, 0}, {10, 1}, {30, 1}}));
  // Position 1 is shop 10, because 25 is not in the list.
  g.Sklepy->SetPosition(1);
  g.Sklepy->FieldByName("Wyswietlany")->SetAsInteger(0);
  g.Zapisz("G");
  // S25 keeps its place between 20 and 10. Dropping S99 moves shop 30 from row 4 to row 3 and
  // lowers the counter from 5 to 4.
  const Wiersze oczekiwane = {{"S00000G", "H20"}, {"S00001G", "S25"}, {"S00002G", "H10"}, {"S00003G", "S30"},
                              {"SCOUNTG", "4"}};
  EXPECT_EQ(Grupy(), oczekiwane);
  // Once active again the shop is in the group at its place.
  baza->ExecSQL("update Kontrahent set Aktywny = 1 where KontrId = 25");
  TTRVGrupaSklepow h(wykazy.get());
  h.Odswiez();
  ASSERT_TRUE(WczytajGrupeSklepow(&h, "G"));
  EXPECT_EQ(Lista(h), (std::vector<std::pair<int, int>>{{20, 0}, {25, 1}, {10, 0}, {30, 1}}));
}

TEST_F(GrupySklepow, ListingMovesTheRegistryGroupsIntoTheDatabase) {
  Wstaw({{"SCOUNTZachod", "1"}, {"S00000Zachod", "H10"}});
  // Applied in its order with its marks, under its normalised name.
  WRejestrze("Wschód i okolice", {{"IleSklepow", 2}, {"Sklep_0_id", 20}, {"Sklep_0_pokazac", 0},
                                  {"Sklep_1_id", 10}, {"Sklep_1_pokazac", 5}});
  // Without IleSklepow nothing is applied: every shop stays marked.
  WRejestrze("Bez licznika", {{"Sklep_0_id", 20}, {"Sklep_0_pokazac", 0}});
  // Its name is stored already: dropped, the stored group kept.
  WRejestrze("zachod", {{"IleSklepow", 1}, {"Sklep_0_id", 30}, {"Sklep_0_pokazac", 1}});
  // A name that normalises to nothing is only deleted.
  WRejestrze("***", {{"IleSklepow", 1}, {"Sklep_0_id", 30}, {"Sklep_0_pokazac", 1}});
  {
    // Another connection's groups stay where they are.
    TRegistry r;
    ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\GrupySklepow\\inna.db\\Obca", true));
    r.WriteInteger("IleSklepow", 0);
  }

  TStringList lista;
  // Duplicates are ignored only in a sorted list; sorting also fixes the order of the text
  // compared below.
  lista.SetSorted(true);
  lista.SetDuplicates(TDuplicates::dupIgnore);
  EXPECT_EQ(PodajGrupySklepow(wykazy.get(), &lista), 3);
  EXPECT_EQ(lista.GetText(), "Bezlicznika\r\nWschodiokolice\r\nZachod\r\n");
  for (const char* g : {"Wschód i okolice", "Bez licznika", "zachod", "***"}) EXPECT_FALSE(KluczIstnieje(g)) << g;
  TRegistry r;
  EXPECT_TRUE(r.KeyExists("\\SOFTWARE\\QUILLON\\TRVWin\\GrupySklepow\\inna.db\\Obca"));

  // Wschodiokolice names two shops: 20 is unmarked, 10 is marked since its 5 is not zero, and 30
  // follows marked, so the counter is 3. Zachod still has its single H10, not the 30 from the
  // registry.
  EXPECT_EQ(Grupy(), (Wiersze{{"S00000Bezlicznika", "S30"},
                              {"S00000Wschodiokolice", "H20"},
                              {"S00000Zachod", "H10"},
                              {"S00001Bezlicznika", "S10"},
                              {"S00001Wschodiokolice", "S10"},
                              {"S00002Bezlicznika", "S20"},
                              {"S00002Wschodiokolice", "S30"},
                              {"SCOUNTBezlicznika", "3"},
                              {"SCOUNTWschodiokolice", "3"},
                              {"SCOUNTZachod", "1"}}));
  // A second listing finds nothing more to move.
  EXPECT_EQ(PodajGrupySklepow(wykazy.get(), &lista), 3);
}

TEST_F(GrupySklepow, ARegistryGroupIsReadOnlyFromIntegerValues) {
  WRejestrze("Mieszana", {{"IleSklepow", 3}, {"Sklep_0_id", 20}, {"Sklep_0_pokazac", 0}});
  {
    TRegistry r;
    // The key must exist already, hence false: open it without creating it.
    ASSERT_TRUE(r.OpenKey(KluczRejestru("Mieszana"), false));
    // The id of the second shop is text here, under a name that otherwise holds an integer.
    r.WriteString("Sklep_1_id", "10");
    r.WriteInteger("Sklep_1_pokazac", 1);
  }
  TTRVGrupaSklepow g(wykazy.get());
  g.Odswiez();
  EXPECT_TRUE(g.WczytajZRejestru(" Mieszana "));
  EXPECT_EQ(Lista(g), (std::vector<std::pair<int, int>>{{20, 0}, {10, 1}, {30, 1}}));
  // False is the answer to a blank name. A group without a key gives true, so the result does not
  // tell whether the group exists.
  EXPECT_FALSE(g.WczytajZRejestru("   "));
  EXPECT_TRUE(g.WczytajZRejestru("Brak"));
  UsunGrupeZRejestru(wykazy.get(), "Mieszana");
  EXPECT_FALSE(KluczIstnieje("Mieszana"));
}

}  // namespace
