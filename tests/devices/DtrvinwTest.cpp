// The inventory collector's machine settings and the unit names by id.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Dtrvinw.h"
#include "stock/Dtrvlijm.h"
#include "tests/support/TestDb.h"
#include "vcl/core/Registry.h"

#include <gtest/gtest.h>

namespace {

class Inwentaryzator : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  void TearDown() override {
    wykazy.reset();
    DbTest::TearDown();
  }
  static void Klucz(TRegistry& reg) {
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Inwentaryzator", true));
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(Inwentaryzator, WithoutTheKeyTheDefaultsStay) {
  auto inw = MakeDataModule<TDmTRVInwentaryzator>(nullptr, wykazy.get());
  inw->WczytajUstawienia(false);
  EXPECT_EQ(inw->Wykazy, wykazy.get());
  EXPECT_FALSE(inw->ImportZPliku);
  EXPECT_EQ(inw->ZbijacPozycje, 2);
  EXPECT_EQ(inw->Config->GetParams()->GetCount(), 0);
}

TEST_F(Inwentaryzator, MergeSettingAndImportFromFile) {
  const struct {
    int zapisane;
    int wynik;
  } przypadki[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-1, 2}};
  for (const auto& p : przypadki) {
    {
      TRegistry reg;
      Klucz(reg);
      reg.WriteInteger("ZbijacPozycje", p.zapisane);
      reg.WriteInteger("ImportZPliku", 3);
    }
    auto inw = MakeDataModule<TDmTRVInwentaryzator>(nullptr, wykazy.get());
    inw->WczytajUstawienia(false);
    EXPECT_EQ(inw->ZbijacPozycje, p.wynik) << p.zapisane;
    EXPECT_TRUE(inw->ImportZPliku);
  }
  // Values of another type are ignored, and only the parameters are read
  // when asked for them alone.
  {
    TRegistry reg;
    Klucz(reg);
    reg.WriteString("ZbijacPozycje", "1");
    reg.WriteInteger("ImportZPliku", 0);
  }
  auto inw = MakeDataModule<TDmTRVInwentaryzator>(nullptr, wykazy.get());
  inw->ZbijacPozycje = 0;
  inw->ImportZPliku = true;
  inw->WczytajUstawienia(true);
  EXPECT_TRUE(inw->ImportZPliku);
  inw->WczytajUstawienia(false);
  EXPECT_EQ(inw->ZbijacPozycje, 0);
  EXPECT_FALSE(inw->ImportZPliku);
}

TEST_F(Inwentaryzator, UnitNamesByIdWithAMarkForMissingOnes) {
  baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0), (2, ' kg ', 3), (5, 'l', 1)");
  auto lista = MakeDataModule<TDmTRVListaJednostek>(nullptr, wykazy.get(), false);
  lista->Odswiez();
  const struct {
    const char* idy;
    const char* nazwy;
  } przypadki[] = {{"", ""}, {"  ", ""}, {"2", "kg"}, {"5;1", "szt;l"}, {"1;9;2", "szt;kg;?"}, {"x;-3", ""}};
  for (const auto& p : przypadki) EXPECT_EQ(NazwyJednostekZListyIdow(lista.get(), p.idy), p.nazwy) << p.idy;
}

}  // namespace
