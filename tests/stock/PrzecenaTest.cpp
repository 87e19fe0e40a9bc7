// The re-pricing of lines from their lots on a database built from schema/:
// lines valued at their lots' prices, the rest of a line at the reference or
// average price, stocktaking lines at their counted lots, lines that already
// match, lines without rows, and only the lines asked for.
#include "qx7tools/Velcont.h"
#include "stock/Dtrvrozl.h"
#include "tests/stock/PartieTestBase.h"
#include "trvdb/Trvbaza.h"

using trvtest::PartieTest;

namespace {

class Przecena : public PartieTest {
protected:
  void SetUp() override {
    PartieTest::SetUp();
    baza->ExecSQL("insert into Upgrade (Nr) values (117)");
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny')");
    baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status, Stawka, CenaZak) values (1, 1, 1, 1, 2300, 10),"
                  " (1, 2, 1, 1, 2300, 12), (1, 3, 1, 1, 2300, 5), (1, 4, 1, 1, 2300, 2), (1, 5, 1, 1, 2300, 3)");
    modul = MakeDataModule<TDmTRVRozliczanieDokumentu>(nullptr, wykazy.get());
  }
  void TearDown() override {
    modul.reset();
    PartieTest::TearDown();
  }
  void Dokument(int dokId, int typDok) {
    baza->ExecSQL("insert into Dok (DokId, UzId, TypDok, MagId, Data, KolejnyWDniu, Aktywny, NrDok) values (" +
                  std::to_string(dokId) + ", 1, " + std::to_string(typDok) + ", 1, 45352, 1, 1, 'D/" +
                  std::to_string(dokId) + "')");
  }
  void Linia(int dokId, int kolejnosc, double plus, double minus, double cena, const char* netto = "null") {
    baza->ExecSQL("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, CenaPoRab,"
                  " CenaPrzedRab, CenaMag, Stawka, TypTowaru, Netto, Podatek) values (" +
                  std::to_string(dokId) + ", " + std::to_string(kolejnosc) + ", " + std::to_string(kolejnosc) +
                  ", 1, 2, " + std::to_string(plus) + ", " + std::to_string(minus) + ", " + std::to_string(cena) +
                  ", 0, 0, 2300, 0, " + netto + ", " + netto + ")");
  }
  void Wiersz0(int dokId, int kolejnosc, int pmId, double ilosc, int znaczenie = 0) {
    baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values (1, " +
                  std::to_string(pmId) + ", " + std::to_string(znaczenie) + ", " + std::to_string(dokId) + ", " +
                  std::to_string(kolejnosc) + ", " + std::to_string(ilosc) + ")");
  }
  std::string Linia(int dokId, int kolejnosc) {
    return Wiersz("select CenaPrzedRab, CenaMag, Netto, Podatek from PozDok where DokId = " + std::to_string(dokId) +
                  " and Kolejnosc = " + std::to_string(kolejnosc));
  }
  TDataModulePtr<TDmTRVRozliczanieDokumentu> modul;
};

TEST_F(Przecena, LinesTakeThePricesOfTheirLots) {
  Dokument(1, 10);  // an issue of 5: 3 at 10.00 and 2 at 12.00
  Linia(1, 1, 0, 5, 15);
  Wiersz0(1, 1, 1, -3);
  Wiersz0(1, 1, 2, -2);
  Dokument(2, 5);  // a return of 10, 6 of them allocated at 5.00
  Linia(2, 1, 10, 0, 0);
  Wiersz0(2, 1, 3, 6);
  Linia(2, 2, 1, 0, 7, "3");  // no rows: its values go
  modul->ZmienionePozycje.Add(1, 1);
  modul->ZmienionePozycje.Add(2, 1);
  modul->ZmienionePozycje.Add(2, 2);
  modul->PrzecenPozycje(45400);
  EXPECT_EQ(Linia(1, 1), "0|10.8|-54|-12.42");
  EXPECT_EQ(Linia(2, 1), "0|5|50|11.5");
  EXPECT_EQ(Linia(2, 2), "0|0|NULL|NULL");
  EXPECT_TRUE(modul->ZmienioneDokumenty.Contains(1));
  EXPECT_TRUE(modul->ZmienioneDokumenty.Contains(2));
  // The warehouse values of the documents follow.
  EXPECT_EQ(Wiersz("select NettoMag from Dok where DokId = 1"), "-54");
  EXPECT_FALSE(baza->GetCzyWTransakcji());

  // Again: everything matches, nothing is written or marked.
  baza->ExecSQL("update Dok set Zmiana = 1");
  modul->Wyczysc();
  modul->ZmienionePozycje.Add(1, 1);
  modul->PrzecenPozycje(45401);
  EXPECT_EQ(modul->ZmienioneDokumenty.GetCount(), 0);
  EXPECT_EQ(Wiersz("select Zmiana from Dok where DokId = 1"), "1");
}

// A settlement's reads kept from an earlier transaction are not the stored
// rows once it ended: another program may have changed them since.
TEST_F(Przecena, ReadsKeptFromAnEarlierTransactionAreReadAgain) {
  Dokument(1, 10);
  Linia(1, 1, 0, 5, 15);
  Wiersz0(1, 1, 1, -3);
  Wiersz0(1, 1, 2, -2);
  // As a settlement that wrote no row keeps its reads of the document.
  baza->StartTransakcji();
  modul->WczytajPozycje(1);
  modul->WczytajRozPrtMag(1);
  modul->OdczytDokId = 1;
  modul->OdczytStan = TTRVStanOdczytu::Teraz(baza.get());
  baza->KoniecTransakcji();
  {
    TTRVBazaDanych drugi(4, "test");
    drugi.Polacz(dbPath, 3, "", "", false);
    drugi.ExecSQL("update PrtMag set CenaZak = 20 where TowId = 1 and PMId = 1");
  }
  modul->ZmienionePozycje.Add(1, 1);
  baza->StartTransakcji();
  modul->PrzecenPozycje(45400);
  baza->KoniecTransakcji();
  EXPECT_EQ(Linia(1, 1), "0|16.8|-84|-19.32");
}

TEST_F(Przecena, AStocktakingLineTakesItsCountedLotsAndTheDocumentIsSavedAgain) {
  Dokument(3, 16);
  Linia(3, 1, 10, 0, 0);
  Wiersz0(3, 1, 4, 4, 4);
  Wiersz0(3, 1, 5, 6, 4);
  modul->ZmienionePozycje.Add(3, 1);
  modul->PrzecenPozycje(45400);
  EXPECT_EQ(Wiersz("select CenaPrzedRab from PozDok where DokId = 3"), "2.6");
  EXPECT_TRUE(modul->ZmienioneDokumenty.Contains(3));
  EXPECT_EQ(Wiersz("select count(*) from RejestrZmian where Id = 3"), "1");
}

TEST_F(Przecena, OnlyTheLinesAskedForAreRepriced) {
  Dokument(4, 10);
  baza->StartTransakcji();
  for (int k = 1; k <= 300; ++k) {
    Linia(4, k, 0, 1, 10, "7");
    Wiersz0(4, k, 1, -1);
  }
  baza->KoniecTransakcji();
  for (int k = 1; k <= 300; k += 2) modul->ZmienionePozycje.Add(4, k);
  modul->PrzecenPozycje(45400);
  EXPECT_EQ(Wiersz("select count(*) from PozDok where Netto = -10"), "150");
  EXPECT_EQ(Wiersz("select count(*) from PozDok where Netto = 7"), "150");
}

// A commit that fails hands up its own error: the clean-up after it must not
// replace it. The connection's own deferred check makes the commit fail.
TEST_F(Przecena, ACommitThatFailsIsReportedAsItselfAndLeavesNothing) {
  Dokument(1, 10);
  Linia(1, 1, 0, 5, 15);
  Wiersz0(1, 1, 1, -3);
  Wiersz0(1, 1, 2, -2);
  baza->ExecSQL("PRAGMA foreign_keys = ON");
  baza->ExecSQL("create temp table Rodzic (Id integer primary key)");
  baza->ExecSQL("create temp table Dziecko (Id integer references Rodzic (Id) deferrable initially deferred)");
  baza->ExecSQLSkrypt(
      "create temp trigger PoPrzecenie after update on main.PozDok begin insert into Dziecko values (1); end");
  modul->ZmienionePozycje.Add(1, 1);
  std::string blad;
  try {
    modul->PrzecenPozycje(45400);
  } catch (const std::exception& e) {
    blad = e.what();
  }
  EXPECT_NE(blad.find("FOREIGN KEY"), std::string::npos) << blad;
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Linia(1, 1), "0|0|NULL|NULL");
  baza->ExecSQL("drop trigger PoPrzecenie");
  baza->ExecSQL("PRAGMA foreign_keys = OFF");
}

}  // namespace
