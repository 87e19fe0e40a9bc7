#pragma once
// What the tests of the goods' elements over a database repeat: the lists'
// data module, its settings and one value read back.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "qx7data/Kmquery.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DataModule.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace trvtest {

// A test's SetUp adds its rows, then calls UtworzWykazy.
class WykazyDbTest : public DbTest {
protected:
  void TearDown() override {
    wykazy.reset();
    DbTest::TearDown();
  }
  void UtworzWykazy() { wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr); }
  void Ustaw(std::initializer_list<std::pair<int, const char*>> ustawienia) {
    for (const auto& [nr, wartosc] : ustawienia) wykazy->GetParam(nr, true)->SetAsString(wartosc);
  }
  // The first column of the first row; "<brak>" when there is no row.
  std::string Tekst(const std::string& sql) { return trvtest::Jedno(*baza, sql); }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

}  // namespace trvtest
