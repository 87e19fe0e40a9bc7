#pragma once
// The fixture around the goods window: progress windows pass by themselves,
// the goods lists' warehouse service is this product's for the test, the one
// before it given back after, and the database with its lists' data module.
#include "context/Dwykazy.h"
#include "goods/windows/Dtrvlitw.h"
#include "stock/Dtrvlimg.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DataModule.h"

#include <memory>

namespace trvtest {

class WykazTowarowUiTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    PrzepuszczajPostep();
    poprzednie = UstawMagazynyListyTowarow({});
    ZainstalujMagazynyListyTowarow();
  }
  void TearDown() override {
    lista.reset();
    wykazy.reset();
    baza.reset();
    UstawMagazynyListyTowarow(poprzednie);
    UiTest::TearDown();
  }
  // A fresh database from schema/, connected as the administrator.
  void OtworzBaze() {
    baza = std::make_unique<TTRVBazaDanych>(4, "test");
    baza->Polacz(CreateTestDatabase(tmp.Path()), 3, "", "", false);
  }
  // The lists' data module on the database as the test filled it.
  void UtworzWykazy() { wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr); }
  // A new goods list on the lists' data module, in place of the one before.
  void UtworzListe() { lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy.get(), false); }
  // The same; its full refreshes are counted in odswiezenia.
  void UtworzListeLiczacOdswiezenia() {
    UtworzListe();
    lista->OnPoOdswiezeniu = [this](TDmTRVListaElementow*, bool pelne) {
      if (pelne) ++odswiezenia;
    };
  }

  TTRVMagazynyListyTowarow poprzednie;
  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVListaTowarow> lista;
  int odswiezenia = 0;
};

}  // namespace trvtest
