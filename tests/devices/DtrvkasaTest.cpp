// The device element: loaded by id, its number, name and description.
#include "context/Dwykazy.h"
#include "devices/Dtrvkasa.h"
#include "framework/Utrvwder.h"
#include "tests/support/TestDb.h"
#include "trvdb/Sqlconn.h"

namespace {

class Kasa : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())
        ->ExecuteNative("insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj)"
                        " values (4, 2, 3, 'Kasa przy wejściu', 1)");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  void TearDown() override {
    wykazy.reset();
    DbTest::TearDown();
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(Kasa, LoadsByIdAndDescribesItself) {
  auto k = MakeDataModule<TDmTRVKasa>(nullptr, wykazy.get());
  EXPECT_TRUE(k->CzyNowy());
  EXPECT_EQ(k->GetNumer(), 0);
  k->Wczytaj(4);
  EXPECT_EQ(k->GetId(), 4);
  EXPECT_EQ(k->GetNumer(), 3);
  EXPECT_EQ(k->GetNazwa(), "Kasa przy wejściu");
  EXPECT_EQ(k->GetOpis(), "(3) Kasa przy wejściu");
  k->UstawNazwe("???");
  EXPECT_EQ(k->GetOpis(), "(3) ???");

  try {
    k->Wczytaj(5);
    FAIL() << "no device 5";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2001);
  }
  EXPECT_TRUE(k->CzyNowy());
}

}  // namespace
