// The user element on a real database: its row and rights, the checks before
// a save, the logged-in user's own record, deactivation and restoring, the
// password kept as a hash, the administrator right the operations ask for,
// and the user's tills, warehouses and shops with the cashier numbers.
#include "admin/Dtrvuzyt.h"
#include "context/Dwykazy.h"
#include "contractors/Ftrvwyko.h"
#include "controls/Cfgparam.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Velcont.h"
#include "framework/Ftrvwyk.h"
#include "tests/support/KodBledu.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "tests/support/WyborWPolu.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvhaslo.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

// Exercises the user element and the free functions around it, mostly by writing rows with SQL,
// loading or creating an element, saving it and reading the tables back with separate queries.
// Uzytkownik supplies the helpers, and Powiazania derives from it to add tills, warehouses and
// shops. WyborSklepow stands on the window test base instead, because picking shops opens a modal
// window that a script has to answer. Refusals are checked by error code together with a
// before-and-after snapshot, which shows that a refused operation left no partial write.
TTRVUprawnienia Prawa(std::initializer_list<int> nr) {
  TTRVUprawnienia p;
  for (int n : nr) p.set(n);
  return p;
}

class Uzytkownik : public trvtest::WykazyDbTest {
protected:
  TDataModulePtr<TDmTRVUzytkownik> Nowy() { return MakeDataModule<TDmTRVUzytkownik>(nullptr, wykazy.get()); }
  // Loads a new element from the database, so nothing held by an element used earlier in the test
  // can affect the result.
  TDataModulePtr<TDmTRVUzytkownik> Wczytany(int id) {
    auto u = Nowy();
    u->Wczytaj(id);
    return u;
  }
  // A user row written straight into the table, with its rights.
  void Wstaw(int id, const std::string& login, std::initializer_list<int> prawa, int aktywny = 1,
             const std::string& nrKasjera = "1", const std::string& nazwisko = "") {
    // nrKasjera goes into the statement without quotes, so the text "NULL" stores a real null and
    // "-4" a negative number.
    baza->ExecSQL("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny, NrKasjera) values (" +
                  std::to_string(id) + ", '" + login + "', '" + nazwisko + "', " + std::to_string(aktywny) + ", " +
                  nrKasjera + ")");
    for (int r : prawa)
      baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (" + std::to_string(id) + ", " +
                    std::to_string(r) + ")");
  }
  // Returns cells as text, with a null shown as "NULL", so it can be told apart from an empty
  // string.
  std::vector<std::vector<std::string>> Wiersze(const std::string& sql) {
    TKMQuery q;
    trvtest::Otworz(q, *baza, sql);
    std::vector<std::vector<std::string>> w;
    for (q.First(); !q.GetEof(); q.Next()) {
      std::vector<std::string> r;
      for (int i = 0; i < q.GetFieldCount(); ++i) r.push_back(q.GetField(i)->GetIsNull() ? "NULL" : q.GetField(i)->GetAsString());
      w.push_back(r);
    }
    return w;
  }
  // The first cell of the first row. "<brak>" stands for no row at all, which differs from a row
  // holding an empty or null value.
  std::string Jedna(const std::string& sql) {
    auto w = Wiersze(sql);
    return w.empty() ? "<brak>" : w[0][0];
  }
  // Reads the stored rights through the database object, so rights held only in an element's
  // memory do not appear here.
  TTRVUprawnienia Zapisane(int id) {
    TTRVUprawnienia p;
    baza->WczytajUprawnieniaUzytkownika(p, -1, id);
    return p;
  }
  // The change-log codes of a user, oldest first.
  std::vector<int> Rejestr(int id) {
    std::vector<int> k;
    for (auto& r : Wiersze("select Kod from RejestrZmian where Tabela = 2 and Id = " + std::to_string(id) +
                           " order by RzId"))
      k.push_back(std::stoi(r[0]));
    return k;
  }
  // The code of the ETRVWDError the step raised, 0 when it raised none.
  static int Kod(const std::function<void()>& krok) { return trvtest::KodBledu(krok); }
  // Three row counts and the list of logins, compared before and after a refused step. A change
  // that keeps the counts and logins, such as one right replaced by another, does not show here
  // and needs its own check.
  std::string Stan() {
    return Jedna("select count(*) from Uzytkownik") + "/" + Jedna("select count(*) from Uprawnienie") + "/" +
           Jedna("select count(*) from RejestrZmian") + "/" + Jedna("select group_concat(Identyfikator) from Uzytkownik");
  }
};

TEST_F(Uzytkownik, ANewUserSavedUntouchedHasRight60CashierNumber1AndItsInitialPassword) {
  auto u = Nowy();
  // A new element counts as changed before any field is set.
  EXPECT_TRUE(u->CzyZmieniony());
  EXPECT_EQ(u->Uprawnienia, Prawa({60}));
  u->SetIdentyfikator("  kasia ");
  u->SetNazwisko(" Katarzyna Wójcik ");
  u->HasloPoczatkowe = "Pierwsze hasło";
  const int id = u->Zapisz();
  // The save clears the plain password from the element; afterwards only the hash in the row is
  // left to check against.
  EXPECT_TRUE(u->HasloPoczatkowe.empty());
  EXPECT_EQ(Zapisane(id), Prawa({60}));
  auto w = Wiersze("select Identyfikator, Nazwisko, Aktywny, NrKasjera, KodKasjera from Uzytkownik where UzId = " +
                   std::to_string(id));
  // The blanks around login and name are gone, and KodKasjera is stored as an empty string, not as
  // null.
  EXPECT_EQ(w, (std::vector<std::vector<std::string>>{{"kasia", "Katarzyna Wójcik", "1", "1", ""}}));
  const std::string hash = Jedna("select Haslo from Uzytkownik where UzId = " + std::to_string(id));
  EXPECT_NE(hash, "Pierwsze hasło");
  EXPECT_TRUE(SprawdzHasloUzytkownika("Pierwsze hasło", hash));
  // The password is compared with its letter case: "pierwsze" does not match "Pierwsze".
  EXPECT_FALSE(SprawdzHasloUzytkownika("pierwsze hasło", hash));
  // Creating a user logs 131 alone, with no separate entry for the initial password.
  EXPECT_EQ(Rejestr(id), std::vector<int>{131});
  EXPECT_EQ(Jedna("select Opis from RejestrZmian where Kod = 131"), "kasia");
  // Read back it is unchanged.
  auto z = Wczytany(id);
  EXPECT_FALSE(z->CzyZmieniony());
  EXPECT_EQ(z->GetIdentyfikator(), "kasia");
}

TEST_F(Uzytkownik, TwoUsersWithOnePasswordGetDifferentHashesAndAnEmptyOneIsHashedToo) {
  std::vector<int> idy;
  for (const char* login : {"ola", "ela", "pusty"}) {
    auto u = Nowy();
    u->SetIdentyfikator(login);
    // Two users share a password and the third has an empty one, which must be hashed and verified
    // like any other.
    u->HasloPoczatkowe = std::string(login) == "pusty" ? "" : "wspólne";
    idy.push_back(u->Zapisz());
  }
  const std::string a = Jedna("select Haslo from Uzytkownik where UzId = " + std::to_string(idy[0]));
  const std::string b = Jedna("select Haslo from Uzytkownik where UzId = " + std::to_string(idy[1]));
  // If the hash depended on the password alone, these two would be equal and would show that the
  // users share it.
  EXPECT_NE(a, b);
  EXPECT_TRUE(baza->SprawdzHasloUzytkownika(idy[0], "wspólne"));
  EXPECT_TRUE(baza->SprawdzHasloUzytkownika(idy[1], "wspólne"));
  EXPECT_TRUE(baza->SprawdzHasloUzytkownika(idy[2], ""));
  EXPECT_FALSE(baza->SprawdzHasloUzytkownika(idy[2], "wspólne"));
}

TEST_F(Uzytkownik, TheChecksRunInTheirOrderBeforeAnythingIsWritten) {
  Wstaw(5, "marek", {60});
  Wstaw(6, "jan", {57});
  // The cases with a blank or repeated login also have no rights, so 2831 and 2832 must be raised
  // before 2917. Blanks are trimmed first: "marek " counts as the same login and gives 2832, while
  // "MAREK " gives 2812. With till rights only, 60 does not help because it would not be written,
  // so 57 is required.
  const struct {
    const char* opis;
    int id;  // -1: a new user
    const char* login;
    TTRVUprawnienia prawa;
    bool tylkoKasowe;
    int kod;
  } przypadki[] = {
      {"a login of blanks, no rights", -1, "   ", {}, false, 2831},
      {"another user's login, no rights", -1, "marek ", {}, false, 2832},
      {"another user's login in other letter case", -1, "MAREK ", Prawa({60}), false, 2812},
      {"update: a login of blanks", 5, " ", {}, false, 2831},
      {"update: another user's login", 5, "jan", {}, false, 2832},
      {"update: another user's login in other letter case", 5, "Jan", Prawa({60}), false, 2812},
      {"neither 60 nor 57", -1, "nowy", Prawa({1, 13}), false, 2917},
      {"update: neither 60 nor 57", 5, "marek", Prawa({0}), false, 2917},
      {"60 with till rights only and no 57", -1, "nowy", Prawa({60, 18}), true, 2917},
      {"update: 60 with till rights only and no 57", 5, "marek", Prawa({60}), true, 2917},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto u = p.id < 0 ? Nowy() : Wczytany(p.id);
    u->SetIdentyfikator(p.login);
    u->Uprawnienia = p.prawa;
    u->TylkoUprawnieniaKasowe = p.tylkoKasowe;
    const std::string przed = Stan();
    EXPECT_EQ(Kod([&] { u->Zapisz(); }), p.kod);
    EXPECT_EQ(Stan(), przed);
    // A refused save must not leave a transaction open either.
    EXPECT_FALSE(baza->GetCzyWTransakcji());
  }
  // The user's own login on update is accepted, and 57 alone is enough.
  auto u = Wczytany(6);
  // "JAN" differs from the stored "jan" only in letter case, so the search for similar logins has
  // to leave out the user's own row.
  u->SetIdentyfikator("JAN");
  EXPECT_EQ(Kod([&] { u->Zapisz(); }), 0);
  EXPECT_EQ(Zapisane(6), Prawa({57}));
  // A row gone meanwhile: 2001, before the rights are judged.
  auto g = Wczytany(5);
  g->Uprawnienia.reset();
  // The row goes after the element was loaded, so only the save itself can notice that it is
  // missing.
  baza->ExecSQL("delete from Uzytkownik where UzId = 5");
  EXPECT_EQ(Kod([&] { g->Zapisz(); }), 2001);
}

// Two users whose logins differ only in letter case would be one user to
// every search by login: the refusal names the other one.
TEST_F(Uzytkownik, ALoginDifferingFromAnotherOnlyInLetterCaseIsRefusedByName) {
  Wstaw(5, "Łucja", {60});
  auto u = Nowy();
  // The pair Ł and ł matters: a comparison that folds only ASCII letters would take these two
  // logins for different ones.
  u->SetIdentyfikator("łUCJA");
  try {
    u->Zapisz();
    // FAIL leaves the test at once, so the count below is reached only after a refusal.
    FAIL() << "saved";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2812);
    const EMException::Texts t = EMException::TextsOf(&e);
    EXPECT_EQ(t.message, "Identyfikator różni się od innego tylko wielkością liter");
    EXPECT_NE(t.description.find("\"Łucja\""), std::string::npos) << t.description;
  }
  // User 1 comes with the test database; the one row counted besides him is the user inserted
  // above.
  EXPECT_EQ(Jedna("select count(*) from Uzytkownik where UzId <> 1"), "1");
}

// The signed-in user's login is how he is found at the next start.
TEST_F(Uzytkownik, TheSignedInUserCannotRenameHisOwnLogin) {
  // The rest of the test relies on user 1 being the one signed in, so it stops here if he is not.
  ASSERT_EQ(baza->GetUzId(), 1);
  const std::string login = Jedna("select Identyfikator from Uzytkownik where UzId = 1");
  auto u = Wczytany(1);
  u->SetIdentyfikator("szef");
  const std::string przed = Stan();
  EXPECT_EQ(Kod([&] { u->Zapisz(); }), 2811);
  EXPECT_EQ(Stan(), przed);
  // The same login, blanks aside, saves.
  u->SetIdentyfikator(" " + login + " ");
  // The same element is used after its refused save: a refusal leaves it able to be corrected and
  // saved.
  EXPECT_EQ(Kod([&] { u->Zapisz(); }), 0);
  EXPECT_EQ(Jedna("select Identyfikator from Uzytkownik where UzId = 1"), login);
  // Another user's login is the administrator's to change.
  Wstaw(5, "marek", {60});
  auto m = Wczytany(5);
  m->SetIdentyfikator("mnowak");
  EXPECT_EQ(Kod([&] { m->Zapisz(); }), 0);
}

// Rights stored without the rights the grid draws them under are read and
// saved again as they are.
TEST_F(Uzytkownik, StoredRightsAreLoadedAndSavedAsTheyAre) {
  Wstaw(5, "marek", {60, 42, 90, 82, 13, 26, 87});
  auto u = Wczytany(5);
  EXPECT_EQ(u->Uprawnienia, Prawa({60, 42, 90, 82, 13, 26, 87}));
  EXPECT_FALSE(u->CzyZmieniony());
  // The name is changed so that the save has something to write; the rights must come through that
  // write unaltered.
  u->SetNazwisko("Marek Nowak");
  u->Zapisz();
  EXPECT_EQ(Zapisane(5), Prawa({60, 42, 90, 82, 13, 26, 87}));
}

TEST_F(Uzytkownik, TillRightsOnlyKeepTheOthersInMemoryButWriteNone) {
  Wstaw(5, "marek", {60, 11});
  auto u = Wczytany(5);
  // Of these seven rights 60, 11, 13 and 0 are not till rights and are left out of the write,
  // which leaves 18, 57 and 72. Right 57 has to be among them, or the save would be refused with
  // 2917.
  u->Uprawnienia = Prawa({60, 11, 13, 18, 57, 72, 0});
  u->TylkoUprawnieniaKasowe = true;
  u->Zapisz();
  EXPECT_EQ(Zapisane(5), Prawa({18, 57, 72}));
  // The filter works on what is written, not on the element: its own set still holds the seven
  // rights.
  EXPECT_EQ(u->Uprawnienia, Prawa({60, 11, 13, 18, 57, 72, 0}));
  auto n = Nowy();
  n->SetIdentyfikator("kasjer");
  // The same filter on an insert: 60 and 1 drop out, 57 and 45 are stored.
  n->Uprawnienia = Prawa({60, 57, 45, 1});
  n->TylkoUprawnieniaKasowe = true;
  const int id = n->Zapisz();
  EXPECT_EQ(Zapisane(id), Prawa({57, 45}));
}

TEST_F(Uzytkownik, TheOwnRecordStaysActiveWithRights0And60AndIsReloaded) {
  auto u = Wczytany(1);
  EXPECT_EQ(u->Uprawnienia.count(), 95u);
  // Neither 0 nor 60 is in this set. On the record of the signed-in user the save adds both, so he
  // cannot take away his own administrator right.
  u->Uprawnienia = Prawa({57, 13});
  u->TylkoUprawnieniaKasowe = true;
  // Ignored for the signed-in user: the row below still has Aktywny 1.
  u->SetAktywny(false);
  u->Zapisz();
  // Till rights only do not count on the own record: 13 is written too.
  EXPECT_EQ(Zapisane(1), Prawa({0, 13, 57, 60}));
  EXPECT_EQ(Jedna("select Aktywny from Uzytkownik where UzId = 1"), "1");
  // Clearing his own active flag logs nothing but the change.
  EXPECT_EQ(Rejestr(1), std::vector<int>{134});
  // The database object read his rights again.
  EXPECT_EQ(UprawnieniaZeZbioru(baza->GetUprawnienia()), Prawa({0, 13, 57, 60}));
  // 60 with till rights only passes on the own record.
  auto w = Wczytany(1);
  // For another user this combination is refused with 2917; here it passes, and right 0 is added
  // again.
  w->Uprawnienia = Prawa({60});
  w->TylkoUprawnieniaKasowe = true;
  EXPECT_EQ(Kod([&] { w->Zapisz(); }), 0);
  EXPECT_EQ(Zapisane(1), Prawa({0, 60}));
}

TEST_F(Uzytkownik, StoredCashierNumbersReadWithinOneTo999) {
  const struct {
    const char* zapisany;
    int odczyt;
  } przypadki[] = {{"0", 1}, {"NULL", 1}, {"1200", 999}, {"-4", 1}, {"999", 999}, {"17", 17}};
  int id = 10;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zapisany);
    // The id is raised for each case, so the logins stay unique and no case sees the row of
    // another.
    ++id;
    Wstaw(id, "k" + std::to_string(id), {57}, 1, p.zapisany);
    auto u = Wczytany(id);
    EXPECT_EQ(u->GetNrKasjera(), p.odczyt);
    // Saved unchanged, the stored value stays; a save that writes the row
    // stores the number as read.
    u->Zapisz();
    const std::string wiersz = "select count(*) from Uzytkownik where UzId = " + std::to_string(id) + " and NrKasjera ";
    // Null needs its own condition, because "= NULL" is true for no row.
    EXPECT_EQ(Jedna(wiersz + (p.zapisany == std::string("NULL") ? "is null" : std::string("= ") + p.zapisany)), "1");
    // A new name makes the element changed, so this save writes the row, and with it the number as
    // read: 1200 in the table becomes 999.
    u->SetNazwisko("Kasjer " + std::to_string(id));
    u->Zapisz();
    EXPECT_EQ(Jedna(wiersz + "= " + std::to_string(p.odczyt)), "1");
  }
  auto u = Nowy();
  // The setter uses the same limits as reading does, so 1000 is held as 999 and never refused.
  for (const auto& [nr, wynik] : std::vector<std::pair<int, int>>{{0, 1}, {-5, 1}, {1000, 999}, {500, 500}}) {
    u->SetNrKasjera(nr);
    EXPECT_EQ(u->GetNrKasjera(), wynik) << nr;
  }
  u->SetKodKasjera("  K-0042 ");
  EXPECT_EQ(u->GetKodKasjera(), "K-0042");
}

// A cashier's number given to another while he was deleted: his restore is
// refused, naming the other; a user who is no cashier comes back.
TEST_F(Uzytkownik, RestoringACashierRefusesANumberAnotherActiveCashierHas) {
  // Users 5 and 6 are cashiers (right 57) with number 12, one deleted and one active. User 7 has
  // number 12 too but no right 57, and user 8 is a cashier whose number 13 nobody else has.
  Wstaw(5, "marek", {57}, 0, "12", "Nowak");
  Wstaw(6, "ola", {57}, 1, "12", "Kowal");
  Wstaw(7, "jan", {60}, 0, "12");
  Wstaw(8, "ewa", {57}, 0, "13");
  AnsiString opis;
  // KodBledu also hands back the description, which must name the active holder by login and by
  // name.
  EXPECT_EQ(trvtest::KodBledu([&] { PrzywrocUzytkownika(baza.get(), 5); }, &opis), 2950);
  EXPECT_EQ(opis,
            "Nie można przywrócić użytkownika: ten sam numer kasjera ma aktywny kasjer ola (Kowal).\r\nNależy "
            "najpierw zmienić numer kasjera jednemu z nich.");
  EXPECT_EQ(Jedna("select Aktywny from Uzytkownik where UzId = 5"), "0");
  EXPECT_EQ(Rejestr(5), (std::vector<int>{}));
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  PrzywrocUzytkownika(baza.get(), 7);
  PrzywrocUzytkownika(baza.get(), 8);
  // User 5 is absent from the list because his restore was refused; the condition UzId > 4 keeps
  // user 1 out of it.
  EXPECT_EQ(Jedna("select group_concat(UzId) from Uzytkownik where Aktywny = 1 and UzId > 4"), "6,7,8");
}

TEST_F(Uzytkownik, DeletingAndRestoringOnlyFlipTheActiveFlag) {
  Wstaw(5, "marek", {60, 13});
  baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (5, 2000, 3)");
  // The signed-in user cannot delete himself.
  EXPECT_EQ(Kod([&] { UsunUzytkownika(baza.get(), 1); }), 2804);
  EXPECT_EQ(Jedna("select Aktywny from Uzytkownik where UzId = 1"), "1");
  UsunUzytkownika(baza.get(), 5);
  EXPECT_EQ(Jedna("select Aktywny from Uzytkownik where UzId = 5"), "0");
  // Rights and links outlive the deletion, so a restore needs to bring back nothing but the flag.
  EXPECT_EQ(Zapisane(5), Prawa({60, 13}));
  EXPECT_EQ(Jedna("select count(*) from PowiazanieUz where UzId = 5"), "1");
  PrzywrocUzytkownika(baza.get(), 5);
  PrzywrocUzytkownika(baza.get(), 5);
  // The second restore finds the user active already and still logs 133.
  EXPECT_EQ(Rejestr(5), (std::vector<int>{132, 133, 133}));
  EXPECT_EQ(Jedna("select Aktywny from Uzytkownik where UzId = 5"), "1");
  // Through the element: a deleted user made active logs 133, the other way 132.
  auto u = Wczytany(5);
  u->SetAktywny(false);
  u->Zapisz();
  u->SetAktywny(true);
  u->Zapisz();
  // Each save through the element adds two entries: 134 for the change itself, then 132 or 133 for
  // the switched flag.
  EXPECT_EQ(Rejestr(5), (std::vector<int>{132, 133, 133, 134, 132, 134, 133}));
  EXPECT_EQ(IdentyfikatorUzytkownika(wykazy.get(), 5), "marek");
  // An unknown id gives an empty login and raises no error.
  EXPECT_EQ(IdentyfikatorUzytkownika(wykazy.get(), 77), "");
}

TEST_F(Uzytkownik, ARenamedLoginKeepsItsPasswordAndAChangedOneVerifies) {
  auto u = Nowy();
  u->SetIdentyfikator("ola");
  u->HasloPoczatkowe = "stare";
  const int id = u->Zapisz();
  const std::string hash = Jedna("select Haslo from Uzytkownik where UzId = " + std::to_string(id));
  auto w = Wczytany(id);
  w->SetIdentyfikator("aleksandra");
  w->Zapisz();
  // The hash does not depend on the login: after a rename it is the same text and still verifies.
  EXPECT_EQ(Jedna("select Haslo from Uzytkownik where UzId = " + std::to_string(id)), hash);
  EXPECT_TRUE(baza->SprawdzHasloUzytkownika(id, "stare"));
  // This writes at once, without a call to Zapisz, and logs 136 on its own.
  w->ZmienHaslo("nowe hasło");
  EXPECT_TRUE(baza->SprawdzHasloUzytkownika(id, "nowe hasło"));
  EXPECT_FALSE(baza->SprawdzHasloUzytkownika(id, "stare"));
  EXPECT_EQ(Rejestr(id), (std::vector<int>{131, 134, 136}));
  // No statement the database object noted carries a hash or a password.
  const std::string nowy = Jedna("select Haslo from Uzytkownik where UzId = " + std::to_string(id));
  const std::string dump = baza->KontekstDump();
  // Both hashes and both plain passwords are looked for, since any of the statements run so far
  // could have carried one of them.
  for (const std::string& tajne : {hash, nowy, std::string("stare"), std::string("nowe hasło")})
    EXPECT_EQ(dump.find(tajne), std::string::npos) << tajne;
  // The log file is read only if it exists, because it may not have been created during the test.
  if (std::filesystem::exists(baza->GetPlikLogu())) {
    EXPECT_EQ(trvtest::ReadFile(baza->GetPlikLogu()).find(nowy), std::string::npos);
  }
}

TEST_F(Uzytkownik, ChangingThePasswordOfANewElementOrAShopCopyDoesNothing) {
  // Copies of a shop's users live in tables of their own, identified by shop and user number
  // together.
  baza->ExecSQL("insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator, Nazwisko) values (3, 9, 'sklep', '')");
  baza->ExecSQL("insert into SklepUprawnienie (SklepId, SklepUzId, Rodzaj) values (3, 9, 57)");
  auto n = Nowy();
  const std::string przed = Stan();
  // A new element has no row to change yet. The refusal is an EAbort, not an ETRVWDError with a
  // code.
  EXPECT_THROW(n->ZmienHaslo("x"), EAbort);
  auto k = Nowy();
  k->WczytajKopie(3, 9, false);
  EXPECT_TRUE(k->CzyKopiaZeSklepu());
  EXPECT_EQ(k->GetIdentyfikator(), "sklep");
  EXPECT_EQ(k->Uprawnienia, Prawa({57}));
  EXPECT_THROW(k->ZmienHaslo("x"), EAbort);
  // The snapshot was taken after the inserts above and counts the users' own tables, so a password
  // change that reached them by mistake and logged an entry would show.
  EXPECT_EQ(Stan(), przed);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

TEST_F(Uzytkownik, WithoutTheAdministratorRightNothingIsWritten) {
  Wstaw(5, "marek", {60});
  Wstaw(6, "szef", {60, 0});
  Wstaw(7, "ewa", {57});
  auto zapisz = [&] {
    auto u = Wczytany(5);
    // This step tries to give user 5 the administrator right, so if it got through, the rights
    // read at the end would show it.
    u->Uprawnienia = Prawa({60, 0});
    u->Zapisz();
  };
  auto dodaj = [&] {
    auto u = Nowy();
    u->SetIdentyfikator("nowy");
    u->Zapisz();
  };
  auto haslo = [&] { Wczytany(5)->ZmienHaslo("x"); };
  auto usun = [&] { UsunUzytkownika(baza.get(), 7); };
  auto przywroc = [&] { PrzywrocUzytkownika(baza.get(), 7); };
  // The steps are kept as functions so that the same five can run under two log-ins. They create
  // their elements when called, after the log-in has changed.
  const std::vector<std::function<void()>> kroki{zapisz, dodaj, haslo, usun, przywroc};
  // Logged in as a user without right 0: his own record cannot grant it.
  ASSERT_TRUE(baza->Polacz(dbPath, 0, "marek", "", false));
  auto wlasny = [&] {
    auto u = Wczytany(5);
    u->Zapisz();
  };
  const std::string przed = Stan();
  for (const auto& krok : kroki) EXPECT_EQ(Kod(krok), 2801);
  // Saving his own record is refused as well, even though nothing in it was changed.
  EXPECT_EQ(Kod(wlasny), 2801);
  EXPECT_EQ(Stan(), przed);
  EXPECT_EQ(Zapisane(5), Prawa({60}));
  // Logged in with right 0 while the head office manages the users.
  ASSERT_TRUE(baza->Polacz(dbPath, 0, "szef", "", false));
  // With this parameter at 1 right 0 is no longer enough. It is inserted after the log-in and
  // takes effect without a new one.
  baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('KontrolaCentralna', 'ZarzUzytK', '1')");
  const std::string przed2 = Stan();
  for (const auto& krok : kroki) EXPECT_EQ(Kod(krok), 2801);
  EXPECT_EQ(Stan(), przed2);
  baza->ExecSQL("update Konfig set ParWartosc = '0' where ParNazwa = 'ZarzUzytK'");
  // Once the parameter is 0 the first step succeeds in the same session, so the setting is read
  // for the operation and not remembered from the log-in.
  EXPECT_EQ(Kod(zapisz), 0);
  EXPECT_EQ(Zapisane(5), Prawa({0, 60}));
}

// ------------------------------------------------------------ tills, warehouses, shops

class Powiazania : public Uzytkownik {
protected:
  void SetUp() override {
    Uzytkownik::SetUp();
    // Only tills 11 and 12 are expected in the user's list: 13 is inactive, and 14 is of kind 2.
    baza->ExecSQL("insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Aktywny) values "
                  "(11, 1, 2, 'Kasa główna', 1, 1), (12, 1, 1, 'Kasa przy wejściu', 1, 1), (13, 1, 3, 'Kasa stara', 1, 0),"
                  "(14, 1, 4, 'Waga ważąca', 2, 1)");
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Alkohole')");
    // Contractor 23 gets no row in Sklep below, so he is a contractor but not a shop.
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Aktywny) values (21, 'Sklep Żabka Kraków', 1), "
                  "(22, 'Sklep Bałtyk Gdańsk', 1), (23, 'Hurtownia Ogólna', 1)");
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (21, 1), (22, 2)");
    Wstaw(5, "marek", {60, 57});
  }
  // A till link keeps the cashier number inside RodzajPow: 1000 plus the number, with 1000 itself
  // meaning no own number. The range stops at 1999 because 2000 marks a warehouse link.
  std::vector<std::vector<std::string>> Kasy(int uzId) {
    return Wiersze("select RodzajPow, Id from PowiazanieUz where UzId = " + std::to_string(uzId) +
                   " and RodzajPow between 1000 and 1999 order by Id, RodzajPow");
  }
  // Creates the parameter if needed and sets it on the shared context, so elements made afterwards
  // work with the new value.
  void Ustaw51(int v) { wykazy->GetParam(51, true)->SetAsInteger(v); }
};

TEST_F(Powiazania, ANewUserHasEveryTillAndWarehouseUnassignedAndNoShop) {
  auto u = Nowy();
  ASSERT_EQ(u->GetIloscKas(), 2);
  // Tills are ordered by Numer, not by id: till 12 with number 1 comes first, then till 11 with
  // number 2. Later tests use these indexes.
  EXPECT_EQ(u->GetNazweKasy(0), "Kasa przy wejściu");
  EXPECT_EQ(u->GetNrKasy(1), 2);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(u->GetKasaPrzydzielona(i));
  ASSERT_EQ(u->GetIloscMagazynow(), 2);
  // Warehouses are ordered by name, so index 0 is warehouse 2 and index 1 is warehouse 1.
  EXPECT_EQ(u->GetNazweMagazynu(0), "Alkohole");
  EXPECT_FALSE(u->GetMagazynPrzydzielony(1));
  EXPECT_EQ(u->GetIloscSklepow(), 0);
  // Indexes -1 and count give the defaults and change nothing.
  for (int i : {-1, 2}) {
    EXPECT_FALSE(u->GetKasaPrzydzielona(i));
    EXPECT_EQ(u->GetRodzajKasy(i), 1);
    EXPECT_EQ(u->GetNrKasy(i), 0);
    EXPECT_EQ(u->GetNazweKasy(i), "");
    EXPECT_EQ(u->GetNrKasjeraDlaKasy(i), 0);
    // The setters ignore an index out of range; the checks after the loop confirm that no real
    // till was assigned.
    u->SetKasaPrzydzielona(i, true);
    EXPECT_EQ(u->GetNazweMagazynu(i), "");
    u->SetMagazynPrzydzielony(i, true);
  }
  EXPECT_FALSE(u->GetKasaPrzydzielona(0));
  EXPECT_FALSE(u->GetKasaPrzydzielona(1));
}

TEST_F(Powiazania, TwoLinkRowsOfATillShowNoOwnNumberAndASaveLeavesOne1000) {
  // Till 11 has two links, one with number 7 and one without a number, and the inactive till 13
  // has a link of its own.
  baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (5, 1007, 11), (5, 1000, 11), (5, 1003, 13)");
  auto u = Wczytany(5);
  ASSERT_EQ(u->GetIloscKas(), 2);
  EXPECT_EQ(u->GetNazweKasy(1), "Kasa główna");
  EXPECT_TRUE(u->GetKasaPrzydzielona(1));
  // With two links that disagree no number can be preferred, so the till is shown as assigned with
  // number 0.
  EXPECT_EQ(u->GetNrKasjeraDlaKasy(1), 0);
  EXPECT_FALSE(u->GetKasaPrzydzielona(0));
  // Nothing was changed on the element, yet the save replaces both rows of till 11 with a single
  // 1000.
  u->Zapisz();
  // The inactive till 13 is not listed and its link survives.
  EXPECT_EQ(Kasy(5), (std::vector<std::vector<std::string>>{{"1000", "11"}, {"1003", "13"}}));
}

TEST_F(Powiazania, PerTillCashierNumbersOutsideOneTo999AreStoredAsNone) {
  const struct {
    int nr;
    const char* rodzaj;
  } przypadki[] = {{0, "1000"}, {-5, "1000"}, {1000, "1000"}, {7, "1007"}, {999, "1999"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nr);
    auto u = Wczytany(5);
    u->SetKasaPrzydzielona(0, true);
    // 42 is set first so that a wrong number has something to clear. Had the setter merely ignored
    // 1000 or -5, the stored row would be 1042 and not 1000.
    u->SetNrKasjeraDlaKasy(0, 42);
    u->SetNrKasjeraDlaKasy(0, p.nr);
    u->Zapisz();
    EXPECT_EQ(Kasy(5), (std::vector<std::vector<std::string>>{{p.rodzaj, "12"}}));
  }
  auto u = Wczytany(5);
  // The last case stored 1999, which reads back as 999.
  EXPECT_EQ(u->GetNrKasjeraDlaKasy(0), 999);
  // Taking the till away deletes its row, and the cashier number goes with it.
  u->SetKasaPrzydzielona(0, false);
  u->Zapisz();
  EXPECT_TRUE(Kasy(5).empty());
}

TEST_F(Powiazania, WarehouseLinksAreWrittenOnlyWhileSetting51IsOn) {
  baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (5, 2000, 1)");
  Ustaw51(0);
  auto u = Wczytany(5);
  // With the setting off the links can still be read and changed in memory; only the write is left
  // out.
  EXPECT_TRUE(u->GetMagazynPrzydzielony(1));
  u->SetMagazynPrzydzielony(1, false);
  u->SetMagazynPrzydzielony(0, true);
  u->Zapisz();
  const std::string sql = "select Id from PowiazanieUz where UzId = 5 and RodzajPow = 2000 order by Id";
  EXPECT_EQ(Wiersze(sql), (std::vector<std::vector<std::string>>{{"1"}}));
  Ustaw51(1);
  // A new element is loaded, because the first one still holds the changes that were not written.
  auto w = Wczytany(5);
  w->SetMagazynPrzydzielony(1, false);
  w->SetMagazynPrzydzielony(0, true);
  w->Zapisz();
  EXPECT_EQ(Wiersze(sql), (std::vector<std::vector<std::string>>{{"2"}}));
  // Never looked at: untouched.
  baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (5, 2000, 9)");
  // The warehouses of this element are never asked for, so the save leaves their links alone.
  // Warehouse 9 is not in Magazyn and would be lost if the links were rebuilt from the listed
  // warehouses.
  Wczytany(5)->Zapisz();
  EXPECT_EQ(Wiersze(sql).size(), 2u);
}

// A link to a shop whose contractor was deactivated survives a save of the
// user: the shops page holds every linked shop, active or not.
TEST_F(Powiazania, ALinkToADeactivatedShopSurvivesASave) {
  PrzydzielUzytkownikaDoSklepu(5, 21, wykazy.get());
  PrzydzielUzytkownikaDoSklepu(5, 22, wykazy.get());
  // The contractor is deactivated after both links exist; the link row itself keeps Aktywny 1.
  baza->ExecSQL("update Kontrahent set Aktywny = 0 where KontrId = 22");
  auto u = Wczytany(5);
  EXPECT_EQ(u->GetIloscSklepow(), 2);
  u->Zapisz();
  // Aktywny here is the flag of the link, not of the shop, and it must not follow the
  // contractor's.
  EXPECT_EQ(Wiersze("select SklepId, Aktywny from PowiazanieSklep where Id = 5 and Typ = 1 order by SklepId"),
            (std::vector<std::vector<std::string>>{{"21", "1"}, {"22", "1"}}));
}

TEST_F(Powiazania, ShopLinksAreSwitchedOffAndOnAgainNeverDeleted) {
  auto u = Wczytany(5);
  TVelSetOfIntegers sklepy(100);
  sklepy.Add(21);
  sklepy.Add(22);
  sklepy.Add(23);  // no shop: never added
  u->UstawSklepy(&sklepy);
  ASSERT_EQ(u->GetIloscSklepow(), 2);
  // Shops given as a set come out ordered by name, not by id: Bałtyk is shop 22, Żabka shop 21.
  EXPECT_EQ(u->GetNazweSklepu(0), "Sklep Bałtyk Gdańsk");
  EXPECT_EQ(u->GetNazweSklepu(1), "Sklep Żabka Kraków");
  u->Zapisz();
  const std::string sql = "select SklepId, Aktywny, Zmiana is not null from PowiazanieSklep where Id = 5 and Typ = 1 "
                          "order by SklepId";
  EXPECT_EQ(Wiersze(sql), (std::vector<std::vector<std::string>>{{"21", "1", "1"}, {"22", "1", "1"}}));
  auto w = Wczytany(5);
  EXPECT_EQ(w->GetIloscSklepow(), 2);
  // The higher index goes first, because removing index 0 would shift the other shop down. The
  // third call meets an empty list and does nothing.
  w->UsunSklep(1);
  w->UsunSklep(0);
  w->UsunSklep(0);
  EXPECT_EQ(w->GetIloscSklepow(), 0);
  w->Zapisz();
  // The rows remain with Aktywny 0 and a change mark, so a removed link still leaves a trace in
  // the table.
  EXPECT_EQ(Wiersze(sql), (std::vector<std::vector<std::string>>{{"21", "0", "1"}, {"22", "0", "1"}}));
  // Clearing the marks shows which rows the next step writes: only shop 22 gets a new one, and
  // shop 21 keeps its null.
  baza->ExecSQL("update PowiazanieSklep set Zmiana = NULL");
  PrzydzielUzytkownikaDoSklepu(5, 22, wykazy.get());
  EXPECT_EQ(Wiersze(sql), (std::vector<std::vector<std::string>>{{"21", "0", "0"}, {"22", "1", "1"}}));
  // Reading another user drops the shops held for the former one.
  Wstaw(6, "jan", {57});
  auto r = Wczytany(5);
  // Just shop 22 is loaded, since the link to shop 21 is switched off.
  EXPECT_EQ(r->GetIloscSklepow(), 1);
  r->Wczytaj(6);
  EXPECT_EQ(r->GetIloscSklepow(), 0);
  // If the shop of user 5 were still held, this save would write it as a link of user 6.
  r->Zapisz();
  EXPECT_EQ(Jedna("select count(*) from PowiazanieSklep where Id = 6"), "0");
  // User 6 must be gone before the users are counted below, where two are expected.
  baza->ExecSQL("delete from Uzytkownik where UzId = 6");
  TVelSetOfIntegers uz(100);
  UzytkownicySklepu(&uz, 22, wykazy.get());
  EXPECT_EQ(uz.GetCount(), 1);
  EXPECT_TRUE(uz.Contains(5));
  // A link to a shop that is gone is not loaded.
  baza->ExecSQL("insert into PowiazanieSklep (SklepId, Id, Typ, Aktywny) values (99, 5, 1, 1)");
  TVelSetOfIntegers s(100);
  Wczytany(5)->SklepyUzytkownika(&s, 5);
  EXPECT_EQ(s.GetCount(), 1);
  EXPECT_TRUE(s.Contains(22));
  WszystkieSklepy(&s, wykazy.get());
  EXPECT_EQ(s.GetCount(), 2);
  WszyscyUzytkownicy(&s, wykazy.get());
  // The set held two shops before this call. A total of 2 and not 4 shows that the function
  // empties it before adding users 1 and 5.
  EXPECT_EQ(s.GetCount(), 2);
}

TEST_F(Powiazania, ADeletedCashiersNumberIsTakenAndNeverHandedOut) {
  // User 6 is a deleted cashier with number 2, user 7 an active one with 3. User 8 has number 4
  // but no right 57, so his number does not count as taken.
  Wstaw(6, "stary", {57}, 0, "2", "Jan Stary");
  Wstaw(7, "nowa", {57}, 1, "3", "");
  Wstaw(8, "biuro", {60}, 1, "4");
  baza->ExecSQL("update Uzytkownik set NrKasjera = 1 where UzId = 5");
  // pomin names a user left out of the search, so number 3 is found in general but not when user 7
  // himself is skipped.
  const struct {
    int nr, pomin;
    bool jest;
    int uzId;
    const char* login;
    bool aktywny;
  } przypadki[] = {{2, -1, true, 6, "stary", false}, {3, -1, true, 7, "nowa", true}, {3, 7, false, -1, "", false},
                   {4, -1, false, -1, "", false},    {1, 5, false, -1, "", false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nr);
    // The starting values differ from the result of a failed search, which must set -1, an empty
    // login and false.
    int uzId = 99;
    AnsiString login = "x", nazwisko = "x";
    bool aktywny = true;
    EXPECT_EQ(ZnajdzKasjera(wykazy.get(), uzId, login, nazwisko, aktywny, p.nr, p.pomin), p.jest);
    EXPECT_EQ(uzId, p.uzId);
    EXPECT_EQ(login, p.login);
    EXPECT_EQ(aktywny, p.aktywny);
  }
  // An active holder wins over a deleted one.
  Wstaw(9, "druga", {57}, 1, "2", "Anna Druga");
  int uzId;
  AnsiString login, nazwisko;
  bool aktywny;
  EXPECT_TRUE(ZnajdzKasjera(wykazy.get(), uzId, login, nazwisko, aktywny, 2, -1));
  EXPECT_EQ(uzId, 9);
  EXPECT_EQ(nazwisko, "Anna Druga");
  EXPECT_TRUE(aktywny);
  // Numbers 1, 2 and 3 are held by cashiers, the deleted one included, so the first free number is
  // 4, although user 8 has it without being a cashier.
  EXPECT_EQ(PierwszyWolnyNrKasjera(wykazy.get(), -1), 4);
  // With user 5 left out his number 1 becomes free again.
  EXPECT_EQ(PierwszyWolnyNrKasjera(wykazy.get(), 5), 1);
}

}  // namespace

namespace {

// Builds its own database and context, since its base class is the window test and not the
// database fixture used above. User 1, who is signed in, starts with one link, to shop 21.
class WyborSklepow : public trvtest::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    const std::string plik = trvtest::CreateTestDatabase(tmp.Path());
    baza = std::make_unique<TTRVBazaDanych>();
    baza->Polacz(plik, 0, "admin", "", false);
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Aktywny) values (21, 'Sklep Żabka Kraków', 1), "
                  "(22, 'Sklep Bałtyk Gdańsk', 1)");
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (21, 1), (22, 2)");
    baza->ExecSQL("insert into PowiazanieSklep (SklepId, Id, Typ, Aktywny) values (21, 1, 1, 1)");
  }
  void TearDown() override {
    // The context was created from a raw pointer to baza, so it has to go before the database
    // object.
    wykazy.reset();
    baza.reset();
    UiTest::TearDown();
  }
  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(WyborSklepow, TheMarkedShopsReplaceTheHeldOnesAndACancelChangesNothing) {
  auto u = MakeDataModule<TDmTRVUzytkownik>(nullptr, wykazy.get());
  u->Wczytaj(1);
  ASSERT_EQ(u->GetIloscSklepow(), 1);
  // The answer is registered before WybierzSklepy is called, because that call does not return
  // until the modal window is closed.
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVWykazElementow*>(f);
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->Tryb, 5);
    // The shops already held are marked when the window opens.
    EXPECT_TRUE(okno->Zaznaczone->Contains(-1, 21));
    // The marks are really changed before the cancel, so a pick that copied them regardless of the
    // result would lose shop 21.
    okno->Zaznaczone->Clear();
    okno->Zaznaczone->Add(-1, 22);
    f->SetModalResult(mrCancel);
  });
  u->WybierzSklepy();
  ASSERT_EQ(u->GetIloscSklepow(), 1);
  EXPECT_EQ(u->GetNazweSklepu(0), "Sklep Żabka Kraków");
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVWykazElementow*>(f);
    ASSERT_NE(okno, nullptr);
    // Shop 21 is still marked from the opening, so OK takes both.
    okno->Zaznaczone->Add(-1, 22);
    f->SetModalResult(mrOk);
  });
  u->WybierzSklepy();
  ASSERT_EQ(u->GetIloscSklepow(), 2);
  // The held shop keeps its place; the new one follows.
  EXPECT_EQ(u->GetNazweSklepu(0), "Sklep Żabka Kraków");
  // Sorted by name, Bałtyk would come first, so this order shows that the pick appends and does
  // not sort.
  EXPECT_EQ(u->GetNazweSklepu(1), "Sklep Bałtyk Gdańsk");
}

}  // namespace

namespace {

// A shop the pick window's filter hides keeps its link: the person could not
// unmark it. The filter is switched through the window's own control.
TEST_F(WyborSklepow, ALinkOfAShopTheFilterHidesSurvivesThePick) {
  // A third shop, deactivated but linked to user 1, which the window does not show until its
  // filter is changed.
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Aktywny) values (23, 'Sklep Odra Wrocław', 0)");
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (23, 3)");
  baza->ExecSQL("insert into PowiazanieSklep (SklepId, Id, Typ, Aktywny) values (23, 1, 1, 1)");
  // Only the shops shown at the moment of OK follow their marks; a hidden one keeps its link. In
  // the fourth case the filter ends on active shops, so "unmark all" drops 21 while 23 is out of
  // sight and stays. In the third the deleted shops are shown, so 23 goes and 21 stays.
  const struct {
    std::vector<int> filtry;  // items of "Aktywni / usunięci" chosen in turn
    int dodaj;                // a row marked before OK, -1 none
    bool odznacz;             // "unmark all" on the rows shown
    std::vector<int> sklepy;
  } przypadki[] = {
      {{1, 0}, 22, false, {21, 22, 23}},  // there and back
      {{1}, -1, false, {21, 23}},         // deleted only: the active shop hidden at OK
      {{1}, -1, true, {21}},              // the deleted shop unmarked, the hidden one kept
      {{2, 0}, -1, true, {23}},
      {{}, 22, false, {21, 22, 23}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.filtry.size());
    auto u = MakeDataModule<TDmTRVUzytkownik>(nullptr, wykazy.get());
    // No case saves the user, so each one loads the same two links, 21 and 23, again.
    u->Wczytaj(1);
    ASSERT_EQ(u->GetIloscSklepow(), 2);
    trvtest::NaNastepnymOknie<TFmTRVWykazKontrahentow>(script, [&](auto* okno) {
      for (int i : p.filtry) {
        trvtest::WybierzWPolu(okno, okno->CbFiltrAktywni, i);
        okno->AktywujKontrolke(okno->GrDane);
      }
      if (p.odznacz) okno->OdznaczWszystkie();
      if (p.dodaj >= 0) {
        okno->Zaznaczone->Add(-1, p.dodaj);
        // The mark was added to the set directly and not through the grid, so the window has to be
        // told about the change.
        okno->PoZmianieZaznaczenia(true);
      }
      // The picture of the window is compared once, in the first case, recognised by the address
      // of its table entry.
      if (&p == &przypadki[0]) {
        EXPECT_EQ(trvtest::CheckWindow(okno, "WyborSklepowUzytkownika"),
                  trvtest::WindowPngPath("WyborSklepowUzytkownika"));
      }
      // F2 accepts the window as OK does, so the choice goes through the window's own key
      // handling.
      trvtest::PressKey(okno, VK_F2);
      EXPECT_EQ(okno->GetModalResult(), mrOk);
    });
    u->WybierzSklepy();
    TVelSetOfIntegers s(100);
    u->GetSklepy(&s);
    std::vector<int> sklepy;
    for (int i = 0; i < s.GetCount(); ++i) sklepy.push_back(s.GetValues(i));
    // Sorted because the cases state which shops are held, not in what order.
    std::sort(sklepy.begin(), sklepy.end());
    EXPECT_EQ(sklepy, p.sklepy);
  }
}

}  // namespace
