// The contractor list on a small database built from schema/: kinds, text,
// id and sort settings, display texts, presets, deactivation and the pick
// of "one or all" through the list window.
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwyk.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/support/BezSrodowiska.h"
#include "tests/support/IdyListy.h"
#include "tests/support/Liczba.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Forms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Runs the contractor list against seven contractors chosen so that each kind, flag and filter
// gives a different set of ids. The tests set the public filters of the list and then check either
// the rows or the statement: Idy refreshes the list and reads its ids, while Sql just prepares the
// text. Changes made through the list are checked in the tables with Liczba. Later tests open the
// list window and answer it through script, which has to be set up before the window is shown.
class ListaKontrahentow : public ListaTest<TDmTRVListaKontrahentow> {
protected:
  void SetUp() override {
    BezUzytkownikaIBazyZSrodowiska();
    ListaTest::SetUp();
    // Contractor 1 is a supplier, 2 a recipient, 3 has a card and Staly 2, 4 is a producer, 6 has
    // no kind and 7 is inactive. The names of 2 and 4 differ where 2 has the characters % and _,
    // and the city of 4 contains Warszawa without starting with it.
    baza->ExecSQL(
        "insert into Kontrahent (KontrId, Nazwa, Dostawca, Odbiorca, Producent, KodKarty, Miasto, Ulica, Staly, "
        "Aktywny) values "
        "(1, 'Alfa', 1, 0, 0, '', 'Kraków', 'Długa', 1, 1),"
        "(2, 'Beta 50%_x', 0, 1, 0, '', 'Warszawa', 'A', 0, 1),"
        "(3, 'Gamma', 0, 0, 0, '123', 'Warszawa', 'B', 2, 1),"
        "(4, 'Beta 50xyx', 0, 0, 1, '', 'Nowa Warszawa', 'B', 1, 1),"
        "(5, 'Sklep', 0, 0, 0, '', 'Kraków', 'Długa', 1, 1),"
        "(6, 'Inny', 0, 0, 0, '', 'Kraków', 'Alejowa', 1, 1),"
        "(7, 'Dawny', 0, 1, 0, '', 'Kraków', null, 1, 0)");
    // This row is what makes contractor 5 a shop; its flags in Kontrahent are the same as those of
    // 6.
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (5, 1)");
    UtworzWykazy();
    lista = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, wykazy.get());
  }
  // Refreshes on each call, so a test can change a filter and ask again.
  std::vector<int> Idy() {
    lista->Odswiez();
    return IdyListy(lista.get());
  }
  // Builds the statement without running it, which lets tests use filters that match no rows here.
  std::string Sql() {
    lista->PrzygotujSQL();
    return lista->Query->GetSQL()->GetText();
  }
  int Liczba(const std::string& sql) { return trvtest::Liczba(*baza, sql); }
};

TEST_F(ListaKontrahentow, KindsChooseTheirContractors) {
  const struct {
    int rodzaj;
    // Kind 2 gives 3 as well as 2: contractor 3 is not flagged as a recipient but has a card.
    // Unknown kinds such as 6 and 200 give an empty list, not the full one. Contractor 7 is absent
    // because inactive rows are left out by default.
    std::vector<int> idy;
  } przypadki[] = {{0, {1, 2, 3, 4, 5, 6}}, {1, {1}}, {2, {2, 3}}, {3, {3}},
                   {4, {4}},                {5, {5}}, {6, {}},     {200, {}}};
  for (const auto& p : przypadki) {
    lista->UstawRodzaj(static_cast<std::uint8_t>(p.rodzaj));
    EXPECT_EQ(Idy(), p.idy) << "rodzaj " << p.rodzaj;
  }
  // The kind just sets the separate filters, which can then be changed one by one. With suppliers
  // off and the others on, what remains is 6, the contractor of no kind.
  lista->UstawRodzaj(1);
  lista->FiltrDostawcy = false;
  lista->FiltrPozostali = true;
  EXPECT_EQ(Idy(), (std::vector<int>{6}));

  lista->UstawRodzaj(0);
  // Value 1 shows the inactive contractors alone and 2 shows both groups.
  lista->FiltrAktywni = 1;
  EXPECT_EQ(Idy(), (std::vector<int>{7}));
  lista->FiltrAktywni = 2;
  EXPECT_EQ(Idy().size(), 7u);
  // Rows with Staly 1 remain. Contractor 2 has 0 and contractor 3 has 2, so both drop out, and 7
  // stays because inactive ones are still shown.
  lista->TylkoStali = true;
  EXPECT_EQ(Idy(), (std::vector<int>{1, 4, 5, 6, 7}));
}

TEST_F(ListaKontrahentow, TextFiltersMatchLiterallyAndTheCityByItsBeginning) {
  lista->FiltrNazwa = "50%_";
  // The brackets make % and _ ordinary characters. As wildcards they would also match Beta 50xyx,
  // contractor 4.
  EXPECT_NE(Sql().find("and   Nazwa like '%50[%][_]%'\r\n"), std::string::npos);
  EXPECT_EQ(Idy(), (std::vector<int>{2}));
  lista->FiltrNazwa = "";
  lista->FiltrMiasto = "Warszawa";
  EXPECT_NE(Sql().find("and   Miasto like 'Warszawa%'\r\n"), std::string::npos);
  // The city has no leading wildcard, so Nowa Warszawa is left out. The street below is searched
  // anywhere in the text, and ług finds Długa.
  EXPECT_EQ(Idy(), (std::vector<int>{2, 3}));
  lista->FiltrMiasto = "";
  lista->FiltrUlica = "ług";
  EXPECT_EQ(Idy(), (std::vector<int>{1, 5}));
  // A quote stays inside the literal.
  lista->FiltrUlica = "x' or '1'='1";
  EXPECT_EQ(Idy(), (std::vector<int>{}));
}

TEST_F(ListaKontrahentow, IdSetsUpTo255InTheStatementLargerOnesAfterTheRefresh) {
  TVelSetOfIntegers idy;
  // The list keeps a pointer to the set, so the additions below take effect without setting it
  // again. A set that is present but empty selects nothing; it does not mean that there is no
  // filter.
  lista->WybraneIdy = &idy;
  EXPECT_EQ(Idy(), (std::vector<int>{}));

  // Seventeen ids are one more than fits in a line of the statement, so 34 goes to a second line.
  for (int i = 1; i <= 17; ++i) idy.Add(i * 2);
  EXPECT_NE(Sql().find("and   KontrId in (2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32,\r\n"
                       "                  34)\r\n"),
            std::string::npos);
  EXPECT_EQ(Idy(), (std::vector<int>{2, 4, 6}));

  idy.Clear();
  // The ids 3 to 257 make exactly 255, the largest set still written into the statement.
  for (int i = 3; i < 3 + 255; ++i) idy.Add(i);
  EXPECT_NE(Sql().find("and   KontrId in (3, 4,"), std::string::npos);
  EXPECT_EQ(Idy(), (std::vector<int>{3, 4, 5, 6}));

  idy.Add(1000);
  ASSERT_EQ(idy.GetCount(), 256);
  // With 256 ids the condition is gone from the statement, yet the rows are the same, so the list
  // filters them itself after reading.
  EXPECT_EQ(Sql().find("KontrId in"), std::string::npos);
  EXPECT_EQ(Idy(), (std::vector<int>{3, 4, 5, 6}));
}

TEST_F(ListaKontrahentow, SortByKnownColumnsOnly) {
  lista->UstawSortowanie("adres");
  EXPECT_EQ(lista->Sortowanie, "Adres");
  lista->UstawRosnaco(false);
  const std::string sql = Sql();
  // Adres is made of two columns, so the direction has to be applied to both. KontrId stays
  // ascending and settles ties: 1 and 5 share Kraków, Długa and keep that order.
  EXPECT_EQ(sql.substr(sql.rfind("order by")), "order by Miasto desc, Ulica desc, KontrId asc\r\n");
  EXPECT_EQ(Idy(), (std::vector<int>{3, 2, 4, 1, 5, 6}));

  lista->UstawSortowanie("KontrId");
  lista->UstawRosnaco(true);
  // KontrId is already unique and is not repeated as a tie-breaker.
  EXPECT_EQ(Sql().substr(Sql().rfind("order by")), "order by KontrId asc\r\n");

  // An unknown name is refused and the order stays.
  lista->UstawSortowanie("Nazwa desc; delete from Kontrahent");
  EXPECT_EQ(lista->Sortowanie, "KontrId");
  // Setting the field directly goes around the check in UstawSortowanie, so the statement has to
  // check the name again and falls back to KontrId.
  lista->Sortowanie = "Nazwa desc; delete from Kontrahent";
  EXPECT_EQ(Sql().substr(Sql().rfind("order by")), "order by KontrId asc\r\n");
  EXPECT_EQ(Idy().size(), 6u);
  EXPECT_EQ(Liczba("select count(*) from Kontrahent"), 7);

  // A parameter column can be sorted by once its id is in KolumnyParametrow. The accepted name
  // also comes back with its blanks removed.
  AnsiString pole = " KPWTekst 7 ";
  EXPECT_FALSE(lista->CzyPoleSortowania(pole));
  lista->KolumnyParametrow->Add(7);
  EXPECT_TRUE(lista->CzyPoleSortowania(pole));
  EXPECT_EQ(pole, "KPWTekst7");
  lista->Sortowanie = pole;
  lista->UstawRosnaco(false);
  // The sort goes by the place of the value within its parameter and not by the text shown.
  EXPECT_NE(Sql().find("order by KPWKolejnosc7 desc, KontrId asc"), std::string::npos);
}

TEST_F(ListaKontrahentow, DisplayTexts) {
  lista->UstawRodzaj(0);
  // Contractor 7 is inactive and would not be found below without this.
  lista->FiltrAktywni = 2;
  lista->Odswiez();
  // Znajdz moves the current row, and the fields read afterwards belong to it, so a failed search
  // must end the test.
  ASSERT_TRUE(lista->Znajdz(3, -1));
  EXPECT_EQ(lista->Query->FieldByName("Staly")->GetDisplayText(), "umowa");
  EXPECT_EQ(lista->Query->FieldByName("Dostawca")->GetDisplayText(), "nie");
  EXPECT_EQ(lista->Query->FieldByName("Adres")->GetDisplayText(), "Warszawa, B");
  ASSERT_TRUE(lista->Znajdz(1, -1));
  EXPECT_EQ(lista->Query->FieldByName("Dostawca")->GetDisplayText(), "tak");
  EXPECT_EQ(lista->Query->FieldByName("Staly")->GetDisplayText(), "stały");
  ASSERT_TRUE(lista->Znajdz(7, -1));
  // Contractor 7 has no street, and the address must then be the city without a trailing comma.
  EXPECT_EQ(lista->Query->FieldByName("Adres")->GetDisplayText(), "Kraków");
  AnsiString opis;
  lista->GetOpis(opis);
  EXPECT_EQ(opis, "Dawny");
}

TEST_F(ListaKontrahentow, NewElementsArePresetByKind) {
  for (int rodzaj = 0; rodzaj <= 5; ++rodzaj) {
    lista->UstawRodzaj(static_cast<std::uint8_t>(rodzaj));
    // The element is made without an owner, so the test has to release it, and as a data module it
    // goes through FreeDataModule.
    std::unique_ptr<TDmTRVKontrahent, void (*)(TDmTRVKontrahent*)> k(
        static_cast<TDmTRVKontrahent*>(lista->UtworzElement(nullptr)),
        [](TDmTRVKontrahent* e) { FreeDataModule(e); });
    EXPECT_EQ(k->GetDostawca(), rodzaj == 1) << rodzaj;
    // Kind 3 presets the recipient flag and the regular customer mode together; kind 0 presets
    // nothing.
    EXPECT_EQ(k->GetOdbiorca(), rodzaj == 2 || rodzaj == 3) << rodzaj;
    EXPECT_EQ(k->TrybStalegoKlienta, rodzaj == 3) << rodzaj;
    EXPECT_EQ(k->GetProducent(), rodzaj == 4) << rodzaj;
    EXPECT_EQ(k->CzySklep(), rodzaj == 5) << rodzaj;
  }
}

// Deleting keeps the row: it clears Aktywny, fills Zmiana and adds a log entry with code 302.
// Restoring sets Aktywny again and logs 303. Both must leave no transaction open.
TEST_F(ListaKontrahentow, DeleteDeactivatesAndRestoreReactivatesWithTheLog) {
  lista->UsunElement(3);
  EXPECT_EQ(Liczba("select Aktywny from Kontrahent where KontrId = 3"), 0);
  EXPECT_EQ(Liczba("select count(*) from Kontrahent where KontrId = 3 and Zmiana is not null"), 1);
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod = 302 and Tabela = 4 and Id = 3 and Id2 = -1"), 1);
  EXPECT_EQ(Idy(), (std::vector<int>{1, 2, 4, 5, 6}));
  lista->PrzywrocElement(3);
  EXPECT_EQ(Liczba("select Aktywny from Kontrahent where KontrId = 3"), 1);
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod = 303 and Id = 3"), 1);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// A card freed by a deactivation and given to another: the restore is
// refused while unique card codes are checked, and allowed when they are not.
TEST_F(ListaKontrahentow, RestoreRefusesACardAnotherActiveContractorHolds) {
  // Contractor 7 is inactive and 3 active with the same card, so the clash arises at the moment 7
  // is restored.
  baza->ExecSQL("update Kontrahent set KodKarty = '1234', Aktywny = 0 where KontrId = 7");
  baza->ExecSQL("update Kontrahent set KodKarty = '1234' where KontrId = 3");
  try {
    lista->PrzywrocElement(7);
    ADD_FAILURE() << "restored";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2949);
    AnsiString komunikat, opis;
    // The error fills two texts, a short message and a description that names the holder of the
    // card by id and name.
    e.GetTekstyBledu(komunikat, opis);
    EXPECT_EQ(komunikat, "Karta stałego klienta jest już używana");
    EXPECT_EQ(opis,
              "Nie można przywrócić kontrahenta: tę samą kartę stałego klienta ma aktywny kontrahent [3] Gamma.\r\n"
              "Należy najpierw zmienić kod karty jednemu z nich.");
  }
  EXPECT_EQ(Liczba("select Aktywny from Kontrahent where KontrId = 7"), 0);
  // The refusal comes without a log entry, so the log does not report a restore that did not
  // happen.
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian"), 0);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  // Blank cards are no card.
  baza->ExecSQL("update Kontrahent set KodKarty = '' where KontrId = 7");
  lista->PrzywrocElement(7);
  EXPECT_EQ(Liczba("select Aktywny from Kontrahent where KontrId = 7"), 1);
  baza->ExecSQL("update Kontrahent set KodKarty = '1234', Aktywny = 0 where KontrId = 7");
  // The value 0 switches the check off, and the same restore that was refused above goes through.
  baza->ExecSQL(
      "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values "
      "('Wykazy', 'SprawdzacUnikalnoscKartyStalegoKlienta', '0')");
  lista->PrzywrocElement(7);
  EXPECT_EQ(Liczba("select Aktywny from Kontrahent where KontrId = 7"), 1);
}

TEST_F(ListaKontrahentow, DeactivationFailureLeavesTheCallersTransactionOpen) {
  // In SQLite raise(abort) undoes the failing statement but keeps the transaction open, so what
  // happens next is up to the code that called it.
  baza->ExecSQLSkrypt(
      "create trigger NieRuszaj before update on Kontrahent when new.KontrId = 6 "
      "begin select raise(abort, 'zablokowany'); end");
  // Its own transaction: nothing is left behind.
  EXPECT_ANY_THROW(DezaktywujKontrahenta(baza.get(), 6));
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Id = 6"), 0);

  baza->StartTransakcji();
  // Contractor 2 is changed successfully inside the caller's transaction. The failure on 6 must
  // not end that transaction, because the caller decides about both; its rollback then restores 2
  // and removes the log entry.
  DezaktywujKontrahenta(baza.get(), 2);
  EXPECT_ANY_THROW(DezaktywujKontrahenta(baza.get(), 6));
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  baza->WycofTransakcji();
  EXPECT_EQ(Liczba("select Aktywny from Kontrahent where KontrId = 2"), 1);
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian"), 0);
}

// The database ends the transaction itself, so the rollback after the error
// fails too: the person sees the first error.
TEST_F(ListaKontrahentow, ADeactivationWhoseRollbackFailsShowsItsOwnError) {
  // Here raise(rollback) ends the whole transaction within SQLite, unlike the abort in the test
  // above.
  baza->ExecSQLSkrypt(
      "create trigger NieRuszaj before update on Kontrahent when new.KontrId = 6 "
      "begin select raise(rollback, 'zablokowany'); end");
  try {
    DezaktywujKontrahenta(baza.get(), 6);
    FAIL() << "no error";
  } catch (const std::exception& e) {
    // The text of the trigger has to be in the error. An error from the second, failing rollback
    // would hide the real cause.
    EXPECT_NE(std::string(e.what()).find("zablokowany"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Liczba("select Aktywny from Kontrahent where KontrId = 6"), 1);
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Id = 6"), 0);
}

TEST_F(ListaKontrahentow, PickOneOrAllAnswersAllFromTheListWindow) {
  lista->UstawRodzaj(1);
  // Mode 2 is the window for picking one or all. The caller owns the returned window.
  std::unique_ptr<TFmTRVWykazElementow> okno(lista->UtworzWykaz(2));
  okno->Inicjuj(true);
  script.OnModal([](TCustomForm* f) { PressKey(f, VK_F3); });
  // F3 closes the window with the result 8, the answer for all.
  EXPECT_EQ(okno->ShowModal(), 8);
  okno.reset();

  bool wszystko = false;
  int id = -1;
  // Registered again because the next call opens a window of its own.
  script.OnModal([](TCustomForm* f) { PressKey(f, VK_F3); });
  // The return value tells that a choice was made, and wszystko tells which sort it was. It is
  // true for all contractors as well as for a single one.
  EXPECT_TRUE(lista->WybierzZWyszukaniem(wszystko, "Wszyscy kontrahenci", nullptr, &id));
  EXPECT_TRUE(wszystko);
  script.OnModal([](TCustomForm* f) { PressKey(f, VK_F2); });
  EXPECT_TRUE(lista->WybierzZWyszukaniem(wszystko, "Wszyscy kontrahenci", nullptr, &id));
  EXPECT_FALSE(wszystko);
  // The list is limited to suppliers and 1 is the only active one, so F2 takes that row.
  EXPECT_EQ(id, 1);
}

TEST_F(ListaKontrahentow, RowsCopiedFromElementsCarryTheShopColumnsOnlyForShops) {
  lista->Odswiez();
  auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  k->SetNazwa(" Nowy sklep ");
  k->SetMiasto("Gdańsk");
  k->SetUlica("Morska");
  k->SetSklep(true);
  k->SetNrSklepu(12);
  k->SetNrSeryjny("S-12");
  // The copy goes into the current row, so an empty row has to be added first; otherwise the
  // values would land in an existing one.
  lista->DodajPustyWiersz();
  lista->KopiujZElementu(k.get());
  TKMQuery* q = lista->Query;
  EXPECT_EQ(q->FieldByName("Nazwa")->GetAsString(), "Nowy sklep");
  // The element was not saved and has no id yet, but its shop number and serial number are copied
  // all the same.
  EXPECT_TRUE(q->FieldByName("SklepId")->GetIsNull());
  EXPECT_EQ(q->FieldByName("NrSklepu")->GetAsInteger(), 12);
  EXPECT_EQ(q->FieldByName("NrSeryjny")->GetAsString(), "S-12");
  // The Adres field is left empty in a copied row. Its text is put together from the city and
  // street when it is shown.
  EXPECT_TRUE(q->FieldByName("Adres")->GetIsNull());
  EXPECT_EQ(q->FieldByName("Adres")->GetDisplayText(), "Gdańsk, Morska");

  auto inny = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  inny->Wczytaj(1);
  lista->DodajPustyWiersz();
  lista->KopiujZElementu(inny.get());
  EXPECT_EQ(q->FieldByName("Dostawca")->GetAsInteger(), 1);
  EXPECT_EQ(q->FieldByName("Aktywny")->GetAsInteger(), 1);
  // Contractor 1 is not a shop, so the three shop columns stay null instead of getting zeros or
  // empty texts.
  for (const char* pole : {"SklepId", "NrSklepu", "NrSeryjny"}) EXPECT_TRUE(q->FieldByName(pole)->GetIsNull()) << pole;
}

TEST_F(ListaKontrahentow, DeliveryBlockShowsNieOutsideAChain) {
  baza->ExecSQL("update Kontrahent set Rezerwa2 = 'BlokDost' where KontrId = 1");
  lista->Odswiez();
  ASSERT_TRUE(lista->Znajdz(1, -1));
  // The marker text stored in the column is not shown as it stands; the display turns it into a
  // plain no.
  EXPECT_EQ(lista->Query->FieldByName("Rezerwa2")->GetDisplayText(), "nie");
}

TEST_F(ListaKontrahentow, GoodsAndParameterSettingsInTheStatement) {
  // An item id adds price columns to the select and a condition on the supplier table. With
  // BezDostawcowTowaru the condition is negated and the price columns go, since the rows left have
  // no price for the item.
  lista->FiltrTowId = 42;
  std::string sql = Sql();
  EXPECT_NE(sql.find(" (select CenaZak from Dostawca where KontrId = K.KontrId and TowId = 42) as ZDO,\r\n"),
            std::string::npos);
  EXPECT_NE(sql.find("and   KontrId in (select KontrId from Dostawca where TowId = 42)\r\n"), std::string::npos);
  lista->BezDostawcowTowaru = true;
  sql = Sql();
  EXPECT_EQ(sql.find("as ZDO"), std::string::npos);
  EXPECT_NE(sql.find("and   KontrId not in (select KontrId from Dostawca where TowId = 42)\r\n"), std::string::npos);

  // The -1 switches the item filter off.
  lista->FiltrTowId = -1;
  lista->KolumnyParametrow->Add(3);
  // Seventeen values of parameter 3 and one of parameter 8 must give two separate lists in the
  // statement, one for each parameter. The first also shows the break after sixteen ids.
  for (int i = 1; i <= 17; ++i) lista->FiltrParametrow->Add(100 + i, 3);
  lista->FiltrParametrow->Add(500, 8);
  sql = Sql();
  EXPECT_NE(sql.find(" (select top 1  KPW.Kolejnosc from KthParWartosc KPW, KthWartosc KW\r\n"
                     "  where KPW.KPWId = KW.KPWId and KPW.KthParId = 3\r\n"
                     "  and   KW.KontrId = K.KontrId) as KPWKolejnosc3,\r\n"),
            std::string::npos);
  EXPECT_NE(sql.find("KPWId in (\r\n 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116,\r\n 117))\r\n"),
            std::string::npos);
  EXPECT_NE(sql.find("KPWId in (\r\n 500))\r\n"), std::string::npos);
}

TEST_F(ListaKontrahentow, SuppliersOfAnItemWithTheirPriceColumnsOrTheOthers) {
  // Contractor 2 supplies item 43 alone, so it counts among those who do not supply 42.
  baza->ExecSQL(
      "insert into Dostawca (KontrId, TowId, CenaZak, RabatOdWart, Narzucany) values "
      "(1, 42, 10.5, 0.1, null), (4, 42, 3, 0, 1), (2, 43, 7, 0, null)");
  lista->FiltrTowId = 42;
  EXPECT_EQ(Idy(), (std::vector<int>{1, 4}));
  ASSERT_TRUE(lista->Znajdz(1, -1));
  EXPECT_DOUBLE_EQ(lista->Query->FieldByName("ZDO")->GetAsFloat(), 10.5);
  EXPECT_DOUBLE_EQ(lista->Query->FieldByName("ZmianaZDO")->GetAsFloat(), 0.1);
  // A missing Narzucany has to stay null and not turn into 0, which would be a value of its own.
  EXPECT_TRUE(lista->Query->FieldByName("Narzucany")->GetIsNull());
  ASSERT_TRUE(lista->Znajdz(4, -1));
  EXPECT_EQ(lista->Query->FieldByName("Narzucany")->GetAsInteger(), 1);
  lista->BezDostawcowTowaru = true;
  EXPECT_EQ(Idy(), (std::vector<int>{2, 3, 5, 6}));
  // FindField returns null for a column that is absent, where FieldByName would raise an error.
  EXPECT_EQ(lista->Query->FindField("ZDO"), nullptr);
}

TEST_F(ListaKontrahentow, ParameterFiltersNeedAValueOfEveryParameterAndColumnsSortByTheValuesOrder) {
  baza->ExecSQL("insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values (3, 0, 'Region', 0), (8, 1, 'Format', 0)");
  baza->ExecSQL(
      "insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values "
      "(31, 3, 1, 'Północ'), (32, 3, 0, 'Południe'), (81, 8, 0, 'Duży')");
  baza->ExecSQL("insert into KthWartosc (KontrId, KPWId) values (5, 31), (5, 81), (6, 32), (3, 32)");
  const struct {
    // Each pair is a value and its parameter. Values of one parameter are alternatives, while
    // different parameters must all be met. So 31 or 32 gives 3, 5 and 6, adding 81 leaves 5, and
    // 81 with 32 gives none because 5 has 31 instead.
    std::vector<std::pair<int, int>> filtr;
    std::vector<int> idy;
  } przypadki[] = {{{}, {1, 2, 3, 4, 5, 6}},
                   {{{31, 3}}, {5}},
                   {{{31, 3}, {32, 3}}, {3, 5, 6}},
                   {{{31, 3}, {32, 3}, {81, 8}}, {5}},
                   {{{81, 8}, {32, 3}}, {}}};
  for (const auto& p : przypadki) {
    lista->FiltrParametrow->Clear();
    for (const auto& [kpw, par] : p.filtr) lista->FiltrParametrow->Add(kpw, par);
    EXPECT_EQ(Idy(), p.idy) << p.filtr.size();
  }
  lista->FiltrParametrow->Clear();
  // The column has to be added before sorting by it, as the sort name is refused until then.
  lista->KolumnyParametrow->Add(3);
  lista->UstawSortowanie("KPWTekst3");
  ASSERT_EQ(lista->Sortowanie, "KPWTekst3");
  // Without a value first, then Południe before Północ as the values stand.
  EXPECT_EQ(Idy(), (std::vector<int>{1, 2, 4, 3, 6, 5}));
  ASSERT_TRUE(lista->Znajdz(5, -1));
  EXPECT_EQ(lista->Query->FieldByName("KPWTekst3")->GetAsString(), "Północ");
  EXPECT_EQ(lista->Query->FieldByName("KPWId3")->GetAsInteger(), 31);
  EXPECT_EQ(lista->Query->FieldByName("KPWKolejnosc3")->GetAsInteger(), 1);
}

// The group change of a parameter as the parameters' dialog would run it:
// it records its calls and deactivates the contractors it was given.
class GrupowaZmianaTestowa {
public:
  // Installs the recording function and keeps the one that was set before. The function holds a
  // pointer to this object, so it must be taken out again before the object goes.
  explicit GrupowaZmianaTestowa(TTRVBazaDanych* baza) {
    poprzednia_ = UstawGrupowaZmianeParametruKth([this, baza](TDmTRVKthParam* p, TVelSetOfIntegers* k) {
      parametry.push_back(p);
      std::vector<int> idy;
      // The ids are copied, since the set belongs to the caller and may change after the call.
      for (int i = 0; i < k->GetCount(); ++i) idy.push_back(k->GetValues(i));
      kontrahenci.push_back(idy);
      if (odpowiedz)
        for (int id : idy) DezaktywujKontrahenta(baza, id);
      return odpowiedz;
    });
  }
  // Puts the earlier function back even when a test ends early, so tests do not affect one
  // another.
  ~GrupowaZmianaTestowa() { UstawGrupowaZmianeParametruKth(poprzednia_); }
  bool odpowiedz = true;
  std::vector<TDmTRVKthParam*> parametry;
  std::vector<std::vector<int>> kontrahenci;

private:
  TGrupowaZmianaParametruKth poprzednia_;
};

TEST_F(ListaKontrahentow, OkInTheMarkManyWindowSetsTheParameterRefreshesAndStaysOpen) {
  GrupowaZmianaTestowa zmiana(baza.get());
  int parametr = 0;  // the list only passes the parameter on
  // A made-up pointer is enough, because neither the list nor the recording function reads through
  // it; just its address is compared.
  lista->UstawianyParametr = reinterpret_cast<TDmTRVKthParam*>(&parametr);
  TVelSetOfIntegers idy;
  idy.Add(5);
  idy.Add(6);
  int poOK = -1, poOdmowie = -1;
  script.OnModal([&](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVWykazElementow*>(f);
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->Lista->GetIlosc(), 6);
    PressKey(f, VK_F2);
    poOK = okno->Lista->GetIlosc();
    // The modal result 0 means that the window is still open after OK.
    EXPECT_EQ(f->GetModalResult(), 0);
    zmiana.odpowiedz = false;
    PressKey(f, VK_DELETE);  // unmark all
    // After the refresh four rows are shown. Unmarking and marking touch those four, so the second
    // call gets them together with the hidden 5 and 6.
    PressKey(f, VK_INSERT);  // mark all
    PressKey(f, VK_F2);
    poOdmowie = okno->Lista->GetIlosc();
    EXPECT_EQ(f->GetModalResult(), 0);
    PressKey(f, VK_ESCAPE);
  });
  // The answer is false because Escape closed the window, although the first change was carried
  // out.
  EXPECT_FALSE(lista->WybierzWiele(&idy, false));
  ASSERT_EQ(zmiana.kontrahenci.size(), 2u);
  EXPECT_EQ(zmiana.parametry[0], lista->UstawianyParametr);
  EXPECT_EQ(zmiana.kontrahenci[0], (std::vector<int>{5, 6}));
  // Del and Ins touch the rows shown: the marks of 5 and 6, hidden by the
  // refresh, stay.
  EXPECT_EQ(zmiana.kontrahenci[1], (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // The confirmed change refreshed the window: 5 and 6 are inactive now.
  EXPECT_EQ(poOK, 4);
  EXPECT_EQ(poOdmowie, 4);
  // Contractor 7 was inactive from the start and the first change added 5 and 6. The second one
  // was declined and wrote nothing.
  EXPECT_EQ(Liczba("select count(*) from Kontrahent where Aktywny = 0"), 3);
}

TEST_F(ListaKontrahentow, ConfirmingWithoutMarksOrParameterTakesTheUsualAnswer) {
  GrupowaZmianaTestowa zmiana(baza.get());
  lista->Odswiez();
  TVelSetOfCoords zaznaczone;
  {
    // Mode 5 is the marking window used for the group change; the parameter decides whether OK
    // sets a value or merely closes it.
    std::unique_ptr<TFmTRVWykazElementow> okno(lista->UtworzWykaz(5));
    // Without a parameter to set OK closes the window as usual.
    EXPECT_TRUE(lista->ZatwierdzWybor(okno.get(), &zaznaczone));
    int parametr = 0;
    lista->UstawianyParametr = reinterpret_cast<TDmTRVKthParam*>(&parametr);
    // Nothing marked: no change, and the window stays open.
    EXPECT_FALSE(lista->ZatwierdzWybor(okno.get(), &zaznaczone));
    // Marks of rows keyed by another first key are not contractors.
    zaznaczone.Add(7, 1);
    // There are marks, but none with the first key -1 that contractors use here, so the result is
    // the same as with nothing marked.
    EXPECT_FALSE(lista->ZatwierdzWybor(okno.get(), &zaznaczone));
  }
  std::unique_ptr<TFmTRVWykazElementow> jeden(lista->UtworzWykaz(1));
  // In the window for picking one, the parameter plays no part: OK confirms the choice and the
  // group change is not called.
  zaznaczone.Add(-1, 1);
  EXPECT_TRUE(lista->ZatwierdzWybor(jeden.get(), &zaznaczone));
  EXPECT_TRUE(zmiana.kontrahenci.empty());

  // Without an installed change the answer is no and nothing is written.
  UstawGrupowaZmianeParametruKth(nullptr);
  EXPECT_FALSE(GrupowaZmianaParametruKth(lista->UstawianyParametr, nullptr));
}

}  // namespace
