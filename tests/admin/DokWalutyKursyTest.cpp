// A document's currency amounts and exchange rates: read from the head
// office's tables or a shop's replica, written back as loaded.
#include "admin/Dtrvdkur.h"
#include "admin/Dtrvdwal.h"
#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "tests/support/TestDb.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

namespace {

class Waluty : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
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
  void TearDown() override {
    wykazy.reset();
    DbTest::TearDown();
  }
  void Natywnie(const std::string& sql) {
    static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative(sql);
  }
  std::string Wartosc(const std::string& sql) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    return q.GetIsEmpty() || q.GetField(0)->GetIsNull() ? std::string() : q.GetField(0)->GetAsString();
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(Waluty, AmountsAreReadByCurrencyAndWrittenUnderAnotherDocument) {
  auto w = MakeDataModule<TDmTRVDokWaluty>(nullptr, wykazy.get());
  EXPECT_EQ(w->GetIlosc(), 0);
  w->Wczytaj(5);
  ASSERT_EQ(w->GetIlosc(), 2);
  EXPECT_EQ(w->GetWalId(0), 20);
  EXPECT_DOUBLE_EQ(w->GetDokKwota(0), -8.2);
  EXPECT_DOUBLE_EQ(w->GetKurs(1), 4.3215);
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
  w->QWaluty->SetPosition(1);
  EXPECT_TRUE(w->QWaluty->FieldByName("WalId")->GetIsNull());
}

TEST_F(Waluty, AnEmptyNewSetWritesNothingAndAnEmptySavedOneDeletes) {
  auto w = MakeDataModule<TDmTRVDokWaluty>(nullptr, wykazy.get());
  w->Zapisz(5, true);
  EXPECT_EQ(Wartosc("select count(*) from DokWaluta where DokId = 5"), "2");
  w->Zapisz(5, false);
  EXPECT_EQ(Wartosc("select count(*) from DokWaluta where DokId = 5"), "0");
}

TEST_F(Waluty, RatesByMeaningTheFirstRowOfAMeaningWins) {
  auto k = MakeDataModule<TDmTRVDokKursy>(nullptr, wykazy.get());
  EXPECT_EQ(k->GetIlosc(), 0);
  EXPECT_EQ(k->PodajWalute(0), -1);
  EXPECT_DOUBLE_EQ(k->PodajKurs(0), 1);
  k->Wczytaj(5);
  ASSERT_EQ(k->GetIlosc(), 2);
  EXPECT_EQ(k->GetZnaczenie(0), 0);
  EXPECT_EQ(k->GetZnaczenie(1), 2);
  EXPECT_EQ(k->GetZnaczenie(5), 0);
  EXPECT_EQ(k->PodajWalute(0), 20);
  EXPECT_DOUBLE_EQ(k->PodajKurs(0), 4.1234);
  EXPECT_EQ(k->PodajNrTabeli(0), "12/A/NBP/2024");
  EXPECT_EQ(k->PodajDate(0), 0);
  EXPECT_EQ(k->PodajDate(2), 45366);
  EXPECT_EQ(k->PodajNrTabeli(1), "");
  EXPECT_EQ(k->PodajWalute(1), -1);

  k->Zapisz(6, false);
  EXPECT_EQ(Wartosc("select count(*) from DokKurs where DokId = 6"), "2");
  EXPECT_EQ(Wartosc("select NrTabeli from DokKurs where DokId = 6 and Znaczenie = 0"), "12/A/NBP/2024");
  EXPECT_EQ(Wartosc("select NrTabeli from DokKurs where DokId = 6 and Znaczenie = 2"), "");
  EXPECT_EQ(Wartosc("select Data from DokKurs where DokId = 6 and Znaczenie = 0"), "");
  EXPECT_EQ(Wartosc("select cast(Data as integer) from DokKurs where DokId = 6 and Znaczenie = 2"), "45366");

  k->WczytajZeSklepu(3, 40);
  ASSERT_EQ(k->GetIlosc(), 1);
  EXPECT_EQ(k->PodajWalute(1), 20);
  EXPECT_DOUBLE_EQ(k->PodajKurs(1), 4.5);
}

}  // namespace
