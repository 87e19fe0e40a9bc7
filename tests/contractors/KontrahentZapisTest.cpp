// The contractor's save on a database built from schema/: insert and update
// with texts, persons, the shop row, parameter values, discount collections
// and the change log; numeric texts, the firm's own data and the card-holder
// and shop-number lookups.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "contractors/Dtrvkont.h"
#include "framework/Utrvwder.h"
#include "prices/Utrvhkrt.h"
#include "prices/Utrvrabw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "tests/support/KodBledu.h"
#include "tests/contractors/KontrahentTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvexcep.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Casts both sides to double, because the tests compare Extended values with literals of several
// types, and allows a difference of 1e-9 for the rounding on the way through text.
#define EXPECT_LICZBA(a, b) EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), 1e-9)

using trvtest::KodBledu;

namespace {

// Tests start with a new, empty contractor element over these rows. The highest contractor id here
// is 9, which the tests rely on: a saved contractor gets a higher id, and clean-up deletes
// everything above 9.
class KontrahentZapisTest : public trvtest::KontrahentBazaTest {
protected:
  // The base class opens the database first, then the rows go in, and the element comes last
  // because it works over the lists' data module and the stored data.
  void SetUp() override {
    DbTest::SetUp();
    Natywnie(
        // A supplier with texts, persons, a control status and card history.
        "insert into Kontrahent (KontrId, Nazwa, NIP, Staly, Dostawca, Aktywny, KodKarty, KartaAktywna,"
        "  TermWaznKarty, Rezerwa1, Rezerwa2)"
        "  values (7, 'Hurtownia Mąki Łódź', '1234', 1, 1, 1, '555', 1, 46000, 'ZakBrutto;12.5',"
        "  'BlokDost;ArtCnt:5');"
        "insert into KontrOpis values (7, 2, 'C:\\dane');"
        "insert into KontrOpis values (7, 10, 'O;20240105;C;T;L');"
        "insert into KontrOpis values (7, 12000, 'historia');"
        "insert into Osoba (KontrId, Nazwisko) values (7, 'Nowak');"
        // Shops 8 (number 2, imports done) and 9 (number 3, inactive).
        "insert into Kontrahent (KontrId, Nazwa) values (8, 'Sklep Gdańsk');"
        "insert into Sklep (SklepId, NrSklepu, NrSeryjny, OstImport, PelnyImport) values (8, 2, 'SN-2', 45300, 0);"
        "insert into SklepDok (SklepId, SklepDokId) values (8, 1);"
        "insert into Kontrahent (KontrId, Nazwa, Aktywny) values (9, 'Sklep Kraków', 0);"
        "insert into Sklep (SklepId, NrSklepu, NrSeryjny, PelnyImport) values (9, 3, 'SN-3', 1);"
        "insert into KontrOpis values (9, 92, ' ZEW-3 ');"
        // Shop parameters (group 0) and one of another group.
        "insert into KthParam (KthParId, Nazwa, Wymagany) values (1, 'Region', 0);"
        "insert into KthParam (KthParId, Nazwa, Wymagany) values (2, 'Wielkość', 0);"
        "insert into KthParam (KthParId, Nazwa, Wymagany) values (3, 'Branża', 1);"
        "insert into KthParWartosc (KPWId, KthParId, Tekst) values (11, 1, 'Północ');"
        "insert into KthParWartosc (KPWId, KthParId, Tekst) values (12, 1, 'Południe');"
        "insert into KthParWartosc (KPWId, KthParId, Tekst) values (21, 2, 'Duży');"
        "insert into KthParWartosc (KPWId, KthParId, Tekst) values (31, 3, 'Spożywcza');"
        "insert into KthWartosc values (7, 11);");
    UtworzKontrahenta();
  }

  // The rows of a statement, columns joined by "|", rows by "; ".
  std::string Wiersze(const std::string& sql) { return trvtest::Wiersze(*baza, sql); }
  // Shows just the rows of one contractor, in the order of writing. A row without a description
  // ends with the bare separator, as in "302|".
  std::string Zmiany(int id) {
    return Wiersze("select Kod, Opis from RejestrZmian where Tabela = 4 and Id = " + std::to_string(id) +
                   " order by RzId");
  }

};

// ------------------------------------------------------------------ insert

TEST_F(KontrahentZapisTest, ANewShopIsSavedWithItsDetailsAndChangeLog) {
  k->SetNazwa("Sklep Poznań Rataje");
  k->SetNIP("779-000-11-22");
  k->SetSklep(true);
  k->SetNrSklepu(5);
  k->SetNrSeryjny("SN-5");
  k->SetAktywny(false);
  k->SetPunktyPocz(150);
  // Four calls leave two persons: the blank name and the repeated one are dropped.
  k->DodajOsobe("Wiśniewska");
  k->DodajOsobe("  ");
  k->DodajOsobe("Wiśniewska");
  k->DodajOsobe("Zieliński");
  k->UstawOpis(2, "C:\\sklep5");
  // Text 10 is never saved, even when it is in memory.
  k->QOpisy->Append();
  k->QOpisy->FieldByName("Znaczenie")->SetAsInteger(10);
  k->QOpisy->FieldByName("Tekst")->SetAsString("obcy status");
  // Values 12 and 11 belong to the same parameter, so one of them has to give way: 11 is kept
  // although it was added second. Value 31 belongs to a parameter of another group and is not
  // saved.
  k->GetWartosciParametrow()->Add(12);
  k->GetWartosciParametrow()->Add(11);
  k->GetWartosciParametrow()->Add(31);
  // Uses the element's own collection; its discounts are written by the same save, under the id
  // the new contractor gets.
  k->GetRabatyProducentowDost()->UstawRabat(7, 0.05);

  const int id = k->Zapisz();
  // Ids up to 9 are taken by the fixture. The contractor and its shop share one id.
  EXPECT_GT(id, 9);
  EXPECT_EQ(k->GetId(), id);
  EXPECT_EQ(k->GetSklepId(), id);
  const std::string s = std::to_string(id);
  // Much of this was not set by the test but filled in by the element: the first transfer line
  // takes the name, Staly is 1, MaxPoTermPlat is -1 and the card gets the default expiry date. The
  // starting points go into Rezerwa1 as 150.
  EXPECT_EQ(Wiersze("select Nazwa, NaPrzelewie1, NIP, Staly, Aktywny, MaxPoTermPlat, CzasRealZam, KartaAktywna,"
                    " TermWaznKarty, Rezerwa1, Zmiana is not null from Kontrahent where KontrId = " + s),
            "Sklep Poznań Rataje|Sklep Poznań Rataje|779-000-11-22|1|0|-1|1|1|" +
                std::to_string(static_cast<int>(DomyslnyTerminWaznosciKarty())) + "|150|1");
  EXPECT_EQ(Wiersze("select Znaczenie, Tekst from KontrOpis where KontrId = " + s + " order by Znaczenie"),
            "2|C:\\sklep5");
  EXPECT_EQ(Wiersze("select Nazwisko from Osoba where KontrId = " + s + " order by Nazwisko"),
            "Wiśniewska; Zieliński");
  EXPECT_EQ(Wiersze("select NrSklepu, NrSeryjny, WymImport, PelnyImport from Sklep where SklepId = " + s),
            "5|SN-5|NULL|1");
  // One value per parameter (the first in the set's order), group 0 only.
  EXPECT_EQ(Wiersze("select KPWId from KthWartosc where KontrId = " + s), "11");
  EXPECT_EQ(Wiersze("select ProdId, RabatProd from DostProd where DostId = " + s), "7|0.05");
  // One save can log several rows: the new contractor with its shop number and serial number, then
  // its inactive state, then the points.
  EXPECT_EQ(Zmiany(id), "301|S(5/SN-5); 302|; 308|150");
}

TEST_F(KontrahentZapisTest, AFailingInsertLeavesNoRowAndTheElementNew) {
  // Lets the save fail at the persons, so that whatever was written before them has to be undone.
  Natywnie("create trigger BezOsob before insert on Osoba begin select raise(abort, 'odmowa'); end;");
  k->SetNazwa("Piekarnia Złoty Kłos");
  k->DodajOsobe("Kowalczyk");
  EXPECT_THROW(k->Zapisz(), std::exception);
  // The element must still count as new, or a second attempt would try to update a row that does
  // not exist.
  EXPECT_TRUE(k->CzyNowy());
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Wiersze("select count(*) from Kontrahent where Nazwa = 'Piekarnia Złoty Kłos'"), "0");
  EXPECT_EQ(Wiersze("select count(*) from RejestrZmian"), "0");
}

// ------------------------------------------------------------------ checks

TEST_F(KontrahentZapisTest, ABlankNameIsRefusedBeforeAnyStatement) {
  // Spaces alone count as no name. The rule holds for a new contractor and for a loaded one.
  k->SetNazwa("   ");
  EXPECT_EQ(KodBledu([&] { k->Zapisz(); }), 2839);
  k->Wczytaj(7);
  k->SetNazwa(" ");
  EXPECT_EQ(KodBledu([&] { k->Zapisz(); }), 2839);
  EXPECT_EQ(Wiersze("select count(*) from Kontrahent"), "3");
  EXPECT_EQ(Wiersze("select count(*) from RejestrZmian"), "0");
}

TEST_F(KontrahentZapisTest, ShopNumbersAreUniqueAtTheHeadOfficeOnly) {
  // The code 0 stands for a save without an error. Numbers 2 and 3 are taken by shops 8 and 9, and
  // 4 is free.
  struct Przypadek {
    bool centrala;
    int nrSklepu;
    int kod;
  } przypadki[] = {
      {true, 3, 2860},   // the other shop is inactive: still taken
      {true, 2, 2860},
      {true, 4, 0},
      {false, 3, 0},     // a shop installation does not compare
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nrSklepu);
    wykazy->CentralaSieci = p.centrala;
    // After a successful save the element holds the saved shop, so each case has to start a new
    // one.
    k->Nowy();
    k->SetNazwa("Sklep Wrocław");
    k->SetSklep(true);
    k->SetNrSklepu(p.nrSklepu);
    EXPECT_EQ(KodBledu([&] { k->Zapisz(); }), p.kod);
    // Removes what a successful case saved, so that each case is compared with shops 8 and 9
    // alone.
    Natywnie("delete from Sklep where SklepId > 9; delete from Kontrahent where KontrId > 9;");
  }
  // A shop saved unchanged does not find itself.
  wykazy->CentralaSieci = true;
  // Shop 9 has number 3 in the database itself, so the search must leave out the shop being saved.
  k->Wczytaj(9);
  EXPECT_EQ(KodBledu([&] { k->Zapisz(); }), 0);
}

// ------------------------------------------------------------------ update

TEST_F(KontrahentZapisTest, AnUpdateRewritesTextsOnlyWhenTheyWereOpened) {
  // The first save changes just the street and opens no texts: all three text rows must survive
  // it.
  k->Wczytaj(7);
  k->SetUlica("Piotrkowska 10");
  k->Zapisz();
  EXPECT_EQ(Wiersze("select Znaczenie from KontrOpis where KontrId = 7 order by Znaczenie"), "2; 10; 12000");
  EXPECT_EQ(Wiersze("select Ulica from Kontrahent where KontrId = 7"), "Piotrkowska 10");

  k->Wczytaj(7);
  // An empty text removes its row and a text not stored before adds one. Texts 10 and 12000 stay
  // as they are even though the texts were opened this time.
  k->UstawOpis(2, "");
  k->UstawOpis(75, "Dostawy we wtorki");
  k->DodajOsobe("Lewandowski");
  k->Zapisz();
  EXPECT_EQ(Wiersze("select Znaczenie, Tekst from KontrOpis where KontrId = 7 order by Znaczenie"),
            "10|O;20240105;C;T;L; 75|Dostawy we wtorki; 12000|historia");
  // The new person joins the stored one; the save does not replace the list with the added names.
  EXPECT_EQ(Wiersze("select Nazwisko from Osoba where KontrId = 7 order by Nazwisko"), "Lewandowski; Nowak");
}

TEST_F(KontrahentZapisTest, TakingTheShopStatusAfterImportsRaises2882AndKeepsNothing) {
  k->Wczytaj(8);
  k->SetNazwa("Sklep Gdańsk Oliwa");
  // Shop 8 has a last import date and a document row, so its shop status can't be taken away.
  k->SetSklep(false);
  try {
    k->Zapisz();
    FAIL() << "no error";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2882);
  }
  // The name was changed in the same save, so its old value shows that the error took back the
  // whole save and not just the shop part.
  EXPECT_EQ(Wiersze("select K.Nazwa, S.NrSklepu from Kontrahent K, Sklep S where K.KontrId = 8 and S.SklepId = 8"),
            "Sklep Gdańsk|2");
  EXPECT_EQ(Wiersze("select count(*) from RejestrZmian"), "0");

  // Without imports the status goes.
  k->Wczytaj(9);
  k->SetSklep(false);
  k->Zapisz();
  EXPECT_EQ(Wiersze("select count(*) from Sklep where SklepId = 9"), "0");
}

// The name and the transfer lines put back as shown leave NULL as stored:
// an empty line does not take the name while the user left it.
TEST_F(KontrahentZapisTest, TransferLinesPutBackAsShownStayNull) {
  // Contractor 8 is stored without transfer lines, and the setters get back what the getters show,
  // as a form would do. The changed street makes sure that an update really runs.
  k->Wczytaj(8);
  k->SetNazwa(k->GetNazwa());
  k->SetNaPrzelewie1(k->GetNaPrzelewie1());
  k->SetNaPrzelewie2(k->GetNaPrzelewie2());
  k->SetUlica("Długa 3");
  k->Zapisz();
  EXPECT_EQ(Wiersze("select coalesce(NaPrzelewie1, 'NULL') || '|' || coalesce(NaPrzelewie2, 'NULL') || '|' || Ulica"
                    " from Kontrahent where KontrId = 8"),
            "NULL|NULL|Długa 3");
}

TEST_F(KontrahentZapisTest, TheChangeLogOfAnUpdate) {
  // A change to a stored contractor logs a general row 304 first and then a row for its kind. In
  // the "kind" case the description carries the card code 555 and its expiry date: 46000 counts
  // the days from 30 December 1899 and gives 9 December 2025, written as 20251209.
  struct Przypadek {
    const char* opis;
    std::function<void(TDmTRVKontrahent*)> zmiana;
    const char* zmiany;
  } przypadki[] = {
      {"nothing: no statement, nothing logged", [](TDmTRVKontrahent*) {}, ""},
      {"inactive", [](TDmTRVKontrahent* k) { k->SetAktywny(false); }, "304|; 302|"},
      {"kind", [](TDmTRVKontrahent* k) { k->SetOdbiorca(true); }, "304|; 305|DOK('555'A20251209)"},
      {"name", [](TDmTRVKontrahent* k) { k->SetNazwa("Hurtownia Mąki Łódź-Widzew"); }, "304|; 306|"},
      {"NIP", [](TDmTRVKontrahent* k) { k->SetNIP("5678"); }, "304|; 307|z '1234' na '5678'"},
      {"points", [](TDmTRVKontrahent* k) { k->SetPunktyPocz(20); }, "304|; 308|20"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Puts back just the columns that the cases change, then each case loads the contractor afresh
    // so that its changes are measured from the same values.
    Natywnie(
        "delete from RejestrZmian;"
        "update Kontrahent set Aktywny = 1, Odbiorca = 0, Nazwa = 'Hurtownia Mąki Łódź', NIP = '1234',"
        " Rezerwa1 = 'ZakBrutto;12.5' where KontrId = 7;");
    k->Wczytaj(7);
    p.zmiana(k.get());
    k->Zapisz();
    // The first case expects an empty log: a save without a change does not even write row 304.
    EXPECT_EQ(Zmiany(7), p.zmiany);
  }
  // Reactivation.
  Natywnie("delete from RejestrZmian; update Kontrahent set Aktywny = 0 where KontrId = 7;");
  // Loading again is needed for the element to see the contractor as inactive; otherwise setting
  // it active would be no change.
  k->Wczytaj(7);
  k->SetAktywny(true);
  k->Zapisz();
  EXPECT_EQ(Zmiany(7), "304|; 303|");
}

// A second save without reloading (the form saves at once when a card code
// with points changes, then again on OK) writes and logs nothing: the changes
// and the card history were written by the first; a new contractor's too.
TEST_F(KontrahentZapisTest, ASecondSaveWithoutReloadingRepeatsNothing) {
  // Installs the function that writes the card history and keeps the former one. The setting is
  // not held by k, so it has to be put back before the test ends.
  const TTRVHistoriaKarty poprzednia = UstawHistorieKarty(DodajHistorieKarty);
  k->Wczytaj(7);
  k->SetNazwa("Hurtownia Mąki Łódź-Widzew");
  k->SetNIP("5678");
  k->SetAktywny(false);
  k->SetKodKarty("777");
  k->SetPunktyPocz(20);
  k->Zapisz();
  k->Zapisz();
  // Each kind of change appears once after two saves: the first save made the new values the base
  // for the next comparison. The card row already has the new code 777 with the expiry date as
  // stored.
  EXPECT_EQ(Zmiany(7), "304|; 302|; 305|DK('777'A20251209); 306|; 307|z '1234' na '5678'; 308|20");
  // Row 12000 from the fixture and one new row for the replaced code.
  EXPECT_EQ(Wiersze("select count(*) from KontrOpis where KontrId = 7 and Znaczenie >= 10000"), "2");

  k->Nowy();
  k->SetNazwa("Piekarnia Jasna");
  k->SetNIP("9876");
  k->SetStaly(1);
  k->SetKodKarty("888");
  const int id = k->Zapisz();
  k->Zapisz();
  UstawHistorieKarty(poprzednia);
  const std::string zmiany = Zmiany(id);
  EXPECT_EQ(zmiany.substr(0, 4), "301|") << zmiany;
  // Rows are joined by "; ", so a text without a semicolon means that a single row was logged.
  EXPECT_EQ(zmiany.find(';'), std::string::npos) << zmiany;
  // A first card code replaces nothing, so a new contractor gets no history row.
  EXPECT_EQ(Wiersze("select count(*) from KontrOpis where KontrId = " + std::to_string(id) +
                    " and Znaczenie >= 10000"),
            "0");
}

// A save rolled back by its caller leaves nothing logged, and the retry logs
// the changes once.
TEST_F(KontrahentZapisTest, ARetryAfterARolledBackSaveLogsTheChangesOnce) {
  k->Wczytaj(7);
  k->SetNIP("5678");
  // The save runs inside the caller's transaction, so it succeeds as far as the element can tell,
  // and its rows disappear afterwards.
  baza->StartTransakcji();
  k->Zapisz();
  baza->WycofTransakcji();
  EXPECT_EQ(Zmiany(7), "");
  // The element must still know the NIP as changed from '1234'. If it had taken the first save as
  // final, this one would find nothing to write.
  k->Zapisz();
  EXPECT_EQ(Zmiany(7), "304|; 307|z '1234' na '5678'");
}

TEST_F(KontrahentZapisTest, NoChangeLogRowHoldsTheShopsFtpText) {
  const std::string ftp = "ftp.sklep-poznan.pl;21;1;sklep5;TAJNE-HASLO";
  k->SetNazwa("Sklep Poznań");
  k->SetSklep(true);
  k->SetNrSklepu(5);
  k->UstawOpis(1, ftp);
  const int id = k->Zapisz();
  k->Wczytaj(id);
  // The first save adds the text and this one replaces it, so both ways of writing it are checked
  // against the log.
  k->UstawOpis(1, ftp + "x");
  // A change that is logged, so the second save has a reason to write to the log.
  k->SetNazwa("Sklep Poznań Winogrady");
  k->Zapisz();
  EXPECT_EQ(Wiersze("select count(*) from RejestrZmian where Opis like '%TAJNE%' or Opis2 like '%TAJNE%'"
                    " or Opis like '%ftp.%' or Opis2 like '%ftp.%' or Opis like '%sklep5%'"),
            "0");
  // Without this the count of 0 above would also pass with an empty log.
  EXPECT_NE(Zmiany(id), "");
}

TEST_F(KontrahentZapisTest, TheStoredArticleCounterAndPointsAreNotOverwritten) {
  // The element remembers Rezerwa1 and Rezerwa2 as they were here; the save compares them with
  // what the row holds by then.
  k->Wczytaj(7);
  // Another workstation moved the counter and the points meanwhile: the
  // save hears it and writes nothing.
  Natywnie("update Kontrahent set Rezerwa2 = 'BlokDost;ArtCnt:7', Rezerwa1 = 'ZakBrutto;40' where KontrId = 7;");
  k->SetUlica("Wólczańska 5");
  int kod = 0;
  try {
    k->Zapisz();
  } catch (const ETRVBladBazy& e) {
    kod = e.GetKod();
  }
  EXPECT_EQ(kod, ETRVBladBazy::KonfliktZapisu);
  // The street had no value before, so the dash shows that nothing of the refused save was stored,
  // while the other workstation's values remain.
  EXPECT_EQ(Wiersze("select coalesce(Ulica, '-'), Rezerwa2, Rezerwa1 from Kontrahent where KontrId = 7"),
            "-|BlokDost;ArtCnt:7|ZakBrutto;40");
  EXPECT_EQ(Zmiany(7), "");
  // Read again, the change is saved over them.
  k->Wczytaj(7);
  // Loading dropped the unsaved street, so it has to be set again.
  k->SetUlica("Wólczańska 5");
  k->Zapisz();
  EXPECT_EQ(Wiersze("select Ulica, Rezerwa2, Rezerwa1 from Kontrahent where KontrId = 7"),
            "Wólczańska 5|BlokDost;ArtCnt:7|ZakBrutto;40");
  EXPECT_EQ(Zmiany(7), "304|");

  // A counter set through the element wins.
  Natywnie("update Kontrahent set Rezerwa2 = 'ArtCnt:9' where KontrId = 7;");
  k->Wczytaj(7);
  // Once the counter is set here, the save writes 10 over the stored 9, which was read just before
  // and so raises no conflict.
  k->SetArtCnt(10);
  k->Zapisz();
  EXPECT_EQ(Wiersze("select Rezerwa2 from Kontrahent where KontrId = 7"), "ArtCnt:10");
}

TEST_F(KontrahentZapisTest, AChangedCardCodeAddsOneHistoryRowWithTheCodeAsLoaded) {
  // Card history is written by the installed function; the former one is put back right after the
  // saves.
  const TTRVHistoriaKarty poprzednia = UstawHistorieKarty(DodajHistorieKarty);
  k->Wczytaj(7);
  k->SetKodKarty("777");
  k->Zapisz();
  // Saved again without reloading: the change is already in the history.
  k->Zapisz();
  UstawHistorieKarty(poprzednia);
  // The new history row takes the number after the stored 12000.
  const std::string historia = Wiersze("select Tekst from KontrOpis where KontrId = 7 and Znaczenie = 12001");
  // The history keeps the code that is being replaced, 555 as loaded, and not the new 777. The
  // whole row is shown when the check fails, as it has other parts too.
  EXPECT_NE(historia.find(";555;1;"), std::string::npos) << historia;
  EXPECT_EQ(Wiersze("select count(*) from KontrOpis where KontrId = 7 and Znaczenie >= 10000"), "2");
}

TEST_F(KontrahentZapisTest, ParameterValuesOfANonShopAreDeleted) {
  k->Wczytaj(7);
  // Value 11 comes from the fixture's KthWartosc row. The contractor is not a shop, and after
  // reading the values the save removes that row although no setter was called.
  EXPECT_TRUE(k->GetWartosciParametrow()->Contains(11));
  k->Zapisz();
  EXPECT_EQ(Wiersze("select count(*) from KthWartosc where KontrId = 7"), "0");
}

TEST_F(KontrahentZapisTest, ChangedDiscountsMakeTheContractorChanged) {
  k->Wczytaj(7);
  EXPECT_FALSE(k->CzyZmieniony());
  // No field of the element is touched here, so the element has to ask its collections as well to
  // know that it has changed.
  k->GetRabatyProducentowDost()->UstawRabat(8, 0.1);
  EXPECT_TRUE(k->CzyZmieniony());
  k->Zapisz();
  EXPECT_EQ(Wiersze("select DostId, ProdId, RabatProd from DostProd"), "7|8|0.1");
  // A new load forgets the collections.
  k->Wczytaj(7);
  // Looks at the member itself, because the getter hands out a collection that can be used at once
  // and could not show that there is none.
  EXPECT_EQ(k->RabatyProducentowDost, nullptr);
}

// ------------------------------------------------------------------ numeric texts

TEST_F(KontrahentZapisTest, ZapiszLiczbeOpisu) {
  // The difference is the new value minus the stored one: 80 - 100 = -20. A missing row or a text
  // that is no number counts as 0, so 30 over "abc" gives 30. A decimal comma is understood:
  // "12,5" is 12.5, and 20 - 12.5 = 7.5. Equal values are neither written nor logged.
  struct Przypadek {
    const char* opis;
    const char* przed;  // stored text 8, nullptr: no row
    Extended wartosc;
    Extended roznica;
    const char* zmiana;  // "" nothing logged
  } przypadki[] = {
      {"equal", "100", 100, 0, ""},
      {"no row", nullptr, 150, 150, "z: 0 na: 150"},
      {"less", "100", 80, -20, "z: 100 na: 80"},
      {"no number", "abc", 30, 30, "z: 0 na: 30"},
      {"decimal comma", "12,5", 20, 7.5, "z: 12.5 na: 20"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Removes text 8 as well, so that the case without a row really has none.
    Natywnie("delete from RejestrZmian; delete from KontrOpis where Znaczenie = 8;");
    if (p.przed)
      Natywnie(std::string("insert into KontrOpis values (7, 8, '") + p.przed + "');");
    // No case expects -1, so a difference that was not set by the call would be noticed.
    Extended roznica = -1;
    ZapiszLiczbeOpisu(wykazy.get(), 7, roznica, p.wartosc, "z formularza", 8);
    EXPECT_LICZBA(roznica, p.roznica);
    if (*p.zmiana) {
      EXPECT_EQ(Wiersze("select Kod, Opis, Opis2 from RejestrZmian"), std::string("310|") + p.zmiana + "|z formularza");
      TxfTools x;
      // The stored text is read back as a number, which leaves its exact format out of the check.
      EXPECT_LICZBA(x.FromString(Wiersze("select Tekst from KontrOpis where KontrId = 7 and Znaczenie = 8"), 10, true)
                        .Value(),
                    p.wartosc);
    } else {
      EXPECT_EQ(Wiersze("select count(*) from RejestrZmian"), "0");
    }
  }
  // With the id -1 there is no contractor to write to: the difference is set to 0, replacing the
  // 5, and is not counted from the value 10.
  Extended roznica = 5;
  ZapiszLiczbeOpisu(wykazy.get(), -1, roznica, 10, "", 8);
  EXPECT_EQ(roznica, 0);
}

TEST_F(KontrahentZapisTest, ZapiszLiczbeOpisuLeavesTheCallersTransaction) {
  // The call has to leave this transaction open, so that the rollback can take back both the text
  // and its log row.
  baza->StartTransakcji();
  Extended roznica;
  ZapiszLiczbeOpisu(wykazy.get(), 7, roznica, 40, "", 8);
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  baza->WycofTransakcji();
  EXPECT_EQ(Wiersze("select count(*) from KontrOpis where Znaczenie = 8"), "0");
  EXPECT_EQ(Wiersze("select count(*) from RejestrZmian"), "0");
}

TEST_F(KontrahentZapisTest, OdczytajPunktyPocz) {
  // The points are the number after the semicolon in 'ZakBrutto;12.5'.
  EXPECT_LICZBA(OdczytajPunktyPocz(wykazy.get(), 7), 12.5);
  // No contractor has the id 99, which gives 0 points and no error.
  EXPECT_EQ(OdczytajPunktyPocz(wykazy.get(), 99), 0);
}

// ------------------------------------------------------------------ the firm's data

TEST_F(KontrahentZapisTest, WypelnijDanymiFirmy) {
  // An additional account is stored under the letter A and its number, with the bank as the value.
  // Contractor 8 names its account in text 7, with blanks around it that must not spoil the match.
  Natywnie(
      "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('KontaDodatkowe', 'A7788', 'Pekao SA');"
      "insert into KontrOpis values (8, 7, ' 7788 ');");
  // Contractor -1 and contractor 7, who has no text 7, get the firm's main account; contractor 8
  // gets account 7788 and its bank from Konfig. In the last case number 3 is that of shop 9, whose
  // text 92 is ' ZEW-3 ' and arrives trimmed. An empty firm name is accepted and gives empty
  // lines.
  struct Przypadek {
    const char* nazwa1;
    const char* nazwa2;
    int kontrId;
    int nrSklepu;
    const char* nazwa;
    const char* linie;
    const char* konto;
    int nr;
    const char* tekst92;
  } przypadki[] = {
      {"Firma", "", -1, 0, "Firma", "Firma|", "11 1111|Bank Główny", 0, ""},
      {"", "", 7, 0, "", "|", "11 1111|Bank Główny", 0, ""},
      {"Delikatesy", "Smak Sp. z o.o.", 8, 3, "Delikatesy Smak Sp. z o.o.", "Delikatesy|Smak Sp. z o.o.",
       "7788|Pekao SA", 3, "ZEW-3"},
  };
  wykazy->IloscSklepowWSieci = 5;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    wykazy->GetParam(209, true)->SetAsString(p.nazwa1);
    wykazy->GetParam(210, true)->SetAsString(p.nazwa2);
    wykazy->GetParam(211, true)->SetAsString(" Długa 1 ");
    wykazy->GetParam(217, true)->SetAsString("Bank Główny");
    wykazy->GetParam(218, true)->SetAsString("11 1111");
    wykazy->GetParam(220, true)->SetAsInteger(p.nrSklepu);
    // Another contractor is loaded first, to show that filling in the firm's data starts a new
    // element and does not change contractor 7.
    k->Wczytaj(7);
    k->WypelnijDanymiFirmy(p.kontrId);
    EXPECT_TRUE(k->CzyNowy());
    EXPECT_EQ(k->GetNazwa(), p.nazwa);
    // The two parts of the name stay apart on the transfer lines, while the name itself joins them
    // with one space.
    EXPECT_EQ(k->GetNaPrzelewie1() + "|" + k->GetNaPrzelewie2(), p.linie);
    EXPECT_EQ(k->GetUlica(), "Długa 1");
    EXPECT_EQ(k->GetKonto() + "|" + k->GetBank(), p.konto);
    EXPECT_EQ(k->GetNrSklepu(), p.nr);
    // Without a shop number the field has to be NULL and not 0; the getter alone shows 0 for both.
    EXPECT_EQ(k->Query->FieldByName("NrSklepu")->GetIsNull(), p.nr == 0);
    EXPECT_EQ(k->GetOpis(92), p.tekst92);
    // A shop number alone does not make the contractor a shop.
    EXPECT_FALSE(k->CzySklep());
    EXPECT_EQ(k->GetMaxPoTermPlat(), -1);
  }
}

// ------------------------------------------------------------------ lookups

TEST_F(KontrahentZapisTest, ZnajdzKarteKlienta) {
  // Contractor 20 has blanks around its texts and a discount level above the range, 21 has a
  // negative level, and 21 and 22 share the card code '8', the first active and the second not.
  Natywnie(
      "insert into Kontrahent (KontrId, Nazwa, KodKarty, Aktywny, KartaAktywna, TermWaznKarty, PoziomRabatu,"
      "  NrAnalityki) values (20, ' Anna Nowak ', '7', 1, 0, 46387, 12, ' 201-7 ');"
      "insert into Kontrahent (KontrId, Nazwa, KodKarty, Aktywny, PoziomRabatu) values (21, 'Jan Kot', '8', 1, -3);"
      "insert into Kontrahent (KontrId, Nazwa, KodKarty, Aktywny) values (22, 'Ewa Lis', '8', 0);");
  AnsiString nazwa, nrAnalityki;
  bool aktywny = false, kartaAktywna = false;
  TDateTime termin = 1;
  int poziom = 5;
  // Codes are compared in a normal form without blanks and leading zeros, so " 007" finds the card
  // '7'.
  EXPECT_EQ(ZnajdzKarteKlienta(wykazy.get(), " 007", nazwa, aktywny, kartaAktywna, termin, poziom, nrAnalityki, -1,
                               false),
            20);
  EXPECT_EQ(nazwa, "Anna Nowak");
  EXPECT_TRUE(aktywny);
  EXPECT_FALSE(kartaAktywna);
  EXPECT_EQ(termin, 46387);
  // The stored level 12 is cut to 9, and the -3 of contractor 21 is raised to 0 further down.
  EXPECT_EQ(poziom, 9);
  EXPECT_EQ(nrAnalityki, "201-7");

  EXPECT_EQ(ZnajdzKarteKlienta(wykazy.get(), "999", nazwa, aktywny, kartaAktywna, termin, poziom, nrAnalityki, -1,
                               false),
            -1);
  // Without a holder the results get fixed values: both flags true, the name empty, the level and
  // the date 0. The values of the holder found before must not remain.
  EXPECT_TRUE(aktywny && kartaAktywna);
  EXPECT_EQ(nazwa, "");
  EXPECT_EQ(poziom, 0);
  EXPECT_EQ(termin, 0);

  // The inactive holder first, unless excluded.
  EXPECT_EQ(ZnajdzKarteKlienta(wykazy.get(), "8", nazwa, aktywny, kartaAktywna, termin, poziom, nrAnalityki, -1,
                               false),
            22);
  EXPECT_FALSE(aktywny);
  // The last argument leaves out inactive contractors, so the active holder of the same code is
  // found.
  EXPECT_EQ(ZnajdzKarteKlienta(wykazy.get(), "8", nazwa, aktywny, kartaAktywna, termin, poziom, nrAnalityki, -1,
                               true),
            21);
  EXPECT_EQ(poziom, 0);
  // Here the inactive holder is left out by its id, with inactive contractors allowed.
  EXPECT_EQ(ZnajdzKarteKlienta(wykazy.get(), "8", nazwa, aktywny, kartaAktywna, termin, poziom, nrAnalityki, 22,
                               false),
            21);
}

// A code that is empty in its normal form (blanks, zeros) is no card: the
// contractors stored without a card code are not its holders.
TEST_F(KontrahentZapisTest, AnEmptyCardCodeHasNoHolder) {
  // Both stored codes are empty in their normal form, so a search that compared empty with empty
  // would find one of these contractors.
  Natywnie(
      "insert into Kontrahent (KontrId, Nazwa, KodKarty, Aktywny) values (23, 'Bez karty', '', 1);"
      "insert into Kontrahent (KontrId, Nazwa, KodKarty, Aktywny) values (24, 'Karta zerowa', '0', 1);");
  for (const char* kod : {"", "  ", "0000", " 0 0 "}) {
    SCOPED_TRACE(kod);
    AnsiString nazwa, nrAnalityki;
    bool aktywny = false, kartaAktywna = false;
    TDateTime termin = 1;
    int poziom = 5;
    EXPECT_EQ(ZnajdzKarteKlienta(wykazy.get(), kod, nazwa, aktywny, kartaAktywna, termin, poziom, nrAnalityki, -1,
                                 true),
              -1);
    EXPECT_EQ(nazwa, "");
    // The results are the same as for a code that nobody has.
    EXPECT_TRUE(aktywny && kartaAktywna);
  }
}

TEST_F(KontrahentZapisTest, ZnajdzKontrahentaPoKodzieKartyKeepsTheNameWithoutAHolder) {
  Natywnie("insert into Kontrahent (KontrId, Nazwa, KodKarty, Aktywny) values (20, 'Anna Nowak', '7', 0);");
  // Every result starts with a value that differs from the expected one, so the checks show which
  // of them the call replaces.
  AnsiString nazwa = "poprzednia", nrAnalityki = "x";
  int poziom = 3;
  TDateTime termin = 5;
  bool kartaAktywna = false, aktywny = false;
  // The one holder of the card is inactive and just active ones are wanted. The name stays as the
  // caller passed it, while the other results are reset.
  EXPECT_EQ(ZnajdzKontrahentaPoKodzieKarty(wykazy.get(), "007", nazwa, true, -1, nrAnalityki, poziom, termin,
                                           kartaAktywna, aktywny),
            -1);
  EXPECT_EQ(nazwa, "poprzednia");
  EXPECT_EQ(nrAnalityki, "");
  EXPECT_TRUE(kartaAktywna && aktywny);
  EXPECT_EQ(poziom, 0);
  EXPECT_EQ(termin, 0);
  // The same code with inactive holders allowed finds contractor 20, and now the name is replaced.
  EXPECT_EQ(ZnajdzKontrahentaPoKodzieKarty(wykazy.get(), "007", nazwa, false, -1, nrAnalityki, poziom, termin,
                                           kartaAktywna, aktywny),
            20);
  EXPECT_EQ(nazwa, "Anna Nowak");
  EXPECT_FALSE(aktywny);
}

TEST_F(KontrahentZapisTest, ZnajdzSklepONumerze) {
  int sklepId = 0;
  AnsiString nazwa, nrObcy;
  // The foreign number comes from the shop's text 92, ' ZEW-3 ', without its blanks.
  EXPECT_TRUE(ZnajdzSklepONumerze(wykazy.get(), 3, -1, sklepId, nazwa, nrObcy, false));
  EXPECT_EQ(sklepId, 9);
  EXPECT_EQ(nazwa, "Sklep Kraków");
  EXPECT_EQ(nrObcy, "ZEW-3");
  // Shop 9 is inactive, so a search among active shops finds none and resets the id to -1 and the
  // name to empty.
  EXPECT_FALSE(ZnajdzSklepONumerze(wykazy.get(), 3, -1, sklepId, nazwa, nrObcy, true));
  EXPECT_EQ(sklepId, -1);
  EXPECT_EQ(nazwa, "");
  // The third argument leaves out the given shop, so shop 9 does not find itself under number 3.
  EXPECT_FALSE(ZnajdzSklepONumerze(wykazy.get(), 3, 9, sklepId, nazwa, nrObcy, false));
  EXPECT_TRUE(ZnajdzSklepONumerze(wykazy.get(), 2, -1, sklepId, nazwa, nrObcy, true));
  EXPECT_EQ(sklepId, 8);
  // Shop 8 has no text 92, and the foreign number from the earlier search must not remain.
  EXPECT_EQ(nrObcy, "");
}

}  // namespace
