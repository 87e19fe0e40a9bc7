#pragma once
// The fixture of the context object's tests without windows: a database
// from schema/, the services the program installs at its start that the
// context asks (the settings' pick lists and the opening balance date), the
// context object on the database, and stored settings written straight
// into table Konfig.
#include "context/Dwykazy.h"
#include "contractors/Dtrvliko.h"
#include "goods/catalogue/Dtrvlias.h"
#include "stock/Dtrvmag.h"
#include "tests/support/TestDb.h"
#include "vcl/core/DateUtils.h"
#include "trvdb/Trvbaza.h"

#include <string>

namespace trvtest {

class KontekstTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    // As at the program's start.
    ZainstalujUstawieniaMagazynu();
    ZainstalujKontrahentaUstawien();
    ZainstalujListeUstawienAsortymentow();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  void TearDown() override {
    wykazy.reset();
    SetClock(nullptr);
    DbTest::TearDown();
  }
  // A stored setting of the configuration group; narzucony: imposed by the
  // head office.
  void Konfig(const std::string& grupa, const std::string& nazwa, const std::string& wartosc, int narzucony = 0) {
    baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Narzucony) values ('" + grupa + "', '" + nazwa +
                  "', '" + wartosc + "', " + std::to_string(narzucony) + ")");
  }

  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

}  // namespace trvtest
