// The VAT breakdown: per-rate rows in memory, their reading from the head
// office's and the shops' tables and their write.
#include "documents/Dtrvrozb.h"
#include "qx7data/Kmquery.h"
#include "tests/documents/DocTestDb.h"

namespace {

// Fixture for the breakdown held by r. Most tests add rate rows in memory, save them under a
// document id, and check both the table and Polecenia, the list of statements sent.
class RozbicieDok : public trvtest::DocTest {
protected:
  void SetUp() override {
    DocTest::SetUp();
    r = MakeDataModule<TDmTRVRozbicieDok>(nullptr, wykazy.get());
  }
  // r was made with the base fixture's wykazy, so it is released before the base is torn down.
  void TearDown() override {
    r.reset();
    DocTest::TearDown();
  }
  // The rates are listed in row order, so comparing the result checks the sorting as well as the
  // contents.
  std::vector<int> Stawki() {
    std::vector<int> s;
    for (int i = 0; i < r->GetIlosc(); ++i) s.push_back(r->GetStawka(i));
    return s;
  }
  TDataModulePtr<TDmTRVRozbicieDok> r;
};

TEST_F(RozbicieDok, AddingKeepsOneRowPerRateFromTheHighestToExempt) {
  r->Dodaj(2300, true, 100, 23, 120, 27.6);
  r->Dodaj(800, true, 50, 4, 55, 4.4);
  r->Dodaj(0, true, 10, 0, 11, 0);
  r->Dodaj(-1, true, 7, 0, 8, 0);
  // The second addition for 2300 joins the first row: 100 + 1.5 = 101.5 net and 23 + 0.35 = 23.35
  // tax, with the retail pair summed the same way.
  r->Dodaj(2300, true, 1.5, 0.35, 2.25, 0.52);
  EXPECT_EQ(Stawki(), (std::vector<int>{2300, 800, 0, -1}));
  EXPECT_DOUBLE_EQ(r->GetNetto(0), 101.5);
  EXPECT_DOUBLE_EQ(r->GetPodatek(0), 23.35);
  EXPECT_DOUBLE_EQ(r->GetNettoDet(0), 122.25);
  EXPECT_DOUBLE_EQ(r->GetPodatekDet(0), 28.12);
  EXPECT_DOUBLE_EQ(r->GetNetto(3), 7);

  // A rate between two present ones goes between them.
  EXPECT_EQ(r->ZnajdzLubDodajStawke(500), 2);
  // The new highest rate goes to row 0 and pushes the others down, which is why 800 is found at 2
  // on the next line and no longer at 1. Row indexes are therefore valid only until the next rate
  // is added.
  EXPECT_EQ(r->ZnajdzLubDodajStawke(10000), 0);
  EXPECT_EQ(r->ZnajdzLubDodajStawke(800), 2);
  EXPECT_EQ(Stawki(), (std::vector<int>{10000, 2300, 800, 500, 0, -1}));
  EXPECT_DOUBLE_EQ(r->GetNetto(3), 0);
}

TEST_F(RozbicieDok, RatesOutOfRangeHaveNoRow) {
  r->Dodaj(2300, true, 1, 1, 1, 1);
  // The accepted rates run from -1 to 10000. The -1 returned here means no row and is not the
  // exempt rate. Dodaj() with such a rate changes nothing and raises no error.
  EXPECT_EQ(r->ZnajdzLubDodajStawke(-2), -1);
  EXPECT_EQ(r->ZnajdzLubDodajStawke(10001), -1);
  r->Dodaj(-5, true, 9, 9, 9, 9);
  EXPECT_EQ(Stawki(), (std::vector<int>{2300}));
  EXPECT_DOUBLE_EQ(r->GetNetto(0), 1);
}

TEST_F(RozbicieDok, DocumentAmountsKeepFourDecimalsAndAreReadWithTwo) {
  r->Dodaj(2300, false, 0.123456, 0.028395, 0.126, 0.0349);
  EXPECT_DOUBLE_EQ(static_cast<double>(r->QSumy->FieldByName("Netto")->GetAsExtended()), 0.1235);
  EXPECT_DOUBLE_EQ(static_cast<double>(r->QSumy->FieldByName("Podatek")->GetAsExtended()), 0.0284);
  EXPECT_DOUBLE_EQ(r->GetNetto(0), 0.12);
  EXPECT_DOUBLE_EQ(r->GetPodatek(0), 0.03);
  // Retail amounts are kept with two decimals.
  r->SetNettoDet(0, 0.126);
  EXPECT_DOUBLE_EQ(static_cast<double>(r->QSumy->FieldByName("NettoDet")->GetAsExtended()), 0.13);
  // The next addition starts from the value as read.
  r->Dodaj(2300, false, 0.001, 0, 0, 0);
  // The stored 0.1235 is read as 0.12, and 0.12 + 0.001 gives 0.121. Adding to the stored value
  // would have given 0.1245.
  EXPECT_DOUBLE_EQ(static_cast<double>(r->QSumy->FieldByName("Netto")->GetAsExtended()), 0.121);
}

TEST_F(RozbicieDok, AnAmountBeyondTheLimitRaises2006AndKeepsTheRow) {
  r->Dodaj(2300, true, 5, 1, 6, 1.2);
  // The limit holds for both signs, and the check comes before the assignment, so the row keeps
  // its 5 and 1.2.
  EXPECT_EQ(KodBledu([&] { r->SetNetto(0, 1e11); }), 2006);
  EXPECT_EQ(KodBledu([&] { r->SetPodatekDet(0, -1e11); }), 2006);
  EXPECT_DOUBLE_EQ(r->GetNetto(0), 5);
  EXPECT_DOUBLE_EQ(r->GetPodatekDet(0), 1.2);
}

TEST_F(RozbicieDok, SumsOfAllRows) {
  // The totals start at 1 so that the empty case proves Sumuj() sets them to 0 and does not leave
  // them or add to them.
  Extended n = 1, p = 1, nd = 1, pd = 1;
  r->Sumuj(n, p, nd, pd, true);
  EXPECT_EQ(n + p + nd + pd, 0);
  r->Dodaj(2300, true, 100.1, 23.02, 123.12, 28.32);
  r->Dodaj(800, true, 50.2, 4.02, 54.22, 4.34);
  r->Dodaj(-1, true, 0.3, 0, 0.3, 0);
  r->Sumuj(n, p, nd, pd, true);
  EXPECT_DOUBLE_EQ(static_cast<double>(n), 150.6);
  EXPECT_DOUBLE_EQ(static_cast<double>(p), 27.04);
  EXPECT_DOUBLE_EQ(static_cast<double>(nd), 177.64);
  EXPECT_DOUBLE_EQ(static_cast<double>(pd), 32.66);
}

TEST_F(RozbicieDok, SavingWritesTheRowsAndReadingGetsThemBack) {
  r->Dodaj(-1, true, 7, 0, 8, 0);
  r->Dodaj(800, true, 50, 4, 54, 4.32);
  r->Dodaj(2300, true, 100, 23, 123, 28.29);
  Polecenia.clear();
  r->Zapisz(12, true);
  // Saved as new, the three rows take three statements, so no delete is sent first.
  ASSERT_EQ(Polecenia.size(), 3u);
  EXPECT_EQ(Wartosc("select count(*) from RozbicieDok where DokId = 12"), "3");
  EXPECT_EQ(Wartosc("select Podatek from RozbicieDok where DokId = 12 and Stawka = 800"), "4");

  auto odczyt = MakeDataModule<TDmTRVRozbicieDok>(nullptr, wykazy.get());
  odczyt->Wczytaj(12);
  ASSERT_EQ(odczyt->GetIlosc(), 3);
  EXPECT_EQ(odczyt->GetStawka(0), 2300);
  EXPECT_EQ(odczyt->GetStawka(2), -1);
  EXPECT_DOUBLE_EQ(odczyt->GetPodatekDet(0), 28.29);

  // Saved again as not new: the old rows go first.
  odczyt->Dodaj(500, true, 10, 0.5, 10, 0.5);
  // The three rows read and the added one make four. Had the old rows stayed, their rates would be
  // stored twice.
  odczyt->Zapisz(12, false);
  EXPECT_EQ(Wartosc("select count(*) from RozbicieDok where DokId = 12"), "4");
}

// Rows read and saved back unchanged are not written again; a changed row,
// or a stored amount the write would round, is written again alone.
TEST_F(RozbicieDok, RowsSavedBackUnchangedAreNotWrittenAgain) {
  Natywnie("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values"
           " (12, 2300, 100, 23, 123, 28.29), (12, 800, 50, 4, 54, 4.32), (13, 2300, 10.123456, 2.33, 0, 0)");
  r->Wczytaj(12);
  Polecenia.clear();
  r->Zapisz(12, false);
  EXPECT_TRUE(Polecenia.empty());
  r->Dodaj(800, true, 1, 0.08, 1, 0.08);
  r->Zapisz(12, false);
  // The changed rate takes two statements, and the first already names 800. The unchanged 2300 row
  // is not touched.
  ASSERT_EQ(Polecenia.size(), 2u);
  EXPECT_NE(Polecenia[0].find("Stawka = 800"), std::string::npos) << Polecenia[0];
  EXPECT_EQ(Wartosc("select Netto from RozbicieDok where DokId = 12 and Stawka = 800"), "51");
  EXPECT_EQ(Wartosc("select Netto from RozbicieDok where DokId = 12 and Stawka = 2300"), "100");
  // The document's save committed.
  r->PrzyjmijZapisane();
  Polecenia.clear();
  r->Zapisz(12, false);
  EXPECT_TRUE(Polecenia.empty()) << "the rows it wrote are the rows stored";
  // Saved under another document, the rows go there.
  r->Zapisz(14, false);
  EXPECT_EQ(Wartosc("select count(*) from RozbicieDok where DokId = 14"), "2");

  r->Wczytaj(13);
  Polecenia.clear();
  r->Zapisz(13, false);
  // The stored 10.123456 would be written as 10.12, so the row differs from what the save produces
  // and is replaced, although no one edited it.
  EXPECT_EQ(Polecenia.size(), 2u);
  EXPECT_EQ(Wartosc("select Netto from RozbicieDok where DokId = 13"), "10.12");
}

TEST_F(RozbicieDok, AnEmptyBreakdownSendsNoStatementWhenNewAndOnlyDeletesOtherwise) {
  Natywnie("insert into RozbicieDok (DokId, Stawka, Netto) values (7, 2300, 10)");
  Polecenia.clear();
  r->Zapisz(7, true);
  EXPECT_TRUE(Polecenia.empty());
  r->Zapisz(7, false);
  ASSERT_EQ(Polecenia.size(), 1u);
  EXPECT_NE(Polecenia[0].find("delete"), std::string::npos);
  EXPECT_EQ(Wartosc("select count(*) from RozbicieDok where DokId = 7"), "0");
}

TEST_F(RozbicieDok, AReplicaIsReadFromTheShopTableAndWrittenToTheHeadOffices) {
  // The first two values are the shop and its document. The rows for 3/41 and 4/40 each share just
  // one of them with 3/40, so reading by only one part would bring in the rate 500 and the 99s.
  Natywnie(
      "insert into SklepRozbicieDok values (3, 40, 800, 20, 1.6, 21, 1.68);"
      "insert into SklepRozbicieDok values (3, 40, 2300, 10, 2.3, 12, 2.76);"
      "insert into SklepRozbicieDok values (3, 41, 500, 99, 99, 99, 99);"
      "insert into SklepRozbicieDok values (4, 40, 500, 99, 99, 99, 99);");
  r->WczytajKopie(3, 40);
  EXPECT_EQ(Stawki(), (std::vector<int>{2300, 800}));
  EXPECT_DOUBLE_EQ(r->GetNettoDet(1), 21);
  r->Zapisz(55, true);
  EXPECT_EQ(Wartosc("select count(*) from RozbicieDok where DokId = 55"), "2");
  EXPECT_EQ(Wartosc("select Podatek from RozbicieDok where DokId = 55 and Stawka = 2300"), "2.3");
  // The replica's source rows stay as they were; the write went to the head office's table under
  // the new id 55.
  EXPECT_EQ(Wartosc("select count(*) from SklepRozbicieDok"), "4");
  r->Wyczysc();
  EXPECT_EQ(r->GetIlosc(), 0);
}

}  // namespace
