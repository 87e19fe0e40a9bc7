#pragma once
// The Brask window on a real database: TRV_DB points to a fresh database in
// the test's folder, and the exceptions the window shows are recorded.
#include "export/Fmain.h"
#include "qx7tools/Mexcept.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace trvtest {

class BraskTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    unsetenv("TRV_USER");
    dbPath = CreateTestDatabase(tmp.Path());
    setenv("TRV_DB", dbPath.c_str(), 1);
  }
  void TearDown() override {
    delete okno;
    okno = nullptr;
    SetClock(nullptr);
    unsetenv("TRV_DB");
    UiTest::TearDown();
  }

  // The window's exception dialog takes the display; the test records it again.
  void Rejestruj() {
    EMException::SetDisplay([this](const std::exception* e) {
      EMException::Texts t = EMException::TextsOf(e);
      shown.push_back({t.title, t.code, t.message, t.description});
    });
  }

  // Creates the window (T derives from TFrmMain) and shows it: the first show connects.
  template <class T = TFrmMain>
  T* Otworz() {
    T* f = new T(nullptr);
    okno = f;
    Rejestruj();
    f->Show();
    Application->ProcessMessages();
    return f;
  }

  // Stores a configuration set in the test database.
  void Zapisz(const std::string& nazwa, const std::vector<std::pair<std::string, std::string>>& pary) {
    TTRVBazaDanych baza(4, "test");
    baza.Polacz(dbPath, 3, "", "", false);
    TTRVParametryKonfiguracji zbior;
    for (const auto& [k, v] : pary) zbior.DodajParametr(k, v, 0);
    baza.ZapiszKonfiguracje(&zbior, nazwa);
  }

  // The set stored under the name, in its order.
  TTRVParametryKonfiguracji Wczytaj(const std::string& nazwa) {
    TTRVBazaDanych baza(4, "test");
    baza.Polacz(dbPath, 3, "", "", false);
    TTRVParametryKonfiguracji zbior;
    baza.WczytajKonfiguracje(&zbior, nazwa);
    return zbior;
  }

  static void Zegar(int r, int m, int d, int h, int mi, int s) {
    TDateTime t = EncodeDateTime(r, m, d, h, mi, s, 0);
    SetClock([t] { return t; });
  }

  std::string dbPath;
  TFrmMain* okno = nullptr;
};

}  // namespace trvtest
