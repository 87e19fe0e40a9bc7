// The lot states of a stocktaking document: loading the book and counted
// shares, the differences by lot and line, the reconciliation of the stored
// rows, and a stocktaking line settled from its differences.
#include "stock/Dtrvrozl.h"
#include "stock/Utrvstrm.h"
#include "tests/stock/PartieTestBase.h"
#include "trvdb/Trvbaza.h"

using trvtest::PartieTest;

namespace {

class StanyRemanentu : public PartieTest {
protected:
  void SetUp() override {
    PartieTest::SetUp();
    PartieWszystkichTowarow();
    baza->ExecSQL("insert into Towar (TowId, Nazwa, ObslugaPartii) values (1, 'Jogurt', 0), (2, 'Usługa', 0)");
    wykazy->OdswiezBuforTowarow(false);
    // Three lots of goods 1, newest last by date.
    baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status, Data, KolejnyWDniu, Stawka, CenaZak) values"
                  " (1, 1, 1, 1, 45000, 1, 2300, 2), (1, 2, 1, 1, 45001, 1, 2300, 3), (1, 3, 1, 1, 45002, 1, 2300, 4),"
                  " (1, 4, 1, 1, 45003, 1, 800, 4), (2, 1, 1, 1, 45000, 1, 2300, 1)");
    baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Aktywny, Data, KolejnyWDniu) values (7, 16, 1, 1, 45100, 1)");
    baza->ExecSQL("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, Stawka,"
                  " TypTowaru) values (7, 1, 1, 1, 2, 9.5, 8, 2300, 0), (7, 2, 2, 2, 2, 1, 0, 2300, 2),"
                  " (7, 3, 3, 1, 2, 0, 0, 2300, 0)");
    // Lot 3 (newest): book 4, counted 4; lot 2: book 2, counted 4.5; lot 1: book 2, counted 1.
    baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values"
                  " (1, 3, 3, 7, 1, 4), (1, 3, 4, 7, 1, 4), (1, 2, 3, 7, 1, 2), (1, 2, 4, 7, 1, 4.5),"
                  " (1, 1, 3, 7, 1, 2), (1, 1, 4, 7, 1, 1), (1, 4, 3, 7, 1, 5), (2, 1, 3, 7, 2, 1),"
                  " (1, 1, 3, 7, 3, -2), (1, 1, 4, 7, 3, -3)");
  }
};

TEST_F(StanyRemanentu, DifferencesComeNewestFirstOncePerLot) {
  TTRVStanyRemanentu stany(wykazy.get(), false);
  stany.Wczytaj(7, true, true);
  ASSERT_EQ(stany.GetIlosc(), 1);
  TTRVStanRemTowar* t = stany.ZnajdzTowar(1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetIlosc(), 3);  // the lot of another rate is not loaded
  EXPECT_EQ(t->GetPartia(0)->PMId, 3);
  EXPECT_EQ(stany.ZnajdzTowar(2), nullptr);  // a service's row is not loaded
  // A negative book share loads as it is, a negative counted share as 0.
  TTRVStanRemPozycja* trzecia = t->ZnajdzPartie(1)->ZnajdzPozycje(3);
  ASSERT_NE(trzecia, nullptr);
  EXPECT_DOUBLE_EQ(static_cast<double>(trzecia->StanPocz), -2);
  EXPECT_DOUBLE_EQ(static_cast<double>(trzecia->StanKonc), 0);
  int pmId = -1;
  Extended d = 0;
  ASSERT_TRUE(stany.PodajNastepnaRoznice(1, pmId, 1, d));
  EXPECT_EQ(pmId, 2);
  EXPECT_DOUBLE_EQ(static_cast<double>(d), 2.5);
  ASSERT_TRUE(stany.PodajNastepnaRoznice(1, pmId, 1, d));
  EXPECT_EQ(pmId, 1);
  EXPECT_DOUBLE_EQ(static_cast<double>(d), -1);
  EXPECT_FALSE(stany.PodajNastepnaRoznice(1, pmId, 1, d));
  // The marks survive a reload of one meaning.
  stany.WczytajZnaczenie(7, 3);
  EXPECT_FALSE(stany.PodajNastepnaRoznice(1, pmId, 1, d));
  EXPECT_TRUE(stany.PodajRoznice(1, 2, 1, d));
  EXPECT_FALSE(stany.PodajRoznice(1, 9, 1, d));
}

TEST_F(StanyRemanentu, ReconcilingWritesOnlyWhatDiffers) {
  TTRVStanyRemanentu stany(wykazy.get(), false);
  stany.Wczytaj(7, true, true);
  // What memory does not hold: another rate, a service, a negative count.
  baza->ExecSQL("delete from RozPrtMag where PMId = 4 or TowId = 2 or (Kolejnosc = 3 and Znaczenie = 4)");
  EXPECT_FALSE(stany.UzgodnijRozPrtMagDokumentu(7, 1, 45100, 1, true, true, 0));
  // A line removed from memory loses its stored rows.
  stany.ZnajdzTowar(1)->ZnajdzPartie(1)->Wyczysc();
  EXPECT_TRUE(stany.UzgodnijRozPrtMag(3, 7, 45100));
  EXPECT_EQ(Wiersz("select count(*) from RozPrtMag where TowId = 1 and PMId = 1 and Znaczenie = 3"), "0");
  EXPECT_EQ(Wiersz("select count(*) from RozPrtMag where TowId = 1 and PMId = 1 and Znaczenie = 4"), "1");
  EXPECT_EQ(Wiersz("select count(*) from RozPrtMag where Znaczenie = 3"), "2");
}

// Two stored rows of one line on one lot add up on loading; reconciling
// keeps that sum, it does not set each of them to it.
TEST_F(StanyRemanentu, TwoRowsOfALineOnALotKeepTheirSumWhenReconciled) {
  baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values"
                " (1, 2, 3, 7, 1, 1.5)");
  TTRVStanyRemanentu stany(wykazy.get(), false);
  stany.Wczytaj(7, true, true);
  EXPECT_DOUBLE_EQ(static_cast<double>(stany.ZnajdzTowar(1)->ZnajdzPartie(2)->ZnajdzPozycje(1)->StanPocz), 3.5);
  stany.UzgodnijRozPrtMag(3, 7, 45100);
  EXPECT_EQ(Wiersz("select sum(IloscPrt) from RozPrtMag where TowId = 1 and PMId = 2 and Znaczenie = 3"), "3.5");
  // Changed in memory: the line's rows on the lot hold the new share.
  stany.ZnajdzTowar(1)->ZnajdzPartie(2)->ZnajdzPozycje(1)->StanPocz = 5;
  baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values"
                " (1, 2, 3, 7, 1, 1)");
  EXPECT_TRUE(stany.UzgodnijRozPrtMag(3, 7, 45100));
  EXPECT_EQ(Wiersz("select sum(IloscPrt) from RozPrtMag where TowId = 1 and PMId = 2 and Znaczenie = 3"), "5");
  // Nothing more to do.
  EXPECT_FALSE(stany.UzgodnijRozPrtMag(3, 7, 45100));
}

TEST_F(StanyRemanentu, AStocktakingLineFollowsTheDifferences) {
  baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values"
                " (1, 3, 0, 7, 1, 1)");
  auto modul = MakeDataModule<TDmTRVRozliczanieDokumentu>(nullptr, wykazy.get());
  modul->Wyczysc();
  modul->RozliczDokument(7, 1, 16, 0, -1, true, 45100, 1);
  // Lot 3 agrees and loses its row; lots 2 and 1 get their differences.
  EXPECT_EQ(Wiersze("select TowId, PMId, IloscPrt from RozPrtMag where Znaczenie = 0 order by PMId"),
            (std::vector<std::string>{"1|1|-1", "1|2|2.5"}));
}

}  // namespace
