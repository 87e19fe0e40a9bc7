#pragma once
// The documents' fixture: a database from schema/, the context object on it,
// native SQL for setting rows up, a reader of single values and a recorder
// of the statements the connection runs.
#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "tests/support/PartieZapisu.h"
#include "tests/support/TestDb.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace trvtest {

class DocTest : public DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
    auto dalej = polaczenie->OnOperacja;
    polaczenie->OnOperacja = [this, dalej](const std::string& sql, const std::string& blad) {
      if (blad.empty()) Polecenia.push_back(sql);
      if (dalej) dalej(sql, blad);
    };
  }
  void TearDown() override {
    wykazy.reset();
    DbTest::TearDown();
  }

  void Natywnie(const std::string& sql) {
    static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative(sql);
  }
  // The first column of the first row as text ("" for NULL or no row).
  std::string Wartosc(const std::string& sql) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    return q.GetIsEmpty() || q.GetField(0)->GetIsNull() ? std::string() : q.GetField(0)->GetAsString();
  }
  // Runs f and answers the code of the ETRVWDError it raised (0: none).
  static int KodBledu(const std::function<void()>& f) {
    try {
      f();
    } catch (const ETRVWDError& err) {
      return err.GetKod();
    }
    return 0;
  }

  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  std::vector<std::string> Polecenia;
};

}  // namespace trvtest
