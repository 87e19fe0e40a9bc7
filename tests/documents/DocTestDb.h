#pragma once
// The documents' fixture: a database from schema/, the context object on it,
// native SQL for setting rows up, a reader of single values and a recorder
// of the statements the connection runs.
#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "tests/support/PartieZapisu.h"
#include "tests/support/TestDb.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace trvtest {

class DocTest : public WykazyDbTest {
protected:
  void SetUp() override {
    WykazyDbTest::SetUp();
    auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
    auto dalej = polaczenie->OnOperacja;
    polaczenie->OnOperacja = [this, dalej](const std::string& sql, const std::string& blad) {
      if (blad.empty()) Polecenia.push_back(sql);
      if (dalej) dalej(sql, blad);
    };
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

  std::vector<std::string> Polecenia;
};

// The same on 15 March 2024 at 10:30 (45366), the day the documents' dates
// and terms are read against.
class DocTestNaDzien : public DocTest {
protected:
  void SetUp() override {
    DocTest::SetUp();
    SetClock([] { return EncodeDateTime(2024, 3, 15, 10, 30, 0, 0); });
  }
  void TearDown() override {
    SetClock(nullptr);
    DocTest::TearDown();
  }
};

}  // namespace trvtest
