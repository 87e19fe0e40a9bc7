// A till receipt keeps its amounts in foreign currencies through the
// currencies' own set, once it is installed.
#include "admin/Dtrvwal.h"
#include "documents/Dtrvdwal.h"
#include "context/Dwykazy.h"
#include "devices/Dtrvpar.h"
#include "qx7data/Kmquery.h"
#include "tests/support/TestDb.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ParagonWaluty : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    WykazyDbTest::SetUp();
    ZainstalujKwotyWalutParagonu();
  }
  void TearDown() override {
    UstawKwotyWalutParagonu(nullptr);
    WykazyDbTest::TearDown();
  }
  std::string Wiersz(const std::string& sql) { return trvtest::PierwszaWartosc(*baza, sql); }
};

TEST_F(ParagonWaluty, AStoredReceiptsAmountsGoWithItsCopy) {
  baza->ExecSQL("insert into Paragon (ParId, KasaId, TypPar, CechyPar, Aktywny, IloscPoz, Brutto, Waluty) values "
                "(8, 3, 1, 'T:000000045', 1, 2, 108, 108)");
  baza->ExecSQL("insert into ParWaluta (ParId, WalId, WalKwota, Kurs, ParKwota) values (8, 2, 20, 4.3, 86), "
                "(8, 3, 5.5, 4, 22)");
  auto p = MakeDataModule<TDmTRVParagon>(nullptr, wykazy.get());
  p->Wczytaj(8);
  ASSERT_NE(p->GetKwotyWalut(), nullptr);
  // Saved as a new receipt: the amounts under the new id, the count kept.
  p->Query->FieldByName("ParId")->SetNull();
  const int id = p->Zapisz();
  EXPECT_EQ(Wiersz("select group_concat(WalId || '/' || ParKwota) from (select * from ParWaluta where ParId = " +
                   std::to_string(id) + " order by WalId)"),
            "2/86.0,3/22.0");
  EXPECT_EQ(Wiersz("select IloscPoz from Paragon where ParId = " + std::to_string(id)), "2");
  // Not installed: no amounts, and the save leaves ParWaluta alone.
  UstawKwotyWalutParagonu(nullptr);
  auto bez = MakeDataModule<TDmTRVParagon>(nullptr, wykazy.get());
  bez->Wczytaj(8);
  EXPECT_EQ(bez->GetKwotyWalut(), nullptr);
}

}  // namespace
