#pragma once
// A fresh database from schema/ and the lists' data module on it, for tests
// of the data modules without windows.
#include "context/Dwykazy.h"
#include "tests/support/TestDb.h"
#include "vcl/core/DataModule.h"

namespace trvtest {

class WykazyNaBazieTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  void TearDown() override {
    wykazy.reset();
    DbTest::TearDown();
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

}  // namespace trvtest
