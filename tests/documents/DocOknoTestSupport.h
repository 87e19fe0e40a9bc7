#pragma once
// The fixture of the documents' window tests: a database from schema/, the
// context object on it, progress windows that pass by themselves and the
// clock at 15 March 2024, 10:30.
#include "context/Dwykazy.h"
#include "devices/Dtrvlika.h"
#include "framework/Utrvwder.h"
#include "stock/Dtrvlimg.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/PartieZapisu.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace trvtest {

class DocOknoTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // As at the program's start.
    ZainstalujMagazynyWykazuDokumentow();
    ZainstalujKasyWykazuDokumentow();
    unsetenv("TRV_USER");
    unsetenv("TRV_DB");
    PrzepuszczajPostep();
    // 45366 is 2024-03-15.
    SetClock([] { return EncodeDateTime(2024, 3, 15, 10, 30, 0, 0); });
    baza = std::make_unique<TTRVBazaDanych>(4, "test");
    baza->Polacz(CreateTestDatabase(tmp.Path()), 3, "", "", false);
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  void TearDown() override {
    wykazy.reset();
    baza.reset();
    SetClock(nullptr);
    UiTest::TearDown();
  }
  void Natywnie(const std::string& sql) {
    static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative(sql);
  }

  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

}  // namespace trvtest
