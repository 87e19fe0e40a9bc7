#pragma once
// The export's fixture: a database from schema/, the context object on it
// and native SQL for setting rows up.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "tests/support/TestDb.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <string>

namespace trvtest {

class EksportTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  void TearDown() override {
    wykazy.reset();
    DbTest::TearDown();
  }
  void Natywnie(const std::string& sql) {
    static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative(sql);
  }
  void Ustaw(int numer, const std::string& wartosc) { wykazy->GetParam(numer, true)->SetValue(wartosc); }

  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

}  // namespace trvtest
