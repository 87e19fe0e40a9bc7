// The user list: the statement its filters and sort orders build, and the
// rows it gives on a small database of cashiers and back-office users.
#include "admin/Dtrvliuz.h"
#include "admin/Dtrvuzyt.h"
#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "tests/support/IdyListy.h"
#include "tests/support/TestDb.h"
#include "tests/support/WykazOknaTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The join finds only right 57, so Kasjer is null for everyone without it; the sort by cashier
// number relies on that. The tests compare the whole text, line breaks and double spaces included.
const std::string kSelect =
    "select U.UzId, U.Identyfikator, U.Nazwisko, U.Aktywny, U.NrKasjera, P.Rodzaj as Kasjer\r\n"
    "from Uzytkownik U left outer join Uprawnienie P on (U.UzId = P.UzId and P.Rodzaj = 57)\r\n";

// The condition that the user of the outer row holds the given right.
std::string E(int prawo) {
  return "exists (select UzId from Uprawnienie where UzId = U.UzId and Rodzaj = " + std::to_string(prawo) + ")";
}

// It starts with a space and has no line break at its end, so the next part of the statement
// follows straight after the parenthesis. The expected texts below depend on both.
const std::string kBezSklepu =
    " NOT EXISTS (SELECT Id FROM PowiazanieSklep PS Where PS.ID=U.UzId AND PS.Aktywny=1 AND PS.Typ=1)";
const std::string kVentro =
    "exists (select top 1 DokId from Dok where UzId = U.UzId and TypDok = 70 and Aktywny <> 0)\r\n";
const std::string kSklep21 =
    "exists (SELECT Id FROM PowiazanieSklep PS WHERE PS.Id=U.UzId And PS.Typ=1 AND PS.Aktywny=1 AND PS.SklepId=21)";

// Users 2 to 7 differ in one respect each, so a wrong filter shows up as a wrong id. User 1 comes
// from the base fixture and gets only a cashier number here.
class ListaUzytkownikow : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    WykazyDbTest::SetUp();
    lista = MakeDataModule<TDmTRVListaUzytkownikow>(nullptr, false, wykazy.get());
    baza->ExecSQL("update Uzytkownik set NrKasjera = 1 where UzId = 1");
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Aktywny) values (21, 'Sklep Żabka Kraków', 1)");
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (21, 1)");
    // Right 57 alone makes users 2 and 7 cashiers, and 60 with 18 does so for user 3. User 4 has
    // only 18, users 5 and 6 only 60, and user 5 is inactive. User 6 has an active link to shop
    // 21, while that of user 7 is switched off.
    Wstaw(2, "kasia", "Katarzyna Wójcik", 1, 12, {57});
    Wstaw(3, "marek", "Marek Nowak", 1, 5, {60, 18});
    Wstaw(4, "ola", "Aleksandra Zięba", 1, 7, {18});
    Wstaw(5, "piotr", "Piotr Kowalczyk", 0, 2, {60});
    Wstaw(6, "janek", "Jan Lis", 1, 9, {60});
    Wstaw(7, "ewa", "Ewa Mazur", 1, 3, {57});
    baza->ExecSQL("insert into PowiazanieSklep (SklepId, Id, Typ, Aktywny) values (21, 6, 1, 1), (21, 7, 1, 0)");
  }
  void TearDown() override {
    // The list was made with the context of the base fixture, so it has to go before that is torn
    // down.
    lista.reset();
    WykazyDbTest::TearDown();
  }
  void Wstaw(int id, const std::string& login, const std::string& nazwisko, int aktywny, int nr,
             std::initializer_list<int> prawa) {
    baza->ExecSQL("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny, NrKasjera) values (" +
                  std::to_string(id) + ", '" + login + "', '" + nazwisko + "', " + std::to_string(aktywny) + ", " +
                  std::to_string(nr) + ")");
    for (int p : prawa)
      baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (" + std::to_string(id) + ", " +
                    std::to_string(p) + ")");
  }
  std::string Sql() {
    lista->PrzygotujSQL();
    return lista->Query->GetSQL()->GetText();
  }
  // The ids of the rows in the list's order.
  std::vector<int> Idy() {
    lista->Odswiez();
    return trvtest::IdyListy(lista.get());
  }
  TDataModulePtr<TDmTRVListaUzytkownikow> lista;
};

TEST_F(ListaUzytkownikow, TheStatementOfEachFilter) {
  EXPECT_EQ(lista->FiltrAktywnych, 0);
  EXPECT_EQ(lista->GetFiltrKtorzy(), 4);
  EXPECT_FALSE(lista->CzyTylkoPracujacyNaVentro7());
  EXPECT_FALSE(lista->FiltrSklepu);
  const std::string porzadek = "order by U.UzId asc\r\n";
  // FiltrAktywnych: 0 active, 1 deleted, 2 both. FiltrKtorzy: 0 right 60, 1 right 57, 2 rights 60
  // and 18, 3 the users of 1 or 2, 4 everyone, 5 those without an active shop link; the unknown
  // value 9 adds no condition. The first condition present opens with "where" and later ones with
  // "and", so the cases leave out different leading conditions.
  const struct {
    int aktywni;
    int ktorzy;
    bool ventro;
    bool sklep;
    std::string warunek;
  } przypadki[] = {
      {0, 4, false, false, "where Aktywny <> 0\r\n" + porzadek},
      {2, 4, false, false, porzadek},
      {1, 0, false, false, "where Aktywny = 0\r\nand   " + E(60) + "\r\n" + porzadek},
      {2, 1, false, false, "where " + E(57) + "\r\n" + porzadek},
      {0, 2, false, false, "where Aktywny <> 0\r\nand   " + E(60) + "\r\nand   " + E(18) + "\r\n" + porzadek},
      {2, 3, false, false,
       "where (" + E(57) + " or\r\n       (" + E(60) + " and\r\n        " + E(18) + "))\r\n" + porzadek},
      {0, 5, false, false, "where Aktywny <> 0\r\nand   " + kBezSklepu + porzadek},
      {2, 9, true, false, "where " + kVentro + porzadek},
      {2, 4, false, true, "where " + kSklep21 + porzadek},
      {2, 5, true, true, "where " + kBezSklepu + "and   " + kVentro + "and   " + kSklep21 + porzadek},
  };
  for (const auto& p : przypadki) {
    lista->FiltrAktywnych = static_cast<std::uint8_t>(p.aktywni);
    lista->FiltrKtorzy = static_cast<std::uint8_t>(p.ktorzy);
    lista->TylkoPracujacyNaVentro7 = p.ventro;
    // One list serves all the cases, so the shop filter has to be switched off again or it would
    // leak into the next case.
    if (p.sklep)
      lista->UstawFiltrSklepu(21);
    else
      lista->WylaczFiltrSklepu();
    EXPECT_EQ(Sql(), kSelect + p.warunek) << p.aktywni << " " << p.ktorzy << " " << p.ventro << " " << p.sklep;
    // The database takes every one of them.
    EXPECT_NO_THROW(lista->Odswiez()) << p.aktywni << " " << p.ktorzy;
  }
}

TEST_F(ListaUzytkownikow, TheSortOrders) {
  lista->FiltrAktywnych = 2;
  // Column names are matched without regard to case. The direction applies to the chosen column,
  // while the id added to settle ties stays ascending. With no column the order is by ascending
  // id, even though descending was asked for.
  const struct {
    const char* pole;
    bool rosnaco;
    std::string porzadek;
  } przypadki[] = {
      {"uzid", false, "order by U.UzId desc\r\n"},
      {"Identyfikator", true, "order by U.Identyfikator asc, U.UzId asc\r\n"},
      {"NAZWISKO", false, "order by U.Nazwisko desc, U.UzId asc\r\n"},
      {"NrKasjera", true, "order by Kasjer  asc, U.NrKasjera  asc, U.UzId asc\r\n"},
      {"NrKasjera", false, "order by Kasjer  desc, U.NrKasjera  desc, U.UzId asc\r\n"},
      {"", false, "order by U.UzId asc\r\n"},
  };
  for (const auto& p : przypadki) {
    lista->Sortowanie = p.pole;
    lista->UstawRosnaco(p.rosnaco);
    EXPECT_EQ(Sql(), kSelect + p.porzadek) << p.pole;
  }
  // Only the four columns sort, each written back in its own form.
  AnsiString pole = "nrkasjera";
  // The name is passed by reference and rewritten, so the variable is checked as well as the
  // answer.
  EXPECT_TRUE(lista->CzyPoleSortowania(pole));
  EXPECT_EQ(pole, "NrKasjera");
  pole = "Aktywny";
  EXPECT_FALSE(lista->CzyPoleSortowania(pole));
}

TEST_F(ListaUzytkownikow, KindsShopsAndCashierNumbersOnTheDatabase) {
  // All cashiers: right 57, or 60 together with 18; not 18 alone.
  lista->FiltrKtorzy = 3;
  // User 4 has 18 alone and user 6 has 60 alone, so both are left out. User 5 is missing as
  // inactive, since FiltrAktywnych is still 0.
  EXPECT_EQ(Idy(), (std::vector<int>{1, 2, 3, 7}));
  // Users without an active shop link, also those whose links were switched off.
  lista->FiltrKtorzy = 5;
  EXPECT_EQ(Idy(), (std::vector<int>{1, 2, 3, 4, 7}));
  // Back to everyone first: kind 5 excludes users with an active shop link, and together with the
  // shop filter it would give no rows.
  lista->FiltrKtorzy = 4;
  lista->UstawFiltrSklepu(21);
  // User 7 is linked to the same shop, but a link that is switched off does not count.
  EXPECT_EQ(Idy(), (std::vector<int>{6}));
  lista->WylaczFiltrSklepu();
  // Back-office users, deleted ones.
  lista->FiltrKtorzy = 0;
  lista->FiltrAktywnych = 1;
  EXPECT_EQ(Idy(), (std::vector<int>{5}));
  // Fiscal-printer cashiers.
  lista->FiltrKtorzy = 2;
  lista->FiltrAktywnych = 0;
  EXPECT_EQ(Idy(), (std::vector<int>{1, 3}));
  // Working at tills: an active document of type 70.
  baza->ExecSQL("insert into Dok (DokId, UzId, TypDok, Aktywny) values (1, 2, 70, 1), (2, 3, 70, 0), (3, 4, 1, 1)");
  // Of the three documents only that of user 2 is both active and of type 70; user 3 has an
  // inactive one and user 4 one of type 1.
  lista->FiltrKtorzy = 4;
  lista->TylkoPracujacyNaVentro7 = true;
  EXPECT_EQ(Idy(), (std::vector<int>{2}));
  lista->TylkoPracujacyNaVentro7 = false;

  // By cashier number: the non-cashiers first, each group by number, then by id.
  lista->UstawSortowanie("NrKasjera");
  lista->UstawRosnaco(true);
  // Kasjer is null for users 3, 4 and 6, and nulls come first in ascending order. Within the
  // groups the numbers run 5, 7, 9 and then 1, 3, 12, compared as numbers: as text, 12 would come
  // before 3.
  EXPECT_EQ(Idy(), (std::vector<int>{3, 4, 6, 1, 7, 2}));
  // A non-cashier's number is not shown.
  std::vector<std::string> numery;
  for (int i = 0; i < lista->GetIlosc(); ++i) {
    lista->UstawIndeks(i);
    // The display text is what hides the number; the field itself still holds it, as the last test
    // reads 5 for user 3.
    numery.push_back(lista->Query->FieldByName("NrKasjera")->GetDisplayText());
  }
  EXPECT_EQ(numery, (std::vector<std::string>{"", "", "", "1", "3", "12"}));
  // Index 5 is the last row in this order, user 2, and the description is the login, not the
  // surname.
  lista->UstawIndeks(5);
  AnsiString opis;
  lista->GetOpis(opis);
  EXPECT_EQ(opis, "kasia");
}

TEST_F(ListaUzytkownikow, DeleteRestoreAndTheEditedRowGoThroughTheUser) {
  lista->Odswiez();
  ASSERT_TRUE(lista->Znajdz(2, -1));
  // Deleting only makes the user inactive, so the row leaves the list of active users and
  // PrzywrocElement can bring it back.
  lista->UsunElement(2);
  EXPECT_EQ(Idy(), (std::vector<int>{1, 3, 4, 6, 7}));
  lista->PrzywrocElement(2);
  EXPECT_EQ(Idy(), (std::vector<int>{1, 2, 3, 4, 6, 7}));
  // KopiujZElementu fills the current row, so the list has to stand on user 3 before the copy.
  ASSERT_TRUE(lista->Znajdz(3, -1));
  // Created without an owner, so the smart pointer is what frees it.
  TDataModulePtr<TDmTRVElement> e(lista->UtworzElement(nullptr));
  auto* u = dynamic_cast<TDmTRVUzytkownik*>(e.get());
  ASSERT_NE(u, nullptr);
  u->Wczytaj(3);
  u->SetNazwisko("Marek Nowak-Górski");
  u->SetAktywny(false);
  // The element is never saved: the new values reach the row of the list straight from memory, and
  // the assertions read them without a refresh.
  lista->KopiujZElementu(u);
  EXPECT_EQ(lista->Query->FieldByName("Nazwisko")->GetAsString(), "Marek Nowak-Górski");
  EXPECT_EQ(lista->Query->FieldByName("Aktywny")->GetAsInteger(), 0);
  EXPECT_EQ(lista->Query->FieldByName("NrKasjera")->GetAsInteger(), 5);
}

}  // namespace
