// The rights services: names, till rights, the two roles coded in hidden
// rights, the tree of the rights grid and its corrections, and the rights of
// a user read from the database (head office and a shop's copy).
#include "qx7tools/Velcont.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvprawa.h"

#include <set>

namespace {

// Builds a set from the numbers alone, so that the tables below can be read as lists of rights; a
// number given twice counts once.
TTRVUprawnienia Prawa(std::initializer_list<int> nr) {
  TTRVUprawnienia p;
  for (int n : nr) p.set(n);
  return p;
}

TEST(Uprawnienia, EveryRightHasItsOwnNameAndNothingOutsideHasOne) {
  std::set<std::string> nazwy;
  for (int nr = 0; nr < TRVIloscUprawnien; ++nr) {
    SCOPED_TRACE(nr);
    const AnsiString n = NazwaUprawnienia(nr);
    EXPECT_FALSE(Trim(n).empty());
    // Inserting fails for a name already in the set, so two rights with the same name are caught
    // at the second one.
    EXPECT_TRUE(nazwy.insert(n).second) << n;
  }
  // The rights run from 0 to 94. The numbers just outside, -1 and 95, give an empty name and not
  // an error.
  EXPECT_EQ(nazwy.size(), 95u);
  EXPECT_EQ(NazwaUprawnienia(60), "Logowanie do programów Tarvik");
  EXPECT_EQ(NazwaUprawnienia(57), "Obsługa na kasach (kasjer)");
  EXPECT_EQ(NazwaUprawnienia(-1), "");
  EXPECT_EQ(NazwaUprawnienia(95), "");
}

TEST(Uprawnienia, TillRightsAreTheCashiersAndTheFiscalPrinter) {
  std::set<int> kasowe;
  // Runs one number past each end, so that numbers which are no rights are also shown not to be
  // till rights.
  for (int nr = -1; nr <= 95; ++nr)
    if (CzyToJestUprawnienieKasowe(nr)) kasowe.insert(nr);
  EXPECT_EQ(kasowe, (std::set<int>{18, 44, 45, 57, 72, 73}));
}

TEST(Uprawnienia, RolesRoundTripInTheirHiddenRightsOnly) {
  const TTRVUprawnienia inne = Prawa({0, 1, 13, 57, 60, 94});
  for (int rola = 1; rola <= 4; ++rola) {
    SCOPED_TRACE(rola);
    TTRVUprawnienia p = inne;
    ZakodujRoleUzytkownikaDoUprawnien(p, rola);
    // The two roles run in opposite directions, as 1 and 4, then 2 and 3, and so on. They always
    // differ, so reading one from the other's rights would fail.
    ZakodujRoleKasjeraDoUprawnien(p, 5 - rola);
    EXPECT_EQ(DekodujRoleUzytkownikaZUprawnien(p), rola);
    EXPECT_EQ(DekodujRoleKasjeraZUprawnien(p), 5 - rola);
    // With the four hidden rights masked out the set must equal the one it began with: coding a
    // role touches no other right.
    EXPECT_EQ(p & ~Prawa({58, 59, 72, 73}), inne);
  }
  // Out of range: the nearest role.
  const struct {
    int rola, wynik;
  } poza[] = {{0, 1}, {-3, 1}, {5, 4}, {100, 4}};
  for (const auto& x : poza) {
    // All four hidden rights are set beforehand, so coding must also clear what an earlier role
    // left: 0 still reads back as 1, and 100 as 4.
    TTRVUprawnienia p = Prawa({58, 59, 72, 73});
    ZakodujRoleUzytkownikaDoUprawnien(p, x.rola);
    EXPECT_EQ(DekodujRoleUzytkownikaZUprawnien(p), x.wynik) << x.rola;
  }
  EXPECT_EQ(DekodujRoleUzytkownikaZUprawnien(TTRVUprawnienia()), 1);
}

TEST(Uprawnienia, TheTreeIsTheGridsIndentation) {
  // Indentation goes in steps of 16, and a parent of -1 means the right stands at the top level.
  // Right 86 at 32 lies under 15, which at 16 lies under 14. The number 95 is no right and is
  // answered like a top-level one.
  const struct {
    int nr, wciecie, nadrzedne;
  } przypadki[] = {
      {0, 0, -1},   {42, 16, 1},  {79, 16, 2},  {56, 16, 10}, {90, 32, 68}, {93, 32, 68}, {67, 16, 11},
      {12, 16, 11}, {13, 32, 78}, {26, 32, 78}, {15, 16, 14}, {86, 32, 15}, {64, 16, 18}, {27, 48, 33},
      {46, 48, 21}, {30, 48, 21}, {49, 48, 50}, {61, 48, 62}, {69, 48, 70}, {44, 0, -1},  {57, 0, -1},
      {60, 0, -1},  {17, 0, -1},  {95, 0, -1},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nr);
    EXPECT_EQ(WciecieUprawnienia(p.nr), p.wciecie);
    EXPECT_EQ(NadrzedneUprawnienie(p.nr), p.nadrzedne);
  }
}

// Every right the tree draws under another, ticked alone or beside its
// parent: the correction grants nothing and takes nothing away.
TEST(Uprawnienia, AnIndentedRightIsGrantedAloneAndNeverBringsItsParents) {
  // The two exceptions: newly ticked, these are kept only beside a right they depend on.
  const std::set<int> bezRodzica = {87, 88};
  for (int nr = 0; nr < TRVIloscUprawnien; ++nr) {
    const int rodzic = NadrzedneUprawnienie(nr);
    if (rodzic < 0) continue;
    SCOPED_TRACE(nr);
    const bool samodzielne = !bezRodzica.count(nr);
    for (const TTRVUprawnienia& poprzednie : {Prawa({60}), Prawa({60, rodzic})}) {
      TTRVUprawnienia prawa = poprzednie;
      prawa.set(nr);
      // The correction changes prawa in place and returns the rights that cannot be ticked now.
      // The set before the change tells it which right is new.
      const TTRVUprawnienia wynik = LogiczniePoprawUprawnienia(prawa, &poprzednie);
      TTRVUprawnienia oczekiwane = poprzednie;
      // Right 42, drawn under 1, turns {60} into {60, 42} without bringing in 1. Right 87 ticked
      // onto {60} is taken out again, which leaves {60}.
      if (samodzielne || poprzednie.test(rodzic)) oczekiwane.set(nr);
      EXPECT_EQ(prawa, oczekiwane);
      // The right is reported as not available exactly when it was taken out.
      EXPECT_EQ(wynik.test(nr), !oczekiwane.test(nr));
      // Unticked again: the parent stays as it was.
      const TTRVUprawnienia przed = prawa;
      prawa.reset(nr);
      LogiczniePoprawUprawnienia(prawa, &przed);
      EXPECT_EQ(prawa, poprzednie);
    }
  }
}

TEST(Uprawnienia, TheRightsThatActOnlyBesideAnother) {
  // Each row gives the set before the correction, the set it is compared with if there is one, the
  // set afterwards and the rights reported as not available.
  const struct {
    const char* opis;
    TTRVUprawnienia przed;
    bool zPoprzednim;
    TTRVUprawnienia poprzednie;
    TTRVUprawnienia po, bezZastosowania;
  } przypadki[] = {
      {"a loaded set stays whole", Prawa({60, 87, 88, 42, 90, 13}), false, {}, Prawa({60, 87, 88, 42, 90, 13}), {}},
      {"nothing beside them: 87 and 88 cannot be ticked", Prawa({60}), false, {}, Prawa({60}), Prawa({87, 88})},
      {"with 11 both can", Prawa({60, 11}), false, {}, Prawa({60, 11}), {}},
      {"with 12 (new cards) both can", Prawa({12}), false, {}, Prawa({12}), {}},
      {"with 78 (new press cards) both can", Prawa({78, 87}), false, {}, Prawa({78, 87}), {}},
      {"ticked without them: taken out again", Prawa({60, 87}), true, Prawa({60}), Prawa({60}), Prawa({87, 88})},
      {"ticked beside 11: kept", Prawa({11, 87}), true, Prawa({11}), Prawa({11, 87}), {}},
      {"11 unticked: a held 88 stays and may still be unticked", Prawa({60, 88}), true, Prawa({60, 11, 88}),
       Prawa({60, 88}), Prawa({87})},
      {"another change keeps a held 87", Prawa({60, 87, 42}), true, Prawa({60, 87}), Prawa({60, 87, 42}),
       Prawa({88})},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TTRVUprawnienia prawa = p.przed;
    // Without a previous set the rights count as loaded, and nothing is removed. With one, 87 or
    // 88 is taken out only if newly ticked with none of 11, 12 and 78 present. A held 88 survives
    // the loss of 11 and is not reported, so it can still be unticked; 87, not held, is reported.
    const TTRVUprawnienia wynik = LogiczniePoprawUprawnienia(prawa, p.zPoprzednim ? &p.poprzednie : nullptr);
    EXPECT_EQ(prawa, p.po);
    EXPECT_EQ(wynik, p.bezZastosowania);
  }
}

TEST(Uprawnienia, SetsConvertBothWays) {
  TVelSetOfIntegers z(100);
  for (int n : {-1, 0, 57, 94, 95, 200}) z.Add(n);
  const TTRVUprawnienia p = UprawnieniaZeZbioru(&z);
  // Numbers that are no rights are dropped without an error: -1, 95 and 200 go, while 94, the last
  // right, stays.
  EXPECT_EQ(p, Prawa({0, 57, 94}));
  TVelSetOfIntegers w(100);
  // Put in beforehand to show that the conversion replaces the contents of the set and does not
  // add to them.
  w.Add(3);
  UprawnieniaDoZbioru(p, &w);
  EXPECT_EQ(w.GetCount(), 3);
  EXPECT_TRUE(w.Contains(57));
  EXPECT_FALSE(w.Contains(3));
  EXPECT_TRUE(CzyMaUprawnienie(p, 94));
  EXPECT_FALSE(CzyMaUprawnienie(p, 95));
}

class PrawaZBazy : public trvtest::DbTest {};

TEST_F(PrawaZBazy, HeadOfficeUsersFromUprawnienieAndShopCopiesFromTheirTable) {
  baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (7, 57)");
  baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (7, 18)");
  // Number 120 lies beyond the last right, so loading must skip this row instead of failing on it.
  baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (7, 120)");
  baza->ExecSQL("insert into SklepUprawnienie (SklepId, SklepUzId, Rodzaj) values (3, 7, 60)");
  baza->ExecSQL("insert into SklepUprawnienie (SklepId, SklepUzId, Rodzaj) values (4, 7, 1)");
  // Right 5 is in no row for this user; its absence after loading shows that the old contents are
  // cleared.
  TTRVUprawnienia p = Prawa({5});
  // Shop -1 stands for head office and reads Uprawnienie. Any other shop number used here reads
  // SklepUprawnienie, where shop and user must both match: shop 3 gives {60}, without the right 1
  // that user 7 has in shop 4.
  baza->WczytajUprawnieniaUzytkownika(p, -1, 7);
  EXPECT_EQ(p, Prawa({18, 57}));
  baza->WczytajUprawnieniaUzytkownika(p, 3, 7);
  EXPECT_EQ(p, Prawa({60}));
  baza->WczytajUprawnieniaUzytkownika(p, 3, 8);
  EXPECT_TRUE(p.none());
  baza->WczytajUprawnieniaUzytkownika(p, -1, 1);
  // The test adds no rows for user 1, who still gets every right at head office.
  EXPECT_TRUE(p.all());
}

TEST_F(PrawaZBazy, WarehousesOfAnyUserInTheOrderOfAssignment) {
  // Of these rows only two count for user 7: the one with 1003 is another kind of link, and the
  // last belongs to user 8. That leaves 5 and 2.
  for (const char* w : {"(7, 2000, 5)", "(7, 1003, 9)", "(7, 2000, 2)", "(8, 2000, 4)"})
    baza->ExecSQL(std::string("insert into PowiazanieUz (UzId, RodzajPow, Id) values ") + w);
  TVelSetOfIntegers m(100);
  m.Add(99);
  baza->WczytajPrzydzialUzytkownikaDoMagazynow(m, -1, 7);
  EXPECT_EQ(m.GetCount(), 2);
  EXPECT_TRUE(m.Contains(5));
  EXPECT_TRUE(m.Contains(2));
  // Asked with shop 3 the same user has no warehouses, and the two loaded before are cleared.
  baza->WczytajPrzydzialUzytkownikaDoMagazynow(m, 3, 7);
  EXPECT_EQ(m.GetCount(), 0);
}

}  // namespace
