// The warehouse and unit lists on a database built from schema/.
#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvlijm.h"
#include "controls/Cfgparam.h"
#include "stock/Dtrvjm.h"
#include "stock/Dtrvlimg.h"
#include "stock/Dtrvmag.h"
#include "qx7data/Kmquery.h"
#include "tests/support/IdyListy.h"
#include "tests/support/WykazyNaBazie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the order, the restriction and the element-backed rows of the warehouse and unit lists.
// Each test seeds its tables, builds its own list modules and compares the ids in list order.
// Sorting, direction and restriction take effect at the next Odswiez, so each such change is
// followed by one before the ids are read.
class Listy : public trvtest::WykazyNaBazieTest {};

TEST_F(Listy, WarehousesByIdOrByNameBothWays) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (3, ' Sklep '), (1, 'Hurtownia'), (2, 'apteka')");
  auto lista = MakeDataModule<TDmTRVListaMagazynow>(nullptr, wykazy.get(), false);
  // Building the list reads nothing; it stays empty until the first refresh.
  EXPECT_EQ(lista->GetIlosc(), 0);
  lista->Odswiez();
  EXPECT_EQ(trvtest::IdyListy(lista.get()), (std::vector<int>{1, 2, 3}));
  // The field name is accepted in any letter case and kept in the list's own spelling.
  lista->UstawSortowanie("nazwa");
  EXPECT_EQ(lista->Sortowanie, "Nazwa");
  lista->Odswiez();
  // Names compare without regard to case; the blank before "Sklep" counts.
  EXPECT_EQ(trvtest::IdyListy(lista.get()), (std::vector<int>{3, 2, 1}));
  lista->UstawRosnaco(false);
  lista->Odswiez();
  EXPECT_EQ(trvtest::IdyListy(lista.get()), (std::vector<int>{1, 2, 3}));

  ASSERT_TRUE(lista->Znajdz(3, -1));
  AnsiString opis;
  lista->GetOpisPelny(opis);
  // The stored name is ' Sklep '; the description drops the blanks that counted in the sorting.
  EXPECT_EQ(opis, "Sklep");
  TVelSetOfIntegers idy;
  EXPECT_EQ(lista->GetIdy(&idy), 3);

  AnsiString pole = "Inne";
  EXPECT_FALSE(lista->CzyPoleSortowania(pole));
  // A match also rewrites the argument to the proper spelling; "MAGID" comes back as "MagId".
  pole = "MAGID";
  EXPECT_TRUE(lista->CzyPoleSortowania(pole));
  EXPECT_EQ(pole, "MagId");
}

TEST_F(Listy, UnitsByPrecisionThenNameThenId) {
  baza->ExecSQL(
      "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0), (2, ' kg ', 3), (3, 'litr', 3), (4, 'g', 0)");
  auto lista = MakeDataModule<TDmTRVListaJednostek>(nullptr, wykazy.get(), false);
  lista->UstawSortowanie("Precyzja");
  lista->Odswiez();
  // Precision 0 comes first with g before szt, then precision 3 with kg before litr.
  EXPECT_EQ(trvtest::IdyListy(lista.get()), (std::vector<int>{4, 1, 2, 3}));
  lista->UstawRosnaco(false);
  lista->Odswiez();
  // Only the precision turns; equal ones stay by name.
  EXPECT_EQ(trvtest::IdyListy(lista.get()), (std::vector<int>{2, 3, 4, 1}));
  lista->UstawSortowanie("JMId");
  lista->Odswiez();
  // The direction set earlier stays in force when the sort field changes, so the ids run down.
  EXPECT_EQ(trvtest::IdyListy(lista.get()), (std::vector<int>{4, 3, 2, 1}));

  ASSERT_TRUE(lista->Znajdz(2, -1));
  EXPECT_EQ(lista->GetNazwa(), "kg");
  AnsiString nazwa;
  lista->GetNazweListy(nazwa);
  EXPECT_EQ(nazwa, "Jednostka miary");
}

// A row added from an element shows the element's values.
TEST_F(Listy, RowsAddedFromTheirElements) {
  baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0), (2, 'kg', 3)");
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (5, 'Hurtownia')");
  auto jednostki = MakeDataModule<TDmTRVListaJednostek>(nullptr, wykazy.get(), false);
  auto magazyny = MakeDataModule<TDmTRVListaMagazynow>(nullptr, wykazy.get(), false);
  // The list was never refreshed, so the row shown can only come from the element.
  jednostki->DodajWiersz(2);
  EXPECT_EQ(jednostki->GetNazwa(), "kg");
  EXPECT_EQ(jednostki->Query->FieldByName("Precyzja")->GetAsInteger(), 3);
  magazyny->DodajWiersz(5);
  AnsiString opis;
  magazyny->GetOpis(opis);
  EXPECT_EQ(opis, "Hurtownia");
  EXPECT_NE(dynamic_cast<TDmTRVMagazyn*>(magazyny->ElementBiezacy()), nullptr);
  EXPECT_NE(dynamic_cast<TDmTRVJednostka*>(jednostki->ElementBiezacy()), nullptr);
}

TEST_F(Listy, OnlyTheUsersWarehousesWhenTheUserIsLimited) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Hurtownia'), (3, 'Zaplecze')");
  baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (1, 2000, 3), (1, 2000, 1)");
  // The links were inserted by SQL, so the user's data is read again before the list relies on
  // them.
  baza->OdswiezDaneUzytkownika();
  auto lista = MakeDataModule<TDmTRVListaMagazynow>(nullptr, wykazy.get(), false);
  lista->TylkoMagazynyUzytkownika = true;
  lista->UstawSortowanie("Nazwa");
  const struct {
    const char* ustawienie;
    std::vector<int> idy;
  } przypadki[] = {{"0", {2, 1, 3}}, {"1", {1, 3}}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.ustawienie);
    wykazy->GetParam(51, true)->SetValue(p.ustawienie);
    lista->Odswiez();
    EXPECT_EQ(trvtest::IdyListy(lista.get()), p.idy);
  }
  // Without the flag every warehouse.
  lista->TylkoMagazynyUzytkownika = false;
  lista->Odswiez();
  EXPECT_EQ(trvtest::IdyListy(lista.get()), (std::vector<int>{2, 1, 3}));
}

}  // namespace
