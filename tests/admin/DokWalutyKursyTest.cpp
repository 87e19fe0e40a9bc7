// A document's currency amounts and exchange rates: read from the head
// office's tables or a shop's replica, written back as loaded.
#include "documents/Dtrvdkur.h"
#include "documents/Dtrvdwal.h"
#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "tests/support/TestDb.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

namespace {

// The shared rows cover two sources: documents 5 and 6 in the head office's tables, and document
// 40 of shop 3 in the replica's tables. Each test then adds only what it needs on top.
class Waluty : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    WykazyDbTest::SetUp();
    // Shop 3 calls its currency 1 what the head office calls 20, and its currency 2 has no such
    // link. Amounts go with their rate: 10.5 at 4.3215 is 45.37575, stored as 45.38. Document 5
    // has currency 21 inserted before 20 and two rates of meaning 0, so both the ordering and the
    // choice of one rate can be seen.
    Natywnie(
        "insert into SklepWaluta values (3, 1, 20);"
        "insert into DokWaluta values (5, 21, 10.5, 4.3215, 45.38);"
        "insert into DokWaluta values (5, 20, -2, 4.1, -8.2);"
        "insert into DokWaluta values (6, 20, 99, 1, 99);"
        "insert into SklepDokWaluta values (3, 40, 1, 12, 4.5, 54);"
        "insert into SklepDokWaluta values (3, 40, 2, 1, 1, 1);"
        "insert into DokKurs values (5, 2, 21, 4.3, 45366, null);"
        "insert into DokKurs values (5, 0, 20, 4.1234, null, ' 12/A/NBP/2024 ');"
        "insert into DokKurs values (5, 0, 22, 9, null, 'drugi');"
        "insert into SklepDokKurs values (3, 40, 1, 1, 4.5, null, null);");
  }
};

TEST_F(Waluty, AmountsAreReadByCurrencyAndWrittenUnderAnotherDocument) {
  auto w = MakeDataModule<TDmTRVDokWaluty>(nullptr, wykazy.get());
  EXPECT_EQ(w->GetIlosc(), 0);
  w->Wczytaj(5);
  ASSERT_EQ(w->GetIlosc(), 2);
  // Currency 20 was inserted second, so finding it at index 0 shows that the rows are ordered by
  // currency and not by insertion.
  EXPECT_EQ(w->GetWalId(0), 20);
  EXPECT_DOUBLE_EQ(w->GetDokKwota(0), -8.2);
  EXPECT_DOUBLE_EQ(w->GetKurs(1), 4.3215);
  // Document 6 already holds one row of 99. Two rows afterwards, not three, mean that the loaded
  // set took its place.
  w->Zapisz(6, false);
  EXPECT_EQ(Wartosc("select count(*) from DokWaluta where DokId = 6"), "2");
  EXPECT_EQ(Wartosc("select WalKwota from DokWaluta where DokId = 6 and WalId = 21"), "10.5");
}

TEST_F(Waluty, AReplicasAmountsTakeTheHeadOfficesCurrencyIds) {
  auto w = MakeDataModule<TDmTRVDokWaluty>(nullptr, wykazy.get());
  w->WczytajZeSklepu(3, 40);
  ASSERT_EQ(w->GetIlosc(), 2);
  EXPECT_EQ(w->GetWalId(0), 20);
  EXPECT_FALSE(w->QWaluty->FieldByName("WalId")->GetIsNull());
  // FieldByName reads the row under the cursor, so the cursor has to move to the second amount
  // first. Its shop currency 2 has no link, and the row is kept with a null id.
  w->QWaluty->SetPosition(1);
  EXPECT_TRUE(w->QWaluty->FieldByName("WalId")->GetIsNull());
}

TEST_F(Waluty, AnEmptyNewSetWritesNothingAndAnEmptySavedOneDeletes) {
  auto w = MakeDataModule<TDmTRVDokWaluty>(nullptr, wykazy.get());
  // With true the document counts as new and the empty set leaves the two stored rows alone; the
  // same empty set with false removes them.
  w->Zapisz(5, true);
  EXPECT_EQ(Wartosc("select count(*) from DokWaluta where DokId = 5"), "2");
  w->Zapisz(5, false);
  EXPECT_EQ(Wartosc("select count(*) from DokWaluta where DokId = 5"), "0");
}

TEST_F(Waluty, RatesByMeaningTheFirstRowOfAMeaningWins) {
  auto k = MakeDataModule<TDmTRVDokKursy>(nullptr, wykazy.get());
  EXPECT_EQ(k->GetIlosc(), 0);
  // A meaning without a row answers currency -1 and rate 1, so multiplying by the rate leaves an
  // amount unchanged.
  EXPECT_EQ(k->PodajWalute(0), -1);
  EXPECT_DOUBLE_EQ(k->PodajKurs(0), 1);
  k->Wczytaj(5);
  // Three rows are stored, but currencies 20 and 22 share meaning 0 and only the first is kept.
  ASSERT_EQ(k->GetIlosc(), 2);
  EXPECT_EQ(k->GetZnaczenie(0), 0);
  EXPECT_EQ(k->GetZnaczenie(1), 2);
  // An index past the end also answers 0, which is a real meaning, so a caller has to check
  // GetIlosc first.
  EXPECT_EQ(k->GetZnaczenie(5), 0);
  EXPECT_EQ(k->PodajWalute(0), 20);
  EXPECT_DOUBLE_EQ(k->PodajKurs(0), 4.1234);
  // The stored text has a space at each end; they are removed on reading.
  EXPECT_EQ(k->PodajNrTabeli(0), "12/A/NBP/2024");
  EXPECT_EQ(k->PodajDate(0), 0);
  EXPECT_EQ(k->PodajDate(2), 45366);
  EXPECT_EQ(k->PodajNrTabeli(1), "");
  EXPECT_EQ(k->PodajWalute(1), -1);

  k->Zapisz(6, false);
  EXPECT_EQ(Wartosc("select count(*) from DokKurs where DokId = 6"), "2");
  EXPECT_EQ(Wartosc("select NrTabeli from DokKurs where DokId = 6 and Znaczenie = 0"), "12/A/NBP/2024");
  EXPECT_EQ(Wartosc("select NrTabeli from DokKurs where DokId = 6 and Znaczenie = 2"), "");
  // A missing date is read as 0 but written back as no value, otherwise the text here would be a
  // zero.
  EXPECT_EQ(Wartosc("select Data from DokKurs where DokId = 6 and Znaczenie = 0"), "");
  EXPECT_EQ(Wartosc("select cast(Data as integer) from DokKurs where DokId = 6 and Znaczenie = 2"), "45366");

  // Loading the replica replaces the two rates held so far, and shop currency 1 becomes 20.
  k->WczytajZeSklepu(3, 40);
  ASSERT_EQ(k->GetIlosc(), 1);
  EXPECT_EQ(k->PodajWalute(1), 20);
  EXPECT_DOUBLE_EQ(k->PodajKurs(1), 4.5);
}

TEST_F(Waluty, RatesOfANewDocumentWithoutRowsWriteNothingAndAReplicaMayLackItsCurrency) {
  auto k = MakeDataModule<TDmTRVDokKursy>(nullptr, wykazy.get());
  k->Zapisz(5, true);
  EXPECT_EQ(Wartosc("select count(*) from DokKurs where DokId = 5"), "3");
  // Shop 3 has no link for its currency 9, yet the rate must still load, with a null currency.
  Natywnie("insert into SklepDokKurs values (3, 41, 0, 9, 2.5, null, null);");
  k->WczytajZeSklepu(3, 41);
  ASSERT_EQ(k->GetIlosc(), 1);
  EXPECT_TRUE(k->QKursy->FieldByName("WalId")->GetIsNull());
  // The two stored rates of meaning 0 go back as one.
  k->Wczytaj(5);
  k->Zapisz(5, false);
  EXPECT_EQ(Wartosc("select count(*) from DokKurs where DokId = 5 and Znaczenie = 0"), "1");
  // The rate kept on loading is that of currency 20, so saving over the same document drops the
  // row of currency 22.
  EXPECT_EQ(Wartosc("select WalId from DokKurs where DokId = 5 and Znaczenie = 0"), "20");
}

TEST_F(Waluty, AReceiptsAmountsAreReadAndWrittenBack) {
  Natywnie(
      "insert into ParWaluta values (8, 21, 20, 4.3, 86);"
      "insert into ParWaluta values (8, 20, 5.5, 4.0, 22);"
      "insert into SklepParWaluta values (3, 60, 1, 7, 4.25, 29.75);");
  auto p = MakeDataModule<TDmTRVParWaluty>(nullptr, wykazy.get());
  // A new receipt without rows writes none.
  p->Zapisz(9);
  EXPECT_EQ(Wartosc("select count(*) from ParWaluta"), "2");
  p->Wczytaj(8);
  ASSERT_EQ(p->GetIlosc(), 2);
  EXPECT_EQ(p->GetWalId(0), 20);
  EXPECT_DOUBLE_EQ(p->GetParKwota(1), 86);
  EXPECT_DOUBLE_EQ(p->GetKurs(1), 4.3);
  p->Zapisz(9);
  // Each entry is currency, amount in it and amount on the receipt: 5.5 at 4.0 gives 22.
  EXPECT_EQ(Wartosc("select group_concat(WalId || '/' || WalKwota || '/' || ParKwota) from ParWaluta where ParId = 9"),
            "20/5.5/22.0,21/20.0/86.0");
  p->WczytajZeSklepu(3, 60);
  ASSERT_EQ(p->GetIlosc(), 1);
  EXPECT_DOUBLE_EQ(p->GetWalKwota(0), 7);
  EXPECT_DOUBLE_EQ(p->GetParKwota(0), 29.75);
  // A receipt whose set holds no rows loses its rows.
  p->OtworzPusta();
  // Unlike the first save above, the set is open but empty here, and the stored rows of receipt 8
  // go.
  p->Zapisz(8);
  EXPECT_EQ(Wartosc("select count(*) from ParWaluta where ParId = 8"), "0");
}

}  // namespace
