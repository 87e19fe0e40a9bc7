#pragma once
// A window test on a fresh database from schema/: no user or database taken
// from the environment, progress windows that pass by themselves (a test's
// PrzyPostepie sees each one first), the administrator connected, and the
// lists' data module when the test asks for it.
#include "context/Dwykazy.h"
#include "framework/Ftrvprgr.h"
#include "tests/support/Liczba.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DataModule.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trvtest {

class BazaUiTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    unsetenv("TRV_USER");
    unsetenv("TRV_DB");
    PrzepuszczajPostep([this](TFmTRVProgress* p) {
      if (PrzyPostepie) PrzyPostepie(p);
    });
    baza = std::make_unique<TTRVBazaDanych>(4, "test");
    dbPath = CreateTestDatabase(tmp.Path());
    baza->Polacz(dbPath, 3, "", "", false);
  }
  void TearDown() override {
    wykazy.reset();
    baza.reset();
    UiTest::TearDown();
  }
  void UtworzWykazy() { wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr); }
  // The logged-in user's rights are exactly prawa; other users keep theirs.
  void Prawa(const std::vector<int>& prawa) {
    baza->ExecSQL("delete from Uprawnienie where UzId = " + std::to_string(baza->GetUzId()));
    for (int p : prawa)
      baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (" + std::to_string(baza->GetUzId()) + ", " +
                    std::to_string(p) + ")");
    baza->OdswiezDaneUzytkownika();
  }
  int Liczba(const std::string& sql) { return trvtest::Liczba(*baza, sql); }

  std::string dbPath;
  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  std::function<void(TFmTRVProgress*)> PrzyPostepie;
};

}  // namespace trvtest
